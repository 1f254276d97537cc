// The per-step entity update: common part, dispatch, generic states and the
// attachment pass.
#pragma once

#include <cstdint>

// Every active entity in slot order, then the attachment pass.
void update_entities();
// One entity's step: wobble, shake and spin, then its state's behaviour.
void update_entity(int32_t slot);
// Lowers alpha by rate; kills the entity once it is no longer visible.
void fade_and_kill(int32_t slot, double rate);
// Moves every attached entity onto its parent's ground point.
void attach_to_parents();
