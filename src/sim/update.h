// The per-step entity update: common part, dispatch, generic states and the
// attachment pass.
#pragma once

#include <cstdint>

// Every active entity in slot order, then the attachment pass.
void update_entities();
// Lowers alpha by rate; kills the entity once it is no longer visible.
void fade_and_kill(int32_t slot, double rate);
