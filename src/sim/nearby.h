// Where entities stand, for the look-ups of everything within a reach of a
// point. Each slot is filed under the 128-pixel band of the world its
// whole-pixel x lies in, and under the band its whole-pixel y lies in (the
// outermost bands also hold whatever lies beyond the grid). A look-up takes
// the slots of the bands that a box round the point touches: every slot
// within the reach and a few that are not, which the caller's own distance
// check turns away. Visited in slot order, they give what a scan of the
// whole pool gives.
#pragma once

#include <cstdint>

#include "sim/entity.h"
#include "sim/slot_set.h"

// Files slot under the bands of its position; move_entity and the pool's
// own writes call it, so the index always matches the records.
void file_position(int32_t slot);
// Every slot (active or not) whose whole-pixel ground point lies less than
// reach pixels from centre's on both axes, and some near them that do not.
SlotSet slots_near(const Entity &centre, int32_t reach);
// Files every slot at (0, 0), where a fresh pool's records stand.
void reset_position_index();
