// Draws the main stage through the game's own draw pass in the scenes where
// a player most easily loses the cat or mixes up the walkers, saves each
// picture as a PNG in the folder given on the command line and checks the
// pixels that tell the cat and the walkers apart. Run from the game's folder
// (gfx/ below it).
#include <string>

#include "draw/screens.h"
#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "stage/stage_loading.h"
#include "window/shot_program.h"
#include "world/grid.h"

namespace {

using shot_program::count_pixels;
using shot_program::draw_and_save;
using shot_program::expect;

// The outline's hot pink after the draw: red and blue high, green low.
bool is_outline_pink(Color c) { return c.r > 200 && c.b > 140 && c.g < 130; }
bool is_cop_blue(Color c) { return c.b > 90 && c.b > c.r + 40 && c.g > c.r; }
bool is_thug_red(Color c) { return c.r > 110 && c.r > c.g * 2 && c.r > c.b * 2; }

// The main stage as it starts, without the fade, the banner or any walker.
void main_stage(float zoom = 1.0f) {
    new_game_reset();
    stage_index = 1;
    screen_state = SCREEN_PLAYING;
    reset_stage(1);
    fade_alpha = 0.0f;
    fade_step = 0.0f;
    banner_kind = -1;
    camera.zoom = zoom;
    pulse_angle = 90.0f;
}

Entity &cat() { return entities[player_slot]; }

void put_cat(float x, float y) {
    cat().x = x;
    cat().y = y;
    cat().frame_col = CAT_IDLE_COLUMN;
}

// A walker standing still, fully faded in, in its walking pose.
int32_t stand_walker(int32_t kind, float x, float y) {
    const int32_t slot = kind == KIND_PERSON ? spawn_person(1, x, y, HEADING_RIGHT)
                                             : spawn_cop_or_thug(26, x, y, kind == KIND_THUG, HEADING_RIGHT);
    Entity &e = entities[slot];
    e.alpha = 1.0f;
    e.vx = e.vy = 0.0f;
    e.frame_col = kind == KIND_PERSON ? 1 : 26;
    return slot;
}

// Where the cat is drawn on the screen (its cell, 64 x 80 at zoom 1).
Rectangle cat_on_screen() {
    const Vector2 feet = GetWorldToScreen2D({cat().x, cat().y}, camera);
    const float w = 64 * camera.zoom, h = 80 * camera.zoom;
    return {feet.x - w / 2, feet.y - h, w, h};
}

void expect_outline(const char *scene, bool shown) {
    const Image shot = draw_and_save(scene);
    const int pink = count_pixels(shot, cat_on_screen(), is_outline_pink);
    if (shown) expect(pink >= 60, scene, "the cat's outline shows (" + std::to_string(pink) + " pink pixels)");
    else expect(pink == 0, scene, "no outline over a cat in the open (" + std::to_string(pink) + " pink pixels)");
    UnloadImage(shot);
}

// On the road of row 3, between two houses.
constexpr float OPEN_X = 1200.0f, OPEN_Y = 900.0f;

void check_cat_in_the_open() {
    main_stage();
    put_cat(OPEN_X, OPEN_Y);
    expect_outline("cat_in_the_open", false);
}

void check_cat_under_its_drop() {
    main_stage();
    put_cat(OPEN_X, OPEN_Y);
    // Dropped where the cat stands, one pixel lower, as the action does.
    spawn_attractor(static_cast<int32_t>(OPEN_X), static_cast<int32_t>(OPEN_Y) + 1);
    expect_outline("cat_under_attractor", true);
    main_stage();
    put_cat(OPEN_X, OPEN_Y);
    spawn_repulser(static_cast<int32_t>(OPEN_X), static_cast<int32_t>(OPEN_Y) + 1);
    expect_outline("cat_under_repulser", true);
}

void check_cat_behind_a_walker() {
    main_stage();
    put_cat(OPEN_X, OPEN_Y);
    stand_walker(KIND_COP, OPEN_X + 6, OPEN_Y + 14);
    expect_outline("cat_behind_walker", true);
}

void check_cat_behind_a_tree() {
    main_stage();
    // The park at column 6, row 1 of the main map; its props are at random
    // places, so one is put where the cat stands.
    put_cat(6 * 256 + 128.0f, 2 * 256 + 120.0f);
    spawn_prop(cat().x + 10, cat().y + 40);
    expect_outline("cat_behind_tree", true);
}

void check_cat_under_the_hud() {
    main_stage();
    // Along the map's bottom edge the camera stops and the cat walks into
    // the bottom shade.
    put_cat(6 * 256 + 128.0f, grid.map_h * 256 - 12.0f);
    expect_outline("cat_under_hud", true);
}

// A cop, a thug and a townsperson of each look side by side on a sidewalk.
void check_walkers(const char *name, float zoom) {
    main_stage(zoom);
    put_cat(OPEN_X - 200, OPEN_Y + 40);
    const float y = 3 * 256 + 40.0f;
    const int32_t cop = stand_walker(KIND_COP, OPEN_X - 120, y);
    const int32_t thug = stand_walker(KIND_THUG, OPEN_X - 40, y);
    for (int i = 0; i < 4; ++i) stand_walker(KIND_PERSON, OPEN_X + 40 + 80 * i, y);
    const Image shot = draw_and_save(name);
    auto area_of = [&](int32_t slot) {
        const Vector2 feet = GetWorldToScreen2D({entities[slot].x, entities[slot].y}, camera);
        return Rectangle{feet.x - 32 * zoom, feet.y - 80 * zoom, 64 * zoom, 80 * zoom};
    };
    const float cell = 64 * 80 * zoom * zoom;
    const int cop_blue = count_pixels(shot, area_of(cop), is_cop_blue);
    const int thug_red = count_pixels(shot, area_of(thug), is_thug_red);
    expect(cop_blue > cell / 10, name, "the cop is blue (" + std::to_string(cop_blue) + " pixels)");
    expect(thug_red > cell / 10, name, "the thug is red (" + std::to_string(thug_red) + " pixels)");
    expect(count_pixels(shot, area_of(cop), is_thug_red) < cell / 50, name, "no red on the cop");
    expect(count_pixels(shot, area_of(thug), is_cop_blue) < cell / 50, name, "no blue on the thug");
    UnloadImage(shot);
}

bool is_orange(Color c) { return c.r > 200 && c.g > 100 && c.g < 200 && c.b < 60; }

// The controls line on the title screen, cut out at its drawn size.
void check_controls_line() {
    new_game_reset();
    screen_state = SCREEN_TITLE;
    fade_alpha = 0.0f;
    draw_world();
    Image picture = shot_program::read_back();
    ImageCrop(&picture, Rectangle{0, 0, 1024, 24});
    shot_program::save(picture, "controls_line");
    // The line runs to its last letter inside the screen.
    expect(count_pixels(picture, Rectangle{990, 0, 34, 24}, is_orange) > 10, "controls line", "ends inside the screen");
    UnloadImage(picture);
}

}  // namespace

int main(int argc, char **argv) {
    if (!shot_program::open(argc, argv, "readability_shots", "VORNASH readability")) return 2;
    check_cat_in_the_open();
    check_cat_under_its_drop();
    check_cat_behind_a_walker();
    check_cat_behind_a_tree();
    check_cat_under_the_hud();
    check_walkers("walkers_zoom_1", 1.0f);
    check_walkers("walkers_far", 0.5f);
    check_controls_line();

    return shot_program::close();
}
