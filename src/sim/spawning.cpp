/*
 * Lets walkers out of the doors on the map and keeps the meter sparks going, one step per call to
 * spawn_walkers. Each step recounts cops and thugs, then, while there are fewer people than the
 * stage allows, scans the whole grid and rolls once or twice for each door. The current stage row
 * supplies the caps and the roll ranges, so a wider range means rarer spawns. Sparks live in a
 * fixed array where a faded alpha marks a free place.
 */
#include "sim/spawning.h"

#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

constexpr int32_t DOOR_SHACK = 1;
constexpr int32_t DOOR_HOUSE_FIRST = 2;
constexpr int32_t DOOR_HOUSE_LAST = 6;
constexpr int32_t COP_FRAME_COL = 31;
constexpr int32_t COP_ROLL_MAX = 4;
// A spark at or below this alpha is free to reuse and no longer moves; both tests must use the
// same limit.
constexpr double SPARK_FREE_ALPHA = 0.01;

struct DoorPosition {
    float x, y;
};

// A door's offset is in quarter pixels from the block's top-left; walkers
// appear 10 pixels below it.
DoorPosition door_position(int32_t col, int32_t row, const TileDoor &door) {
    const float block_x = static_cast<float>(col * BLOCK_PIXELS);
    const float block_y = static_cast<float>(row * BLOCK_PIXELS);
    // Each unit of dx or dy is worth four pixels: dx 3 and dy 3 give 12 right of the block's left
    // edge and 22 below its top.
    return DoorPosition{static_cast<float>(static_cast<double>(block_x) + door.dx * 4),
                        static_cast<float>(static_cast<double>(block_y) + 10 + door.dy * 4)};
}

// A roll of 0 sends the walker out to the left, 1 to the right.
int32_t door_heading(int32_t roll) { return roll == 1 ? HEADING_RIGHT : HEADING_LEFT; }

void roll_shack_door(const StageRow &row, DoorPosition at) {
    // At the cap no number is drawn, so the cap also shifts the random sequence that follows.
    if (game.thug_count >= row.thug_cap) return;
    const int32_t roll = random_below(row.shack_spawn_range);
    if (roll <= 1) spawn_cop_or_thug(0, at.x, at.y, 1, door_heading(roll));
}

// Both rolls are drawn for every house door, whether a walker comes out or not.
void roll_house_door(const StageRow &row, DoorPosition at) {
    const int32_t roll = random_below(row.house_spawn_range);
    const int32_t cop_roll = random_below(row.cop_roll_range);
    if (roll > 1) return;
    const int32_t dir = door_heading(roll);
    // A cop roll of 0 to 4 asks for a cop; once cops are at their cap, a person comes out instead.
    if (cop_roll > COP_ROLL_MAX || game.cop_count >= row.cop_cap) {
        spawn_person(0, at.x, at.y, dir);
    } else {
        spawn_cop_or_thug(COP_FRAME_COL, at.x, at.y, 0, dir);
    }
}

void roll_doors(const StageRow &row) {
    for (int32_t r = 0; r < grid.map_h; ++r) {
        for (int32_t c = 0; c < grid.map_w; ++c) {
            // A negative tile turns into a huge unsigned code, so one comparison keeps both ends
            // out of tile_kinds.
            const uint32_t code = static_cast<uint32_t>(grid.tile[c][r]);
            if (code >= TILE_KIND_COUNT) continue;
            const TileDoor &door = tile_kinds[code].door;
            if (door.building_type == DOOR_SHACK) {
                roll_shack_door(row, door_position(c, r, door));
            } else if (door.building_type >= DOOR_HOUSE_FIRST && door.building_type <= DOOR_HOUSE_LAST) {
                roll_house_door(row, door_position(c, r, door));
            }
        }
    }
}

// The fuller the meter, the more sparks rise beside it.
void maybe_start_spark() {
    const int32_t roll = random_below(150);
    // With 30 segments, rolls 0 to 59 start a spark. An empty meter returns here, before a range
    // of zero could reach random_below.
    if (2 * game.meter_segments <= roll) return;
    MeterSpark &spark = game.meter_sparks[first_free_spark()];
    const int32_t rise = random_below(15);
    spark.alpha = 1.5f;
    spark.y = static_cast<float>(70 - rise);
    const int32_t offset = random_below(36 * game.meter_segments);
    // Parity picks the side: offset 7 lands at 441, offset 8 at 584.
    spark.x = static_cast<float>(offset % 2 != 0 ? 448 - offset : 576 + offset);
}

void move_sparks() {
    for (MeterSpark &spark : game.meter_sparks) {
        if (spark.alpha <= SPARK_FREE_ALPHA) continue;
        spark.y = static_cast<float>(spark.y - 0.7);
        // From 1.5 a spark lasts about 75 steps and rises some 52 pixels.
        spark.alpha = static_cast<float>(spark.alpha - 0.02);
    }
}

}  // namespace

void spawn_walkers() {
    const StageRow &row = current_stage_row();
    game.cop_count = count_kind(KIND_COP);
    game.thug_count = count_kind(KIND_THUG);
    // The people cap holds back every door, shacks included, and is tested once before the scan,
    // not per door.
    if (game.people_count < row.people_cap) roll_doors(row);
    maybe_start_spark();
    move_sparks();
}

int32_t first_free_spark() {
    for (int32_t i = 0; i < SPARK_COUNT; ++i) {
        if (game.meter_sparks[i].alpha <= SPARK_FREE_ALPHA) return i;
    }
    return 0;
}
