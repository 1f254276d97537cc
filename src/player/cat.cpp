#include "player/cat.h"

#include <cmath>

#include "player/actions.h"
#include "player/input_device.h"
#include "player/key_bindings.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "world/grid.h"

int32_t joystick_mode = 0;

void reset_joystick_mode() { joystick_mode = 0; }

MenuLatches menu_latches;

void reset_menu_latches() { menu_latches = MenuLatches{}; }

namespace {

constexpr float STEP = 6.0f;
constexpr float BORDER = 25.0f;
constexpr int32_t CAT_BOX_W = 32;
constexpr int32_t CAT_BOX_H = 12;

// Which way the cat tried to go this step; left and up share a code.
enum MoveCode : int32_t {
    MOVE_NONE = 0,
    MOVE_LEFT_OR_UP = 1,
    MOVE_DOWN = 2,
    MOVE_RIGHT = 3,
};

// One input flag: either of two keys, one button of gamepad 0 or one way of
// its left stick, or one way of the touch screen's stick.
struct InputSource {
    int key_a, key_b;
    int button;
    StickWay stick;
    TouchDirection touch;
};

// An action: its rebindable key, or one button of gamepad 0.
struct ActionSource {
    int control;
    int button;
};

constexpr InputSource UP_INPUT = {KEY_UP, KEY_W, GAMEPAD_BUTTON_LEFT_FACE_UP, {GAMEPAD_AXIS_LEFT_Y, -1}, TOUCH_UP};
constexpr InputSource LEFT_INPUT = {KEY_LEFT, KEY_A, GAMEPAD_BUTTON_LEFT_FACE_LEFT, {GAMEPAD_AXIS_LEFT_X, -1},
                                    TOUCH_LEFT};
constexpr InputSource DOWN_INPUT = {KEY_DOWN, KEY_S, GAMEPAD_BUTTON_LEFT_FACE_DOWN, {GAMEPAD_AXIS_LEFT_Y, 1},
                                    TOUCH_DOWN};
constexpr InputSource RIGHT_INPUT = {KEY_RIGHT, KEY_D, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, {GAMEPAD_AXIS_LEFT_X, 1},
                                     TOUCH_RIGHT};
constexpr ActionSource ATTRACT_INPUT = {BIND_ATTRACT, ACTION_BUTTONS[BIND_ATTRACT]};
constexpr ActionSource REPEL_INPUT = {BIND_REPEL, ACTION_BUTTONS[BIND_REPEL]};
constexpr ActionSource BOMB_INPUT = {BIND_BOMB, ACTION_BUTTONS[BIND_BOMB]};
constexpr ActionSource MEOW_INPUT = {BIND_MEOW, ACTION_BUTTONS[BIND_MEOW]};

// The fence and crates, in world pixels from the patch's top-left corner.
constexpr Rectangle PATCH_FENCE[] = {
    {16, 32, 988, 92},  {16, 132, 140, 56}, {16, 196, 84, 808},  {96, 920, 316, 84},
    {920, 132, 84, 780}, {612, 920, 392, 84}, {192, 252, 640, 68},
};

// The beds round the pumpkin itself, in pixels of the 256 x 256 patch picture.
constexpr Rectangle PATCH_PICTURE_WALLS[] = {
    {48, 91, 160, 83},
    {48, 184, 54, 19},
    {155, 184, 53, 19},
};

// A rectangle of the patch picture (drawn four times enlarged) as the part of
// the patch the cat collides with: its top three picture rows are not solid,
// so the cat can stand in front.
constexpr Rectangle picture_wall_in_patch(Rectangle a) {
    return Rectangle{4 * a.x, 4 * (a.y + 3), 4 * a.width, 4 * (a.height - 3)};
}

// The gamepad mode waits for a pad: until one is connected (or after it is
// unplugged) the keyboard keeps steering.
bool gamepad_steers() { return joystick_mode != 0 && seam.gamepad_available(0); }

int32_t input_held(const InputSource &source) {
    if (touch_controls_on) return touch_held.direction[source.touch];
    if (gamepad_steers()) return seam.gamepad_button_down(0, source.button) || stick_pushed(source.stick);
    return seam.key_down(source.key_a) || seam.key_down(source.key_b);
}

int32_t input_held(const ActionSource &source) {
    if (touch_controls_on) return touch_held.action[source.control];
    if (gamepad_steers()) return seam.gamepad_button_down(0, source.button);
    return seam.key_down(key_bindings.key[source.control]);
}

// Adds in double precision and stores back as float.
float add_zoom(float zoom, double delta) { return static_cast<float>(static_cast<double>(zoom) + delta); }

void handle_zoom_keys() {
    float &zoom = camera.zoom;
    if (seam.key_down(KEY_LEFT_ALT)) {
        if (zoom < 2.0f) zoom = add_zoom(zoom, 0.0075);
        if (zoom > 2.0f) zoom = 2.0f;
    }
    if (seam.key_down(KEY_LEFT_CONTROL)) {
        if (zoom > 0.5f) zoom = add_zoom(zoom, -0.0075);
        if (zoom < 0.5f) zoom = 0.5f;
    }
    if (seam.key_down(KEY_LEFT_SHIFT)) {
        if (zoom > 1.0f) zoom = add_zoom(zoom, -0.04);
        if (zoom < 1.0f) zoom = add_zoom(zoom, 0.04);
        if (std::fabs(static_cast<double>(zoom) - 1.0) < 0.04) zoom = 1.0f;
    }
}

// Works out next_x/next_y from the held directions; later ones win.
MoveCode plan_move(Entity &cat) {
    MoveCode move = MOVE_NONE;
    cat.next_x = cat.x;
    cat.next_y = cat.y;
    const float right_edge = static_cast<float>(grid.map_w * BLOCK_PIXELS) - BORDER;
    const float bottom_edge = static_cast<float>(grid.map_h * BLOCK_PIXELS) - BORDER;
    if (cat.hold_left && cat.x > BORDER) {
        cat.next_x = cat.x - STEP;
        move = MOVE_LEFT_OR_UP;
    }
    if (cat.hold_right && cat.x < right_edge) {
        cat.next_x = cat.x + STEP;
        move = MOVE_RIGHT;
    }
    if (cat.hold_up && cat.y > BORDER) {
        cat.next_y = cat.y - STEP;
        move = MOVE_LEFT_OR_UP;
    }
    if (cat.hold_down && cat.y < bottom_edge) {
        cat.next_y = cat.y + STEP;
        move = MOVE_DOWN;
    }
    return move;
}

bool block_inside_grid(float x, float y) {
    const int32_t bx = static_cast<int32_t>(x / BLOCK_PIXELS);
    const int32_t by = static_cast<int32_t>(y / BLOCK_PIXELS);
    return bx >= 0 && bx < grid.map_w && by >= 0 && by < grid.map_h;
}

// Each axis separately, so the cat slides along a wall met at an angle.
void resolve_move(Entity &cat) {
    if (!block_inside_grid(cat.x, cat.y)) return;
    if (!cat_blocked(cat.next_x, cat.y, CAT_BOX_W, CAT_BOX_H)) move_entity(cat, cat.next_x, cat.y);
    if (!cat_blocked(cat.x, cat.next_y, CAT_BOX_W, CAT_BOX_H)) move_entity(cat, cat.x, cat.next_y);
}

void start_walk(const Entity &cat) {
    if (cat.anim == ANIM_NONE) set_anim(player_slot, ANIM_CAT_WALK, 9999);
}

void update_facing(Entity &cat, MoveCode move) {
    if (cat.hold_right && move != MOVE_LEFT_OR_UP) {
        cat.flip_x = 0;
        start_walk(cat);
    }
    if (cat.hold_left && move != MOVE_RIGHT) {
        cat.flip_x = 1;
        start_walk(cat);
    }
    if (cat.hold_up && move != MOVE_DOWN) start_walk(cat);
    if (cat.hold_down) start_walk(cat);
    if (move == MOVE_NONE && cat.anim == ANIM_CAT_WALK) {
        clear_anim(player_slot);
        cat.frame_col = CAT_IDLE_COLUMN;
        cat.frame_row = 0;
    }
}

bool building_blocks(Rectangle box) {
    for (int32_t row = 0; row < grid.map_h; ++row) {
        for (int32_t column = 0; column < grid.map_w; ++column) {
            if (grid.building[column][row] == 0) continue;
            // A building covers its anchor block, the one to its right and the two above.
            const Rectangle footprint = {static_cast<float>(column * BLOCK_PIXELS),
                                         static_cast<float>((row - 1) * BLOCK_PIXELS), 512, 512};
            if (CheckCollisionRecs(box, footprint)) return true;
        }
    }
    return false;
}

bool obstacle_blocks(Rectangle box) {
    for (const Entity &e : entities) {
        if (!e.active || (e.kind != KIND_PROP && e.kind != KIND_ROCK)) continue;
        if (CheckCollisionRecs(box, Rectangle{e.x - 35, e.y - 30, 90, 38})) return true;
    }
    return false;
}

bool patch_wall_blocks(Rectangle box) {
    const float left = static_cast<float>(grid.patch_x * BLOCK_PIXELS);
    const float top = static_cast<float>(grid.patch_y * BLOCK_PIXELS);
    for (const Rectangle &wall : PATCH_FENCE) {
        if (CheckCollisionRecs(box, Rectangle{left + wall.x, top + wall.y, wall.width, wall.height})) return true;
    }
    for (const Rectangle &wall : PATCH_PICTURE_WALLS) {
        if (patch_rect_blocked(box, wall.x, wall.y, wall.width, wall.height)) return true;
    }
    return false;
}

}  // namespace

