#include "stage/stage_loading.h"

#include <cmath>
#include <cstdio>

#include "draw/tentacles.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "sim/stage_results.h"
#include "sim/text_boxes.h"
#include "world/custom_stage.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

// A crossing joins the zone at its corner to the one across the road, so it
// belongs on a junction that has both; the shipped maps are checked for it.
struct CrossingPlacement {
    int32_t column, row, corner, vertical;
};

constexpr CrossingPlacement TUTORIAL_CROSSINGS[] = {
    {0, 3, CORNER_TR, 1},
    {3, 6, CORNER_TL, 0},
    {3, 0, CORNER_BL, 0},
};

constexpr CrossingPlacement MAIN_CROSSINGS[] = {
    {0, 3, CORNER_TR, 1},  {0, 6, CORNER_TR, 1},  {0, 9, CORNER_TR, 1},  {12, 6, CORNER_TR, 1},
    {0, 12, CORNER_TR, 1}, {3, 3, CORNER_TL, 0},  {5, 6, CORNER_TL, 0},  {7, 6, CORNER_TL, 0},
    {7, 12, CORNER_TL, 0}, {4, 15, CORNER_TL, 0}, {7, 15, CORNER_TL, 0}, {10, 15, CORNER_TL, 0},
    {15, 3, CORNER_TL, 1}, {8, 0, CORNER_BL, 0},  {11, 0, CORNER_BL, 0},
};

constexpr RockPlacement TUTORIAL_ROCKS[] = {{3, 6, 1}};
constexpr RockPlacement MAIN_ROCKS[] = {{7, 6, 2}, {10, 15, 1}};

// Where a rock sits in its block, by corner, in pixels from the top-left.
constexpr float ROCK_OFFSET_X[4] = {64.0f, 192.0f, 192.0f, 64.0f};
constexpr float ROCK_OFFSET_Y[4] = {64.0f, 64.0f, 248.0f, 248.0f};

constexpr int32_t TUTORIAL_WALKER_COLUMN = 31;

constexpr int TENTACLE_COUNT = 10;
constexpr float TENTACLE_ORBIT = 120.0f;
constexpr float TENTACLE_CENTRE_ABOVE = 150.0f;
constexpr Color TENTACLE_OUTLINE = {68, 56, 49, 255};

template <size_t N>
void place_crossings(const CrossingPlacement (&list)[N]) {
    for (const CrossingPlacement &c : list) grid.crossing[c.column][c.row][0] = {c.corner, c.vertical};
}

template <size_t N>
void place_rocks(const RockPlacement (&list)[N]) {
    for (size_t i = 0; i < N; ++i) grid.rock_list[i] = list[i];
}

void set_text_trigger(int32_t slot, int32_t box) { entities[slot].text_trigger = box; }

void set_pinned(int32_t slot) { entities[slot].pinned = 1; }

// The tutorial's ready-made objects, each owning the message box it opens.
void spawn_tutorial_entities() {
    spawn_marker(1540.0f, 1570.0f, 2);
    spawn_marker(1540.0f, 1350.0f, 3);
    const int32_t attractor = spawn_attractor(220, 1300);
    set_pinned(attractor);
    set_text_trigger(attractor, 4);
    const int32_t repulser = spawn_repulser(1000, 456);
    set_pinned(repulser);
    set_text_trigger(repulser, 5);
    spawn_repulser(1750, 410);
    spawn_repulser(1850, 410);
    set_text_trigger(spawn_repulser(1800, 475), 7);
    game.tutorial_cop = spawn_cop_or_thug(TUTORIAL_WALKER_COLUMN, 680.0f, 810.0f, 0, HEADING_RIGHT);
    set_text_trigger(game.tutorial_cop, 6);
    game.tutorial_thug = spawn_cop_or_thug(TUTORIAL_WALKER_COLUMN, 540.0f, 1580.0f, 1, HEADING_RIGHT);
    set_text_trigger(game.tutorial_thug, 8);
    clear_anim(game.tutorial_thug);
    entities[game.tutorial_thug].state = STATE_THUG_STAND;
}

// A building stands on its 2 x 2 footprint, its foot on the block below.
void place_building(int32_t bx, int32_t by, int32_t type) {
    spawn_building(static_cast<float>(BLOCK_PIXELS * (bx + 1)), static_cast<float>(BLOCK_PIXELS * (by + 1)), type);
}

// One prop in the middle of the park, or two in one of two diagonal patterns.
void spawn_park_props(int32_t bx, int32_t by) {
    const float x = static_cast<float>(BLOCK_PIXELS * bx);
    const float y = static_cast<float>(BLOCK_PIXELS * by);
    switch (random_below(3)) {
        case 0:
            spawn_prop(x + 128.0f, y + 128.0f);
            break;
        case 1:
            spawn_prop(x + 64.0f, y + 64.0f);
            spawn_prop(x + 192.0f, y + 192.0f);
            break;
        default:
            spawn_prop(x + 80.0f, y + 150.0f);
            spawn_prop(x + 140.0f, y + 90.0f);
            break;
    }
}

void spawn_rocks() {
    for (int32_t i = 0; i < ROCK_LIST_SIZE; ++i) {
        const RockPlacement &r = grid.rock_list[i];
        if (r.column == -1) continue;
        if (static_cast<uint32_t>(r.corner) > CORNER_BL) continue;
        const float x = static_cast<float>(BLOCK_PIXELS * r.column) + ROCK_OFFSET_X[r.corner];
        const float y = static_cast<float>(BLOCK_PIXELS * r.row) + ROCK_OFFSET_Y[r.corner];
        const int32_t slot = spawn_rock(x, y);
        if (i == 0 && grid.stage == 0) {
            game.tutorial_rock = slot;
            set_text_trigger(slot, 1);
        }
    }
}

