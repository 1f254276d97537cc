/*
 * Checks how the cat answers held keys and pad buttons: where it moves and stops, which way it
 * faces, when its walk plays and how the camera zooms. No map is loaded. The fixture builds an
 * open stage by hand, run_steps holds keys on the test platform and calls update_cat, and the
 * checks read the cat's record and the camera. Pool, grid and camera are globals, so the movement,
 * facing and zoom tables call SetUp before each case and make their own changes after it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "draw/world_draw.h"
#include "player/cat.h"
#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "support/pool.h"
#include "support/test_seam.h"
#include "world/grid.h"

namespace {

// A 10 x 10 block stage (2560 pixels) with the pumpkin patch at block (5, 5):
// its walls lie at x and y 1280..2304; the way in is x 1692..1892 at the bottom.
constexpr int32_t MAP_BLOCKS = 10;
constexpr int32_t PATCH_BLOCK = 5;

class CatControl : public ::testing::Test {
protected:
    ScopedTestSeam seam_guard;

    void SetUp() override {
        clear_pool();
        game = GameRecord{};
        grid = MapGrid{};
        grid.map_w = grid.map_h = MAP_BLOCKS;
        grid.patch_x = grid.patch_y = PATCH_BLOCK;
        player_slot = spawn_entity(0, 0, 0, 7, 0, 0, 0);
        entities[player_slot].kind = KIND_CAT;
        // On the title update_cat samples the input but leaves the cat and the zoom alone, so the
        // movement cases need the playing screen.
        screen_state = SCREEN_PLAYING;
        joystick_mode = 0;
        camera.zoom = 1.0f;
    }

    Entity &cat() { return entities[player_slot]; }

    // Uses move_entity because the index of where entities stand must follow the position; writing
    // x and y directly would leave the cat filed at its old place.
    void place_cat(float x, float y) {
        move_entity(cat(), x, y);
    }

    // The given set replaces the one before, so an empty set lets go of everything, and the keys
    // stay held through all the steps. One step moves the cat 6 pixels on an axis that is free.
    void run_steps(const std::set<int> &keys, int steps) {
        platform.keys_down = keys;
        for (int i = 0; i < steps; ++i) update_cat();
    }
};

// A building anchored at block (2, 3) covers x 512..1024, y 512..1024.
void add_building() { grid.building[2][3] = 1; }

// The inactive-rock case kills slot 2, so it counts on the rock taking that slot when it is the
// first thing placed after the cat in a cleared pool.
void add_rock(float x, float y) { place_entity(KIND_ROCK, STATE_IDLE, x, y); }

// Borders are judged by where the cat stands before the step: from 26 it still moves, to 20, while
// at 25 it stays; on the right, 2535 is 2560 - 25. A wall stops just the axis that runs into it,
// so three steps right and down beside the building leave x at 494 and take y from 700 to 718.
TEST_F(CatControl, MovementAndCollisionTable) {
    struct Case {
        std::string name;
        void (*world)();
        float x, y;
        std::set<int> keys;
        // Often more than the way needs, so the end shows the cat held there and not passing. Up
        // through the opening, 2300 to 1982 is 53 moves of 6; the other 7 of the 60 steps are
        // blocked.
        int steps;
        float end_x, end_y;
    };
    const auto open = [] {};
    const std::vector<Case> cases = {
        {"right", open, 600, 600, {KEY_RIGHT}, 1, 606, 600},
        {"left with A", open, 600, 600, {KEY_A}, 1, 594, 600},
        {"up with W", open, 600, 600, {KEY_W}, 1, 600, 594},
        {"down with S", open, 600, 600, {KEY_S}, 1, 600, 606},
        {"left and right: right wins", open, 600, 600, {KEY_LEFT, KEY_RIGHT}, 1, 606, 600},
        {"up and down: down wins", open, 600, 600, {KEY_UP, KEY_DOWN}, 1, 600, 606},
        {"diagonal moves 6 on each axis", open, 600, 600, {KEY_RIGHT, KEY_UP}, 1, 606, 594},
        {"x = 25.0 is the left border", open, 25, 600, {KEY_LEFT}, 1, 25, 600},
        {"x = 26.0 still moves", open, 26, 600, {KEY_LEFT}, 1, 20, 600},
        {"y = 25.0 is the top border", open, 600, 25, {KEY_UP}, 1, 600, 25},
        {"right border", open, 2535, 600, {KEY_RIGHT}, 1, 2535, 600},
        {"just inside the right border", open, 2534, 600, {KEY_RIGHT}, 1, 2540, 600},
        {"bottom border", open, 600, 2535, {KEY_DOWN}, 1, 600, 2535},
        {"building stops a move into it", add_building, 494, 700, {KEY_RIGHT}, 1, 494, 700},
        {"diagonal slides along a building", add_building, 494, 700, {KEY_RIGHT, KEY_DOWN}, 3, 494, 718},
        {"slides along a building's underside", add_building, 700, 1030, {KEY_LEFT, KEY_UP}, 2, 688, 1030},
        {"rock round the cat blocks every axis", [] { add_rock(600, 600); }, 600, 600,
         {KEY_LEFT, KEY_UP}, 3, 600, 600},
        {"rock round the cat blocks down too", [] { add_rock(600, 600); }, 600, 600, {KEY_DOWN}, 3, 600, 600},
        {"a move that leaves the rock is made", [] { add_rock(600, 600); }, 600, 612, {KEY_DOWN}, 1, 600, 618},
        {"inactive rock does not block", [] { add_rock(600, 600); kill_entity(2); }, 600, 600, {KEY_DOWN}, 1,
         600, 606},
        // Up from below through the opening, stopped by the pumpkin's own wall.
        {"patch opening lets the cat in", open, 1792, 2300, {KEY_UP}, 60, 1792, 1982},
        {"patch bottom wall stops the cat", open, 1500, 2300, {KEY_UP}, 10, 1500, 2294},
        {"patch outer wall stops the cat", open, 1250, 1500, {KEY_RIGHT}, 10, 1280, 1500},
        {"patch inner wall beside the pumpkin", open, 1800, 2060, {KEY_LEFT}, 30, 1704, 2060},
    };
    for (const Case &c : cases) {
        SetUp();
        c.world();
        place_cat(c.x, c.y);
        run_steps(c.keys, c.steps);
        EXPECT_FLOAT_EQ(cat().x, c.end_x) << c.name;
        EXPECT_FLOAT_EQ(cat().y, c.end_y) << c.name;
    }
}

// A flip_x of 1 faces left. Diagonals differ by side: left with up or down turns the cat, while
// right with up keeps the facing it had. Cases that turn start from the opposite facing, so a step
// that never wrote flip_x would fail them.
TEST_F(CatControl, FacingFollowsTheMoveThatWasMade) {
    struct Case {
        std::string name;
        std::set<int> keys;
        int32_t flip_before, flip_after;
    };
    const std::vector<Case> cases = {
        {"right faces right", {KEY_RIGHT}, 1, 0},
        {"left faces left", {KEY_LEFT}, 0, 1},
        {"left and right face right", {KEY_LEFT, KEY_RIGHT}, 1, 0},
        {"right and up keep the facing", {KEY_RIGHT, KEY_UP}, 1, 1},
        {"left and up face left", {KEY_LEFT, KEY_UP}, 0, 1},
        {"left and down face left", {KEY_LEFT, KEY_DOWN}, 0, 1},
        {"up alone keeps the facing", {KEY_UP}, 1, 1},
    };
    for (const Case &c : cases) {
        SetUp();
        place_cat(600, 600);
        cat().flip_x = c.flip_before;
        run_steps(c.keys, 1);
        EXPECT_EQ(cat().flip_x, c.flip_after) << c.name;
    }
}

TEST_F(CatControl, IdleFrameAtTheBorderButWalkingAgainstAWall) {
    // At the border no move is made: the walk stops on the idle frame.
    place_cat(25, 600);
    run_steps({KEY_RIGHT}, 3);   // starts the walk
    place_cat(25, 600);
    // A column other than the idle 7, so the check below proves that the step set it.
    cat().frame_col = 3;
    run_steps({KEY_LEFT}, 1);
    EXPECT_EQ(cat().anim, ANIM_NONE);
    EXPECT_EQ(cat().frame_col, 7);
    EXPECT_EQ(cat().frame_row, 0);

    // Against a building the move is tried and blocked: the walk goes on.
    SetUp();
    add_building();
    place_cat(494, 700);
    run_steps({KEY_RIGHT}, 4);
    EXPECT_FLOAT_EQ(cat().x, 494);
    EXPECT_EQ(cat().anim, ANIM_CAT_WALK);

    // Letting go stops the walk.
    run_steps({}, 1);
    EXPECT_EQ(cat().anim, ANIM_NONE);
    EXPECT_EQ(cat().frame_col, 7);
}

TEST_F(CatControl, ZoomKeys) {
    struct Case {
        std::string name;
        float from;
        int key;
        int steps;
        float to;
    };
    const std::vector<Case> cases = {
        // 1.03 - 0.04 = 0.99, + 0.04 = 1.03 within the step, then snapped.
        {"shift snaps 1.03 to 1.0", 1.03f, KEY_LEFT_SHIFT, 1, 1.0f},
        {"shift from 0.97", 0.97f, KEY_LEFT_SHIFT, 1, 1.0f},
        {"shift steps down from far out", 1.5f, KEY_LEFT_SHIFT, 1, 1.46f},
        {"shift returns from 0.5", 0.5f, KEY_LEFT_SHIFT, 20, 1.0f},
        {"alt zooms in", 1.0f, KEY_LEFT_ALT, 1, 1.0075f},
        {"alt stops at 2.0", 1.996f, KEY_LEFT_ALT, 3, 2.0f},
        {"control zooms out", 1.0f, KEY_LEFT_CONTROL, 1, 0.9925f},
        {"control stops at 0.5", 0.503f, KEY_LEFT_CONTROL, 3, 0.5f},
    };
    for (const Case &c : cases) {
        SetUp();
        place_cat(600, 600);
        camera.zoom = c.from;
        run_steps({c.key}, c.steps);
        EXPECT_FLOAT_EQ(camera.zoom, c.to) << c.name;
    }
    SetUp();
    camera.zoom = 1.03f;
    run_steps({KEY_LEFT_SHIFT}, 1);
    // EXPECT_FLOAT_EQ in the table lets through an error of a few units in the last place, which
    // taking off 0.04 and adding it again can leave; this comparison does not.
    EXPECT_EQ(camera.zoom, 1.0f) << "the snap is exact";
}

TEST_F(CatControl, OnTheTitleTheFlagsFollowTheKeysButTheCatStays) {
    screen_state = SCREEN_TITLE;
    place_cat(600, 600);
    camera.zoom = 1.03f;
    run_steps({KEY_UP, KEY_D, KEY_LEFT_SHIFT, KEY_V}, 2);
    EXPECT_EQ(cat().hold_up, 1);
    EXPECT_EQ(cat().hold_right, 1);
    EXPECT_EQ(cat().hold_meow, 1);
    EXPECT_EQ(cat().hold_down, 0);
    EXPECT_FLOAT_EQ(cat().x, 600);
    EXPECT_FLOAT_EQ(cat().y, 600);
    EXPECT_FLOAT_EQ(camera.zoom, 1.03f);

    // Both latches start set, so one step with just down held tells a latch that is cleared on
    // release from one that is kept.
    menu_latches.up = 1;
    menu_latches.down = 1;
    run_steps({KEY_DOWN}, 1);
    EXPECT_EQ(menu_latches.up, 0) << "released: latch cleared";
    EXPECT_EQ(menu_latches.down, 1) << "still held: latch kept";
}

// The gamepad mode steers with the pad only while one is connected; without
// one (never plugged in, or unplugged) the keyboard keeps working.
TEST_F(CatControl, EachModeReadsOnlyItsOwnDevice) {
    struct Case {
        std::string name;
        int32_t mode;
        bool pad_connected;
        std::set<int> keys, buttons;
        int32_t Entity::*flag;
        int32_t held;
    };
    const std::vector<Case> cases = {
        {"keyboard Z attracts", 0, false, {KEY_Z}, {}, &Entity::hold_attract, 1},
        {"keyboard X repels", 0, false, {KEY_X}, {}, &Entity::hold_repel, 1},
        {"keyboard C bombs", 0, false, {KEY_C}, {}, &Entity::hold_bomb, 1},
        {"keyboard ignores the pad", 0, false, {}, {GAMEPAD_BUTTON_LEFT_FACE_UP}, &Entity::hold_up, 0},
        {"pad up", 1, true, {}, {GAMEPAD_BUTTON_LEFT_FACE_UP}, &Entity::hold_up, 1},
        {"pad left", 1, true, {}, {GAMEPAD_BUTTON_LEFT_FACE_LEFT}, &Entity::hold_left, 1},
        {"pad down", 1, true, {}, {GAMEPAD_BUTTON_LEFT_FACE_DOWN}, &Entity::hold_down, 1},
        {"pad right", 1, true, {}, {GAMEPAD_BUTTON_LEFT_FACE_RIGHT}, &Entity::hold_right, 1},
        {"pad top face attracts", 1, true, {}, {GAMEPAD_BUTTON_RIGHT_FACE_UP}, &Entity::hold_attract, 1},
        {"pad left face repels", 1, true, {}, {GAMEPAD_BUTTON_RIGHT_FACE_LEFT}, &Entity::hold_repel, 1},
        {"pad bottom face bombs", 1, true, {}, {GAMEPAD_BUTTON_RIGHT_FACE_DOWN}, &Entity::hold_bomb, 1},
        {"pad right face meows", 1, true, {}, {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT}, &Entity::hold_meow, 1},
        {"pad ignores the keyboard", 1, true, {KEY_UP, KEY_W}, {}, &Entity::hold_up, 0},
        {"keyboard ignores a connected pad", 0, true, {}, {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT}, &Entity::hold_meow, 0},
        {"pad mode without a pad moves by keyboard", 1, false, {KEY_W}, {}, &Entity::hold_up, 1},
        {"pad mode without a pad meows by keyboard", 1, false, {KEY_V}, {}, &Entity::hold_meow, 1},
    };
    screen_state = SCREEN_TITLE;
    // The same cat serves all the cases, so its flags must be written back to 0 as well as set:
    // hold_up is 1 after "pad up", and "pad ignores the keyboard" later expects 0.
    for (const Case &c : cases) {
        joystick_mode = c.mode;
        platform.gamepad_connected = c.pad_connected;
        platform.keys_down = c.keys;
        platform.buttons_down = c.buttons;
        sample_cat_input();
        EXPECT_EQ(cat().*c.flag, c.held) << c.name;
    }
}

}  // namespace
