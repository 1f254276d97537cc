// The pumpkin meter and the stage goal.
#pragma once

void update_meter();