const Rectangle patch_walls[PATCH_WALL_COUNT] = {
    PATCH_FENCE[0], PATCH_FENCE[1], PATCH_FENCE[2], PATCH_FENCE[3], PATCH_FENCE[4], PATCH_FENCE[5], PATCH_FENCE[6],
    picture_wall_in_patch(PATCH_PICTURE_WALLS[0]), picture_wall_in_patch(PATCH_PICTURE_WALLS[1]),
    picture_wall_in_patch(PATCH_PICTURE_WALLS[2]),
};

void sample_cat_input() {
    Entity &cat = entities[player_slot];
    cat.hold_up = input_held(UP_INPUT);
    cat.hold_left = input_held(LEFT_INPUT);
    cat.hold_down = input_held(DOWN_INPUT);
    cat.hold_right = input_held(RIGHT_INPUT);
    // A released direction also frees the menu's latch for it.
    if (!cat.hold_up) menu_latches.up = 0;
    if (!cat.hold_down) menu_latches.down = 0;
    cat.hold_attract = input_held(ATTRACT_INPUT);
    cat.hold_repel = input_held(REPEL_INPUT);
    cat.hold_bomb = input_held(BOMB_INPUT);
    cat.hold_meow = input_held(MEOW_INPUT);
}

void update_cat() {
    sample_cat_input();
    if (screen_state < SCREEN_PLAYING) return;
    handle_zoom_keys();
    Entity &cat = entities[player_slot];
    const MoveCode move = plan_move(cat);
    if (move != MOVE_NONE) resolve_move(cat);
    update_facing(cat, move);
    cat_actions();
}

bool cat_blocked(float cx, float cy, int32_t w, int32_t h) {
    const Rectangle box = {cx - static_cast<float>(w / 2), cy - static_cast<float>(h / 2), static_cast<float>(w),
                           static_cast<float>(h)};
    return building_blocks(box) || obstacle_blocks(box) || patch_wall_blocks(box);
}

bool patch_rect_blocked(Rectangle box, float ax, float ay, float aw, float ah) {
    const Rectangle wall = picture_wall_in_patch(Rectangle{ax, ay, aw, ah});
    const float left = static_cast<float>(grid.patch_x * BLOCK_PIXELS);
    const float top = static_cast<float>(grid.patch_y * BLOCK_PIXELS);
    return CheckCollisionRecs(box, Rectangle{left + wall.x, top + wall.y, wall.width, wall.height});
}
