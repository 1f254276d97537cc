#include <gtest/gtest.h>

#include <vector>

#include "draw/panels.h"
#include "draw/screens.h"
#include "draw/touch_layout.h"
#include "player/input_device.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/pointer.h"
#include "shell/screen_flow.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "shell/touch_input.h"
#include "shell/sound.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "support/pool.h"
#include "support/test_seam.h"

namespace {

Vector2 centre(Rectangle r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; }

// The mouse (or a finger) of each frame in turn; the window is closed after the last.
std::vector<PointerSample> script;
size_t next_sample = 0;
std::vector<int32_t> selection_per_frame;

void play_next_sample() {
    selection_per_frame.push_back(menu_selection);
    if (next_sample >= script.size()) {
        platform.close_requested = true;
        return;
    }
    const PointerSample &s = script[next_sample++];
    if (s.id > 0) {
        platform.fingers = {s};
    } else {
        platform.fingers.clear();
        platform.mouse = s;
    }
}

PointerSample mouse_at(Vector2 p, bool down = false) { return PointerSample{p.x, p.y, down, 0}; }
// A finger brings up the touch controls, which make room round the picture:
// the point of the picture as it then lies in a window the picture's size.
PointerSample finger_at(Vector2 p) {
    const Rectangle shown = touch_layout(SCREEN_PIXELS, SCREEN_PIXELS).picture;
    const float k = shown.width / SCREEN_PIXELS;
    return PointerSample{shown.x + p.x * k, shown.y + p.y * k, true, 1};
}

class PointerOnScreens : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;

    void SetUp() override {
        drawing_enabled = false;
        script.clear();
        next_sample = 0;
        selection_per_frame.clear();
        seam.frame_drawn = play_next_sample;
        forget_pointer();
        forget_touches();
        touch_controls_on = false;
        new_game_reset();
    }
    void hold(PointerSample s, int frames) { script.insert(script.end(), frames, s); }
    int32_t title() {
        hold(script.empty() ? mouse_at({0, 0}) : script.back(), 60);   // the confirm delay
        try {
            return title_menu();
        } catch (const ProcessExit &) {
            return -1;   // never chose
        }
    }
};

TEST_F(PointerOnScreens, HoverHighlightsAndAClickOrATapChoosesATitleEntry) {
    const Vector2 start = centre(title_entry_rect(1));
    const Vector2 exit = centre(title_entry_rect(2));
    struct Case {
        const char *what;
        std::vector<std::pair<PointerSample, int>> samples;
        int32_t chosen;
    };
    const Case cases[] = {
        {"click on START GAME", {{mouse_at({5, 5}), 2}, {mouse_at(start), 2}, {mouse_at(start, true), 2}, {mouse_at(start), 2}},
         MENU_START},
        {"tap on EXIT", {{finger_at(exit), 3}, {mouse_at(exit), 2}}, MENU_EXIT},
        {"pressed on one entry, let go on another", {{mouse_at(start, true), 2}, {mouse_at(exit, true), 2}, {mouse_at(exit), 2}},
         -1},
        {"a click beside the menu", {{mouse_at({40, 640}), 2}, {mouse_at({40, 640}, true), 2}, {mouse_at({40, 640}), 2}},
         -1},
    };
    for (const Case &c : cases) {
        SetUp();
        platform.close_requested = false;
        for (const auto &[sample, frames] : c.samples) hold(sample, frames);
        EXPECT_EQ(title(), c.chosen) << c.what;
    }
}

TEST_F(PointerOnScreens, TheHighlightFollowsAMovingMouseOnly) {
    hold(mouse_at(centre(title_entry_rect(2))), 1);
    hold(mouse_at({5, 5}), 4);   // moved off the menu: the highlight stays
    title();
    // Logged as each frame is drawn, before the menu looks at that frame.
    ASSERT_GE(selection_per_frame.size(), 6u);
    EXPECT_EQ(selection_per_frame[2], MENU_EXIT);
    EXPECT_EQ(selection_per_frame[5], MENU_EXIT);
    EXPECT_EQ(std::count(platform.sounds_played.begin(), platform.sounds_played.end(), SFX_MENU_MOVE), 1);
}

TEST_F(PointerOnScreens, WhereTheSystemFirstPutsTheMouseIsNoMove) {
    // A window opened under a still mouse: its place is a default until the
    // system reports it, over EXIT; only a move from there highlights.
    PointerSample not_yet_placed = mouse_at({0, 0});
    not_yet_placed.placed = false;
    platform.mouse = not_yet_placed;
    hold(not_yet_placed, 2);
    hold(mouse_at(centre(title_entry_rect(2))), 3);
    hold(mouse_at(centre(title_entry_rect(1))), 2);
    title();
    // Logged as each frame is drawn, two frames behind the script.
    ASSERT_GE(selection_per_frame.size(), 9u);
    EXPECT_EQ(selection_per_frame[6], selection_per_frame[0]);
    EXPECT_EQ(selection_per_frame[8], MENU_START);
    EXPECT_NE(selection_per_frame[0], MENU_EXIT);
}

TEST_F(PointerOnScreens, TheCursorShowsOnAMoveAndHidesInPlayAfterAMomentStill) {
    platform.cursor_shown = false;
    screen_state = SCREEN_PLAYING;
    platform.mouse = mouse_at({100, 100});
    run_frame();
    platform.mouse = mouse_at({120, 100});
    run_frame();
    EXPECT_TRUE(platform.cursor_shown) << "shown when the mouse moves";
    for (int i = 0; i < 119; ++i) run_frame();
    EXPECT_TRUE(platform.cursor_shown) << "not yet";
    run_frame();
    EXPECT_FALSE(platform.cursor_shown) << "hidden after two seconds still in play";
    screen_state = SCREEN_TITLE;
    platform.mouse = mouse_at({130, 100});
    run_frame();
    for (int i = 0; i < 200; ++i) run_frame();
    EXPECT_TRUE(platform.cursor_shown) << "the menus keep it";
}

}  // namespace