// The pumpkin and its smile stand at the patch's gate row.
void place_pumpkin() {
    const float pumpkin_x = static_cast<float>(BLOCK_PIXELS * (grid.patch_x + 2));
    const float pumpkin_y = static_cast<float>(BLOCK_PIXELS * (grid.patch_y + 3));
    game.pumpkin_slot = spawn_pumpkin(pumpkin_x, pumpkin_y);
    game.smile_slot = spawn_pumpkin_smile(pumpkin_x, pumpkin_y + 1.0f);
}

void fit_pumpkin_tentacle(Tentacle *t) {
    t->body_drawer = draw_segment_disc;
    t->outline_drawer = draw_border_disc;
    t->sucker_drawer = draw_nothing_disc;
    t->outline_width = 3.0f;
    t->outline_colour = TENTACLE_OUTLINE;
    t->circle_count = 96;
    t->length = 140.0f + static_cast<float>(random_below(20));
    t->root_radius *= 0.35f;
    t->tip_radius *= 0.25f;
    t->phase_b_step *= 0.25f;
    t->wave_amp *= 0.25f;
}

// Ten tentacles on a circle round the point above the pumpkin, each heading
// away from that point.
void grow_tentacles(float first_angle) {
    free_tentacles();   // a load never strands the records of an earlier one
    const Entity &pumpkin = entities[game.pumpkin_slot];
    float angle = first_angle;
    for (int32_t i = 0; i < TENTACLE_COUNT; ++i) {
        Tentacle *t = allocate_tentacle();
        tentacle_list[i] = t;
        if (t == nullptr) {
            printf("*** FAILED ***\n");
        } else {
            const float root_x = pumpkin.x + orbit_x(angle, TENTACLE_ORBIT);
            const float root_y = pumpkin.y - TENTACLE_CENTRE_ABOVE - orbit_y(angle, TENTACLE_ORBIT);
            init_tentacle(t, root_x, root_y, angle);
            fit_pumpkin_tentacle(t);
        }
        angle = angle + 36.0f + static_cast<float>(random_below(10));
    }
}

}  // namespace

float orbit_x(float angle, float radius) { return sinf(angle * PI / 180.0f) * radius; }
float orbit_y(float angle, float radius) { return cosf(angle * PI / 180.0f) * radius; }

void load_map(Image image, int32_t stage) {
    // The tentacles' first angle is drawn before the map's building looks.
    const float first_angle = static_cast<float>(random_below(360));
    decode_map(image, stage);
    if (!grid.has_patch) return;
    place_pumpkin();
    grow_tentacles(first_angle);
}

void reset_world_tables() {
    clear_world_grids();
    fill_tile_kinds();
    fill_stage_table();
    fill_box_defs();
}

void fill_stage_table() {
    // The tutorial: the meter never drains, no thugs, one cop.
    stage_table[0] = StageRow{
        .drain_interval = 99999,
        .house_spawn_range = 500,
        .shack_spawn_range = 4000,
        .cop_roll_range = 50,
        .people_cap = 200,
        .thug_cap = 0,
        .cop_cap = 1,
        .bomb_crowd = 5,
        .start_x = 200,
        .start_y = 600,
        .meter_food = 20,
    };
    stage_table[1] = MAIN_STAGE_ROW;
    // Row 2 holds a custom stage's row when one is installed; row 3 is unused.
    stage_table[CUSTOM_STAGE] = custom_stage_row();
    stage_table[3] = StageRow{};
}

void reset_stage(int32_t stage) {
    // The entities take their pictures when they appear.
    finish_loading_catalogue();
    if (game.pumpkin_slot != -1) kill_entity(static_cast<uint32_t>(game.pumpkin_slot));
    if (game.smile_slot != -1) kill_entity(static_cast<uint32_t>(game.smile_slot));
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        if (slot != player_slot) kill_entity(static_cast<uint32_t>(slot));
    }
    // The killed entities' slots are free now; a map without a patch must not
    // leave them named here, nor the tutorial's entities in a later stage.
    game.pumpkin_slot = -1;
    game.smile_slot = -1;
    game.tutorial_cop = -1;
    game.tutorial_thug = -1;
    game.tutorial_rock = -1;
    stage_results = StageResults{};
    free_tentacles();
    clear_world_grids();
    game.meter_segments = 0;
    game.food = 0.0f;
    load_stage(stage);
    start_fade(BLACK, 1.0f, -0.05f);
}

void load_stage(int32_t stage) {
    if (static_cast<uint32_t>(stage) > 3) {
        printf("OOB stage loaded. Stage = %d", stage);
        return;
    }
    load_map(map_images[stage], stage);
    populate_stage(stage);
    spawn_map_objects();
    tutorial_triggers = stage == 0 ? 1 : 0;
    grid.stage = stage;
    if (valid_slot(player_slot)) {
        move_entity(entities[player_slot], static_cast<float>(stage_table[stage].start_x),
                    static_cast<float>(stage_table[stage].start_y));
    }
    banner_kind = BANNER_STAGE;
    banner_timer = 4.0f;
}

void populate_stage(int32_t stage) {
    if (stage == 0) {
        place_crossings(TUTORIAL_CROSSINGS);
        place_rocks(TUTORIAL_ROCKS);
        spawn_tutorial_entities();
    } else if (stage == 1) {
        place_crossings(MAIN_CROSSINGS);
        place_rocks(MAIN_ROCKS);
    } else if (stage == CUSTOM_STAGE) {
        place_custom_content();
    }
}

void spawn_map_objects() {
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            if (grid.building[bx][by] != 0) place_building(bx, by, grid.building[bx][by]);
            if (grid.tile[bx][by] == TILE_PARK) spawn_park_props(bx, by);
        }
    }
    spawn_rocks();
}
