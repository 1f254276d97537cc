// The per-step entity update: common part, dispatch, generic states and the
// attachment pass.
#pragma once

#include <cstdint>

void update_entities();
void update_entity(int32_t slot);
// Lowers alpha by rate; kills the entity once it is no longer visible.
void fade_and_kill(int32_t slot, double rate);
void attach_to_parents();
