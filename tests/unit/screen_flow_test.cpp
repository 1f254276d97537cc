/*
 * Drives run_screen_flow, the game's own loop, with scripted input and checks the screens, menu
 * selections, sounds and saved files that result. A script is a list of Stretch values:
 * begin_stretch puts a stretch's input into the global platform, and after_frame, hooked in as
 * seam.frame_drawn, logs the frame just shown and moves on once the stretch is done. The position
 * and the log live in the global session, which has to be fresh before each run. Past the last
 * stretch the window is asked to close, which reaches run() as ProcessExit. Values that change
 * later are copied mid-run by callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "draw/world_draw.h"
#include "player/actions.h"
#include "player/cat.h"
#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "shell/sound.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "draw/screens.h"
#include "stage/stage_loading.h"
#include "support/pool.h"
#include "support/stage_maps.h"
#include "world/custom_stage.h"
#include "stage/stage_check.h"
#include "support/test_seam.h"
#include "world/grid.h"
#include "draw/results.h"
#include "draw/stage_list_draw.h"
#include "shell/progress.h"
#include "shell/best_runs.h"
#include "shell/watch_run.h"
#include "shell/replay.h"
#include "shell/saved_files.h"
#include "shell/share_link.h"
#include "shell/stage_files.h"
#include "support/stage_folders.h"
#include "sim/stage_results.h"

namespace {

// One stretch of a scripted session: hold `keys` for `frames` frames, or
// until `until` is true when it is given. `enter` runs when the stretch starts.
struct Stretch {
    // Replaces the whole set of held keys when the stretch starts, so an empty set lets go of
    // everything held before.
    std::set<int> keys;
    // Not looked at when `until` is set. Zero without an `until` still lasts one frame, because
    // the check comes after a frame has been counted.
    int frames = 0;
    // Called once after each frame of the stretch, so it may also act on the game while it waits,
    // as win_at_step_240 does.
    std::function<bool()> until;
    // Runs after the keys are set and before the stretch's first frame. It is the place for input
    // that `keys` cannot express (pad buttons, mouse, dropped files) and for copying the state the
    // previous stretch left.
    std::function<void()> enter;
};

// What the game looked like after one frame.
struct FrameLog {
    // Index into the script. Frames drawn after the script has ended carry script.size(), so they
    // are not mistaken for the last stretch.
    int stretch;
    int32_t screen_state;
    int32_t menu_selection;
    // Sounds played since the start of the run, not in this frame: two equal counts in a row mean
    // the later frame was silent.
    size_t sounds;
};

// Keeps a condition that never comes true from hanging the test run. It also bounds plain holds,
// so `frames` has to stay at or below this number.
constexpr int STRETCH_FRAME_LIMIT = 3000;

struct Session {
    std::vector<Stretch> script;
    size_t current = 0;
    int frames_in_stretch = 0;
    bool started = false;
    bool timed_out = false;
    std::vector<FrameLog> log;
};

// Global because after_frame takes no arguments and so has no other way to reach the script and
// its position.
Session session;

// Applies the input of the stretch at session.current. Only keys_down is replaced; pressed keys,
// pad buttons, the mouse and dropped files are left as they were, so a stretch that sets one of
// them needs a later one to undo it.
void begin_stretch() {
    session.frames_in_stretch = 0;
    if (session.current >= session.script.size()) {
        platform.close_requested = true;   // the script is over: close the window
        return;
    }
    const Stretch &s = session.script[session.current];
    platform.keys_down = s.keys;
    if (s.enter) s.enter();
}

// Counts on after_frame having already added the current frame: hold(keys, 2) ends after its
// second frame, when frames_in_stretch is 2.
bool stretch_done(const Stretch &s) {
    if (s.until) return s.until();
    return session.frames_in_stretch >= s.frames;
}

// Runs after every displayed frame: logs the game and sets the next input.
void after_frame() {
    // Logged before the position moves on, so the last entry of a stretch shows the game as that
    // stretch's own input left it.
    session.log.push_back({static_cast<int>(session.current), screen_state, menu_selection,
                           platform.sounds_played.size()});
    // Frames may still be drawn between the close request and the end of the loop; there is no
    // stretch left to index for them.
    if (session.current >= session.script.size()) return;
    ++session.frames_in_stretch;
    const Stretch &s = session.script[session.current];
    // Tested before the stretch's own condition, so a condition that first holds on frame 3001
    // still counts as timed out.
    if (session.frames_in_stretch > STRETCH_FRAME_LIMIT) {
        session.timed_out = true;
        // Jumping past the end makes begin_stretch take its closing branch, so a stuck script ends
        // the loop the same way a finished one does.
        session.current = session.script.size();
        begin_stretch();
        return;
    }
    if (!stretch_done(s)) return;
    ++session.current;
    begin_stretch();
}

Stretch hold(std::set<int> keys, int frames) { return {std::move(keys), frames, nullptr, nullptr}; }
Stretch hold_until(std::set<int> keys, std::function<bool()> until) {
    return {std::move(keys), 0, std::move(until), nullptr};
}

bool on_screen(int32_t state) { return screen_state == state; }

class ScreenFlow : public ::testing::Test {
protected:
    ScopedTestSeam seam_guard;
    // Tells the two ways out of the loop apart: true when ProcessExit was thrown, false when
    // run_screen_flow returned by itself. run() does not set it back to false.
    bool closed = false;

    void SetUp() override {
        drawing_enabled = false;
        // A new game keeps the chosen device, as the NewGameReset test checks, so the keyboard has
        // to be chosen here for scripts that steer with keys.
        joystick_mode = 0;
        seam.frame_drawn = after_frame;
        session = Session{};
    }

    // Runs the real game loop on the script; returns its status.
    int run(std::vector<Stretch> script, int32_t opening_stage = -1) {
        session.script = std::move(script);
        // Called before the loop so that the first stretch's input is already there for the first
        // frame; after_frame starts the later ones. The position is not rewound here, so a second
        // run in the same test needs fresh_run() first.
        begin_stretch();
        int status;
        try {
            status = run_screen_flow(opening_stage);
        } catch (const ProcessExit &exit) {
            closed = true;
            status = exit.status;
        }
        EXPECT_FALSE(session.timed_out) << "stretch " << session.current << " never finished";
        return status;
    }

    // The log entry of the last frame of a stretch.
    FrameLog end_of(int stretch) const {
        // Scans the whole log because a stretch usually has many entries and the last match wins.
        // A stretch that logged nothing gives an entry of zeros.
        FrameLog last{};
        for (const FrameLog &f : session.log) {
            if (f.stretch == stretch) last = f;
        }
        return last;
    }

    int count_sounds(int slot) const {
        return static_cast<int>(std::count(platform.sounds_played.begin(), platform.sounds_played.end(), slot));
    }

    // Frames drawn after the confirm sound and before the title left.
    int frames_after_confirm() const {
        // With sounds {move, move, confirm} the index is 2, so title frames whose count is 3 or
        // more are added up, including the one that first logged the confirm. If there was no
        // confirm the index equals the full count, no entry exceeds it, and the result is 0.
        const auto confirm = std::find(platform.sounds_played.begin(), platform.sounds_played.end(), SFX_CONFIRM);
        const size_t sounds_before = static_cast<size_t>(confirm - platform.sounds_played.begin());
        int frames = 0;
        for (const FrameLog &f : session.log) {
            if (f.sounds > sounds_before && f.screen_state == SCREEN_TITLE) ++frames;
        }
        return frames;
    }
};

TEST_F(ScreenFlow, MenuMovesOncePerPressAndNeverWraps) {
    // Every press is followed by a stretch without keys, so that the next one counts as a new
    // press and not as the same key held on. The numbers in the comments are stretch indices,
    // counted from 0.
    const int status = run({
        hold({}, 2),
        hold({KEY_UP}, 5),     // 1: at the first entry: nothing
        hold({}, 2),
        hold({KEY_DOWN}, 8),   // 3: held, moves once
        hold({}, 2),
        hold({KEY_S}, 3),      // 5: again
        hold({}, 2),
        hold({KEY_DOWN}, 4),   // 7: at the last entry: nothing
        hold({}, 2),
        hold({KEY_W}, 4),      // 9
        hold({}, 2),
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(status, 0);
    struct Expect {
        int stretch;
        int32_t selection;
        size_t sounds;
    };
    // The sound counts add up over the run: the moves in stretches 3, 5 and 9 bring them to 1, 2
    // and 3, while the presses against the ends in 1 and 7 leave them unchanged.
    const Expect expected[] = {{1, MENU_TUTORIAL, 0}, {3, MENU_START, 1}, {5, MENU_EXIT, 2},
                               {7, MENU_EXIT, 2},     {9, MENU_START, 3}, {10, MENU_START, 3}};
    for (const Expect &e : expected) {
        EXPECT_EQ(end_of(e.stretch).menu_selection, e.selection) << "stretch " << e.stretch;
        EXPECT_EQ(end_of(e.stretch).sounds, e.sounds) << "stretch " << e.stretch;
        EXPECT_EQ(end_of(e.stretch).screen_state, SCREEN_TITLE);
    }
    EXPECT_EQ(count_sounds(SFX_MENU_MOVE), 3);
    EXPECT_EQ(platform.sounds_played.size(), 3u);
}

TEST_F(ScreenFlow, ZConfirmsOnReleaseAndTheTitleStaysFortyOneFrames) {
    run({
        hold({}, 2),
        hold({KEY_DOWN}, 2),
        hold({}, 2),
        hold({KEY_Z}, 30),   // 3: held: nothing starts
        hold_until({}, [] { return on_screen(SCREEN_PLAYING); }),
        hold({}, 2),
    });
    // Stretch 3 ends with Z still down after 30 frames. The keys are let go when stretch 4 begins,
    // so a confirm on the press itself would already show here as a second sound.
    EXPECT_EQ(end_of(3).screen_state, SCREEN_TITLE);
    EXPECT_EQ(end_of(3).sounds, 1u) << "only the menu move before the release";
    EXPECT_EQ(count_sounds(SFX_CONFIRM), 1);
    EXPECT_EQ(frames_after_confirm(), 41);
    EXPECT_EQ(stage_index, 1) << "START GAME plays the main stage";
}

TEST_F(ScreenFlow, ExitPlaysTheConfirmSoundAndStillWaits) {
    const int status = run({
        hold({KEY_DOWN}, 2),
        hold({}, 2),
        hold({KEY_DOWN}, 2),
        hold({}, 2),
        hold({KEY_Z}, 2),
        hold_until({}, [] { return false; }),   // runs until the game returns
    });
    EXPECT_FALSE(closed) << "EXIT returns from the loop, it is no close request";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(platform.sounds_played, (std::vector<int>{SFX_MENU_MOVE, SFX_MENU_MOVE, SFX_CONFIRM}));
    EXPECT_EQ(frames_after_confirm(), 41);
}

TEST_F(ScreenFlow, TheGamepadButtonConfirmsInKeyboardModeToo) {
    // Pad buttons are not part of Stretch::keys, so they are set on entry and stay down until
    // another entry clears them. Without the second callback the button would never be released.
    const auto press = [] { platform.buttons_down = {GAMEPAD_BUTTON_RIGHT_FACE_DOWN}; };
    const auto release = [] { platform.buttons_down.clear(); };
    run({
        hold({}, 2),
        {{}, 3, nullptr, press},
        {{}, 0, [] { return on_screen(SCREEN_PLAYING); }, release},
    });
    EXPECT_EQ(count_sounds(SFX_CONFIRM), 1);
    EXPECT_EQ(stage_index, 0);
}

TEST_F(ScreenFlow, AltEnterSwitchesFullScreenAndConfirmsNothing) {
    run({
        hold({KEY_LEFT_ALT, KEY_ENTER}, 3),
        hold({}, 3),   // 1: still the title
        hold({KEY_ENTER}, 3),
        hold_until({}, [] { return on_screen(SCREEN_PLAYING); }),
    });
    // A confirm comes when the key is let go, so the stretch after the release is the one that
    // would show it. No sound and an unchanged screen there mean that Enter together with Alt did
    // not count.
    EXPECT_EQ(end_of(1).screen_state, SCREEN_TITLE);
    EXPECT_EQ(end_of(1).sounds, 0u);
    EXPECT_EQ(count_sounds(SFX_CONFIRM), 1) << "Enter alone confirms";
}

TEST_F(ScreenFlow, JAndKSwitchTheDeviceThatSteersTheMenu) {
    // Set before the run because gamepad mode leaves the keyboard steering while no pad is
    // connected, and stretch 2 relies on the keyboard being ignored.
    platform.gamepad_connected = true;
    const auto pad_down = [] { platform.buttons_down = {GAMEPAD_BUTTON_LEFT_FACE_DOWN}; };
    const auto pad_up = [] { platform.buttons_down.clear(); };
    run({
        hold({KEY_J}, 20),      // 0: frozen until J is let go
        hold({}, 2),            // 1: gamepad mode
        hold({KEY_DOWN}, 3),    // 2: the keyboard is ignored
        {{}, 3, nullptr, pad_down},
        {{}, 2, nullptr, pad_up},   // 4: the pad moved the selection
        hold({KEY_K}, 3),
        hold({}, 2),            // 6: keyboard mode again
        hold({KEY_DOWN}, 3),    // 7
        hold({}, 2),
    });
    // The selection moves twice in all: the pad takes it from the tutorial to START in stretch 3,
    // and the keyboard from START to EXIT in stretch 7. The Down key of stretch 2 leaves no trace.
    EXPECT_EQ(end_of(1).menu_selection, MENU_TUTORIAL);
    EXPECT_EQ(end_of(2).menu_selection, MENU_TUTORIAL);
    EXPECT_EQ(end_of(4).menu_selection, MENU_START);
    EXPECT_EQ(end_of(7).menu_selection, MENU_EXIT);
    EXPECT_EQ(joystick_mode, 0);
}

TEST_F(ScreenFlow, JWithoutAGamepadKeepsTheKeyboardUntilOneIsPluggedIn) {
    // Plugging in and out happens in stretches without keys, so each Down that follows is a new
    // press judged under the new connection state.
    const auto plug_in = [] { platform.gamepad_connected = true; };
    const auto unplug = [] { platform.gamepad_connected = false; };
    run({
        hold({KEY_J}, 3),
        hold({KEY_DOWN}, 3),             // 1: no pad: the keyboard still steers
        {{}, 2, nullptr, plug_in},
        hold({KEY_DOWN}, 3),             // 3: a pad is there: the keyboard is ignored
        {{}, 2, nullptr, unplug},
        hold({KEY_DOWN}, 3),             // 5: unplugged: the keyboard again
        hold({}, 2),
    });
    // Each of the three presses would move the selection if it were heard. START, START, EXIT
    // therefore shows that the middle one, made with a pad connected, was ignored.
    EXPECT_EQ(end_of(1).menu_selection, MENU_START);
    EXPECT_EQ(end_of(3).menu_selection, MENU_START);
    EXPECT_EQ(end_of(5).menu_selection, MENU_EXIT);
    EXPECT_EQ(joystick_mode, 1) << "the mode stays chosen for when a pad comes";
}

TEST_F(ScreenFlow, WinningTheTutorialLeadsToTheMainStageAndWinningThatToTheTitle) {
    // Ten segments win a stage. Setting them directly lets the script reach the summary without
    // playing, but the stage must already be on screen when this runs.
    const auto fill_meter = [] { game.meter_segments = 10; };
    // Waits for the fade as well as for the screen, so that the Z that follows is pressed on a
    // fully visible summary.
    const auto summary_shown = [] { return on_screen(SCREEN_SUMMARY) && fade_alpha <= 0.0f; };
    int32_t second_stage = -1;
    int32_t second_stage_index = -1;
    // Copies the values while the main stage is being played; by the end of the run the title is
    // back and stage_index is 0 again.
    const auto note_stage = [&] {
        second_stage = grid.stage;
        second_stage_index = stage_index;
    };
    run({
        hold({KEY_Z}, 2),
        hold_until({}, [] { return on_screen(SCREEN_PLAYING); }),
        {{}, 0, [] { return on_screen(SCREEN_SUMMARY); }, fill_meter},   // 2: the tutorial is won
        hold_until({}, summary_shown),
        hold({KEY_Z}, 3),
        hold_until({}, [] { return on_screen(SCREEN_PLAYING); }),         // 5: straight on to the main stage
        {{}, 0, [] { return on_screen(SCREEN_SUMMARY); }, [&] { note_stage(); fill_meter(); }},
        hold_until({}, summary_shown),
        hold({KEY_Z}, 40),                                                // 8: held past the summary
        hold_until({}, [] { return on_screen(SCREEN_TITLE); }),
        hold({}, 60),                                                     // 10: the held Z started nothing
    });
    EXPECT_EQ(second_stage_index, 1);
    EXPECT_EQ(second_stage, 1) << "the main stage was loaded";
    EXPECT_EQ(end_of(8).screen_state, SCREEN_SUMMARY) << "the summary waits for Z to be released";
    EXPECT_EQ(end_of(10).screen_state, SCREEN_TITLE);
    EXPECT_EQ(end_of(10).menu_selection, MENU_TUTORIAL);
    // Back at 0, although the main stage just won had index 1: returning to the title sets up a
    // new game.
    EXPECT_EQ(stage_index, 0);
    EXPECT_EQ(count_sounds(SFX_CONFIRM), 3) << "title, and each summary once";
}

TEST_F(ScreenFlow, ACustomStageOpensWithoutTheTitleAndWinningItLeadsToTheTitle) {
    StageFile file = default_stage_file();
    file.title = "RING ROAD";
    file.has_start = true;
    file.start_column = 0;
    file.start_row = 1;
    // As `vornash --stage` does: the stage is checked (and so loaded once)
    // before the game starts.
    Image map = map_from_rows({"WWWWWWW", "WR....W", "W.....W", "W.....W", "W.....W", "WWWWWWW"});
    check_stage(map, file);
    // The test owns the image and frees it once the stage is checked; the run below plays the
    // stage without it.
    UnloadImage(map);
    int32_t first_state = -1;
    int32_t first_stage = -1;
    int32_t cat_kind = -1;
    float cat_y = 0.0f;
    Vector2 pumpkin{};
    std::string banner;
    // Runs two frames into the stage with no key held, and before the meter is filled, so it sees
    // the cat and the pumpkin where the stage placed them.
    const auto note_start = [&] {
        first_state = screen_state;
        first_stage = grid.stage;
        cat_kind = entities[player_slot].kind;
        cat_y = entities[player_slot].y;
        pumpkin = {entities[game.pumpkin_slot].x, entities[game.pumpkin_slot].y};
        banner = banner_text(BANNER_STAGE);
    };
    run({
        hold({}, 2),
        {{}, 0, [] { return on_screen(SCREEN_SUMMARY); }, [&] { note_start(); game.meter_segments = 10; }},
        hold_until({}, [] { return on_screen(SCREEN_SUMMARY) && fade_alpha <= 0.0f; }),
        hold({KEY_Z}, 3),
        hold_until({}, [] { return on_screen(SCREEN_TITLE); }),
        hold({}, 10),   // 5
    },
        CUSTOM_STAGE);
    EXPECT_EQ(first_state, SCREEN_PLAYING);
    EXPECT_EQ(first_stage, CUSTOM_STAGE);
    EXPECT_EQ(cat_kind, KIND_CAT);
    // Blocks are 256 units wide and start_row is 1, so the middle of that row is 1 * 256 + 128 =
    // 384.
    EXPECT_FLOAT_EQ(cat_y, 256.0f + 128.0f) << "the cat starts where the stage file says";
    // 3 * 256 = 768 and 4 * 256 = 1024 are whole multiples of the block size: the pumpkin stands
    // on a corner between blocks, not in the middle of one like the cat.
    EXPECT_FLOAT_EQ(pumpkin.x, 3 * 256.0f) << "the pumpkin sits in its patch";
    EXPECT_FLOAT_EQ(pumpkin.y, 4 * 256.0f);
    EXPECT_EQ(banner, "RING ROAD");
    EXPECT_EQ(end_of(5).screen_state, SCREEN_TITLE);
    EXPECT_EQ(count_sounds(SFX_CONFIRM), 1) << "the summary's confirm only: the title was never passed";
}

// The stage list and the summary's choices, on stages in folders of the test's own.
class StageListFlow : public ScreenFlow {
protected:
    StageFolders folders;

    void SetUp() override {
        // The base set-up comes along explicitly because this override replaces it; without the
        // call no frame would be logged and the script would never advance.
        ScreenFlow::SetUp();
        // The number prefixes match the order the tests count on: the street is row 0 of the list
        // and the square row 1. Stages in folders.own come after them, from row 2.
        StageFolders::copy_example("long_street", folders.pack, "01_street");
        StageFolders::copy_example("pumpkin_square", folders.pack, "02_square");
    }

    static Stretch press(int key) {
        // Lasts one frame and leaves the key in keys_pressed, so the stretch after it has to clear
        // that set, as until_screen does. Otherwise the key could be seen as pressed again on
        // later frames.
        return {{}, 1, nullptr, [key] { platform.keys_pressed = {key}; }};
    }
    // Another run of the game in the same test: the last one ended by
    // closing the window, maybe in the middle of a recorded stage.
    static void fresh_run() {
        forget_frame_source();
        reset_best_runs();
        reset_watched_run();
        session = Session{};
        // The old platform still has close_requested set and the last run's sounds in it; the
        // first would end the next run at once and the second would spoil the counts.
        platform = TestPlatform{};
        seam = test_seam();
        // Has to follow the assignment of the whole seam, which replaces the hook; without it the
        // script would stay on its first stretch.
        seam.frame_drawn = after_frame;
    }
    static Stretch until_screen(int32_t state) {
        // Checks after a frame, so it takes at least one even when the screen is already up. To
        // see a stage started anew, the script must have left SCREEN_PLAYING before this begins.
        return {{}, 0, [state] { return on_screen(state); }, [] { platform.keys_pressed.clear(); }};
    }
    // Wins the stage being played at once and waits for the summary's choices.
    static std::vector<Stretch> win() {
        // The meter is filled once, on entry, so the stage has to be playing already. The two idle
        // frames at the end separate this from the key that makes the choice.
        return {{{}, 0, [] { return on_screen(SCREEN_SUMMARY); }, [] { game.meter_segments = 10; }},
                hold_until({}, [] { return on_screen(SCREEN_SUMMARY) && fade_alpha <= 0.0f; }), hold({}, 2)};
    }
    // From the title: opens the list, takes `down` steps down it and plays that stage.
    static std::vector<Stretch> play_from_list(int down) {
        std::vector<Stretch> script = {hold({}, 2), press(KEY_L), until_screen(SCREEN_STAGE_LIST), hold({}, 2)};
        for (int i = 0; i < down; ++i) {
            // Each step is a press and a release, as in the title menu, so `down` presses end on
            // row `down`; 0 plays the first row.
            script.push_back(hold({KEY_DOWN}, 2));
            script.push_back(hold({}, 2));
        }
        script.push_back(hold({KEY_Z}, 2));
        script.push_back(until_screen(SCREEN_PLAYING));
        return script;
    }
    static std::vector<Stretch> joined(std::vector<std::vector<Stretch>> parts) {
        std::vector<Stretch> all;
        for (auto &part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

TEST_F(StageListFlow, LOpensTheListAnEntryPlaysAndItsBestTimeIsKeptAndShown) {
    std::string banner;
    uint32_t checksum = 0;
    std::string shown_best;
    size_t rows = 0;
    // The checksum is taken while the stage is being played, and is the key under which its best
    // time is looked up below.
    const auto note_stage = [&] {
        banner = banner_text(BANNER_STAGE);
        checksum = custom_stage_checksum;
    };
    // Row 1 is the square that was just won. The text is copied here because the script goes on to
    // leave the list.
    const auto note_list = [&] {
        rows = stage_list_view.rows.size();
        shown_best = stage_list_view.rows.at(1).best;
    };
    run(joined({play_from_list(1),
                {{{}, 1, nullptr, note_stage}},
                win(),
                {hold({KEY_Z}, 3), until_screen(SCREEN_STAGE_LIST), {{}, 2, nullptr, note_list},
                 hold({KEY_BACKSPACE}, 2), until_screen(SCREEN_TITLE), hold({}, 2)}}));
    EXPECT_EQ(banner, "PUMPKIN SQUARE");
    EXPECT_EQ(stage_index, 0) << "back on the title, a new game";
    EXPECT_EQ(rows, 2u);
    const int32_t best = best_checksum_time(checksum);
    EXPECT_GT(best, 0);
    EXPECT_EQ(shown_best, stage_time_text(best).text);
    std::vector<std::string> problems;
    // Reads the progress file back from disk, so the check covers what was written and not just
    // what the game holds in memory.
    const Progress saved = parse_progress(read_saved_file(saved_file_path(SAVED_PROGRESS)).text, &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(saved.stage_best_steps.at(checksum), best) << "saved under the stage's checksum";
    EXPECT_EQ(saved.best_steps[1], 0) << "the main stage's best is its own";
}

TEST_F(StageListFlow, TheSummaryChoicesDoWhatTheySay) {
    struct Case {
        const char *name;
        std::set<int> moves;   // the key pressed `presses` times
        int presses;
        int32_t screen;        // where the confirm leads
        const char *playing;   // the stage then played, if any
    };
    // The choices stand in the order retry, next, list, title, and the summary opens on the list.
    // Two presses left therefore reach retry, one reaches next, and one to the right reaches
    // title. Row 0 was played, so next is row 1, PUMPKIN SQUARE.
    const Case cases[] = {
        {"retry", {KEY_LEFT}, 2, SCREEN_PLAYING, "LONG STREET"},
        {"next", {KEY_LEFT}, 1, SCREEN_PLAYING, "PUMPKIN SQUARE"},
        {"stage list (Z alone)", {}, 0, SCREEN_STAGE_LIST, nullptr},
        {"title", {KEY_RIGHT}, 1, SCREEN_TITLE, nullptr},
    };
    for (const Case &c : cases) {
        // Each case is a whole session from the title on, since the run before it ended by closing
        // the window.
        fresh_run();
        std::string banner;
        std::vector<Stretch> moves;
        for (int i = 0; i < c.presses; ++i) {
            moves.push_back(hold(c.moves, 2));
            moves.push_back(hold({}, 2));
        }
        run(joined({play_from_list(0), win(), moves,
                    {hold({KEY_Z}, 2), hold_until({}, [] { return !on_screen(SCREEN_SUMMARY); }),
                     {{}, 1, nullptr, [&] { banner = on_screen(SCREEN_PLAYING) ? banner_text(BANNER_STAGE) : ""; }}}}));
        EXPECT_EQ(screen_state, c.screen) << c.name;
        // A case without a stage expects the empty string, which is also what the script stores
        // when the confirm led to a screen other than play.
        EXPECT_EQ(banner, c.playing ? c.playing : "") << c.name;
    }
}

TEST_F(StageListFlow, TheMainStageOffersTheListsFirstStageAsNextAndRetriesItself) {
    struct Case {
        int lefts;
        int32_t stage;
    };
    // Counted from the list choice as in the test above: one press left is next, which here is a
    // stage from the list, and two are retry, which loads stage 1 again.
    for (const Case c : {Case{1, CUSTOM_STAGE}, Case{2, 1}}) {
        fresh_run();
        // Stays -1 unless the script gets as far as the second stage, so a run that stops early
        // cannot match either expected value.
        int32_t played = -1;
        std::vector<Stretch> moves;
        for (int i = 0; i < c.lefts; ++i) {
            moves.push_back(hold({KEY_LEFT}, 2));
            moves.push_back(hold({}, 2));
        }
        run(joined({{hold({KEY_DOWN}, 2), hold({}, 2), hold({KEY_Z}, 2), until_screen(SCREEN_PLAYING)}, win(), moves,
                    {hold({KEY_Z}, 2), until_screen(SCREEN_PLAYING), {{}, 1, nullptr, [&] { played = grid.stage; }}}}));
        EXPECT_EQ(played, c.stage) << c.lefts << " presses left";
    }
}

TEST_F(StageListFlow, AClickOnTheTitlesLineOpensTheListAndAClickOnARowPlaysIt) {
    // Builds the entry callback for one half of a click: the pointer in the middle of the
    // rectangle with the button down or up. A click takes two stretches, down and then up at the
    // same spot, because the last sample stays in platform.mouse.
    const auto mouse = [](Rectangle r, bool down) {
        return [r, down] { platform.mouse = PointerSample{r.x + r.width / 2, r.y + r.height / 2, down, 0}; };
    };
    std::string banner;
    // Starts as a different choice, so the final check holds only if the click on the first bar
    // led from the summary back into play.
    ResultChoice clicked_choice = RESULT_LIST;
    run(joined({{hold({}, 2), {{}, 2, nullptr, mouse(stage_list_line_rect(), true)},
                 {{}, 0, [] { return on_screen(SCREEN_STAGE_LIST); }, mouse(stage_list_line_rect(), false)},
                 hold({}, 2), {{}, 2, nullptr, mouse(stage_list_row_rect(1), true)},
                 {{}, 0, [] { return on_screen(SCREEN_PLAYING); }, mouse(stage_list_row_rect(1), false)},
                 {{}, 1, nullptr, [&] { banner = banner_text(BANNER_STAGE); }}},
                win(),
                // RETRY's bar: the first of the summary's choices.
                {{{}, 2, nullptr, [] { platform.mouse = {result_choice_rect(0).x + 4, result_choice_rect(0).y + 4, true, 0}; }},
                 {{}, 0, [] { return !on_screen(SCREEN_SUMMARY); },
                  [] { platform.mouse = {result_choice_rect(0).x + 4, result_choice_rect(0).y + 4, false, 0}; }},
                 {{}, 1, nullptr, [&] { clicked_choice = on_screen(SCREEN_PLAYING) ? RESULT_RETRY : RESULT_LIST; }}}}));
    EXPECT_EQ(banner, "PUMPKIN SQUARE");
    EXPECT_EQ(clicked_choice, RESULT_RETRY);
}

TEST_F(StageListFlow, AClickOutsideTheListGoesBackToTheTitle) {
    // The point (20, 980) lies outside the list. It is pressed for two frames and then released in
    // the same place, like the clicks on the rows.
    const auto corner = [](bool down) { return [down] { platform.mouse = PointerSample{20, 980, down, 0}; }; };
    run({hold({}, 2), press(KEY_L), until_screen(SCREEN_STAGE_LIST), hold({}, 2), {{}, 2, nullptr, corner(true)},
         {{}, 0, [] { return on_screen(SCREEN_TITLE); }, corner(false)}, hold({}, 2)});
    EXPECT_EQ(screen_state, SCREEN_TITLE);
}

TEST_F(StageListFlow, ADroppedStageWithAFaultShowsItsProblemsAndOneWithoutIsKeptAndPlayed) {
    const auto desktop = folders.root.path / "desktop";
    std::filesystem::create_directories(desktop);
    // Puts the stray colour at column 5, row 3, the same block the problem text has to name below.
    const std::string smudged = StageFolders::copy_with_stray_colour("long_street", desktop, "smudged", 5, 3);
    const std::string town = StageFolders::copy_example("pumpkin_square", desktop, "my_town");
    std::vector<std::string> problems;
    std::string banner;
    size_t rows_after = 0;
    // The drop holds two paths, and notes.txt is never created. The first problem must still be
    // about smudged.png, so the other path may not get in its way.
    run(joined({{hold({}, 2), {{}, 1, nullptr, [&] { platform.dropped = {desktop / "notes.txt", smudged}; }},
                 hold_until({}, [] { return !stage_list_view.problems.empty(); }),
                 {{}, 2, nullptr, [&] { problems = stage_list_view.problems; }}, hold({KEY_Z}, 2),
                 hold_until({}, [] { return on_screen(SCREEN_TITLE); }), hold({}, 2),
                 {{}, 1, nullptr, [&] { platform.dropped = {town}; }}, until_screen(SCREEN_PLAYING),
                 {{}, 1, nullptr, [&] { banner = banner_text(BANNER_STAGE); }}},
                win(),
                {hold({KEY_Z}, 2), until_screen(SCREEN_STAGE_LIST),
                 {{}, 2, nullptr, [&] { rows_after = stage_list_view.rows.size(); }}}}));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("smudged.png: block (5, 3):"), std::string::npos) << problems[0];
    EXPECT_FALSE(std::filesystem::exists(folders.own / "smudged.png")) << "a stage with problems is not kept";
    EXPECT_EQ(banner, "PUMPKIN SQUARE");
    EXPECT_TRUE(std::filesystem::exists(folders.own / "my_town.png"));
    EXPECT_TRUE(std::filesystem::exists(folders.own / "my_town.stage"));
    // Two stages from the pack and my_town make three; smudged would have made it four.
    EXPECT_EQ(rows_after, 3u) << "the kept stage joins the list after the pack";
    EXPECT_EQ(stage_list_view.rows.at(2).best, stage_time_text(best_checksum_time(custom_stage_checksum)).text);
}

TEST_F(StageListFlow, TheListCopiesAStagesLinkAndALinkTheGameIsOpenedWithIsPlayed) {
    // Filled in while the script runs, which is why the callbacks capture by reference and the
    // second link is put together inside its callback, not when the script is built.
    std::string copied, banner, newer_problem;
    run(joined({{hold({}, 2), press(KEY_L), until_screen(SCREEN_STAGE_LIST), hold({KEY_DOWN}, 2), hold({}, 2),
                 press(KEY_C), {{}, 2, nullptr, [&] { platform.keys_pressed.clear(); copied = platform.clipboard; }},
                 hold({KEY_BACKSPACE}, 2), until_screen(SCREEN_TITLE), hold({}, 2),
                 {{}, 1, nullptr, [&] { offer_shared_link("https://example.org/#stage=9.AAAA"); }},
                 hold_until({}, [] { return !stage_list_view.problems.empty(); }),
                 {{}, 1, nullptr, [&] { newer_problem = stage_list_view.problems.at(0); }}, hold({KEY_Z}, 2),
                 hold_until({}, [] { return on_screen(SCREEN_TITLE); }), hold({}, 2),
                 {{}, 1, nullptr, [&] { offer_shared_link("https://example.org/index.html#" + copied.substr(1)); }},
                 until_screen(SCREEN_PLAYING), {{}, 1, nullptr, [&] { banner = banner_text(BANNER_STAGE); }}}}));
    SharedStage shared;
    // Decodes the copied text by itself, so the link is checked apart from the game opening it.
    // The later comparison of map_bytes is with the pack's .png, byte for byte.
    ASSERT_EQ(read_share_link(copied, &shared), LinkRead::OK) << copied;
    // The copied text begins with its own '#', which is why the script drops the first character
    // before adding it to an address that already ends in one. The link with 9 in place of 1 is
    // the one reported as newer.
    EXPECT_EQ(copied.rfind("#stage=1.", 0), 0u) << "the fragment alone: the desktop knows no page address";
    EXPECT_EQ(shared.map_bytes, read_saved_file((folders.pack / "02_square.png").string()).text);
    EXPECT_NE(newer_problem.find("newer version"), std::string::npos) << newer_problem;
    EXPECT_EQ(banner, "PUMPKIN SQUARE");
    int kept = 0;
    // Adds 1 for each .png and 0 for other files. Counting one kind is needed because a kept stage
    // may have a .stage file beside its map.
    for (const auto &entry : std::filesystem::directory_iterator(folders.own)) kept += entry.path().extension() == ".png";
    EXPECT_EQ(kept, 1) << "the linked stage is kept with the player's stages";
}

TEST_F(StageListFlow, ABestRunIsKeptAndWatchedToTheSameSummary) {
    // The stage is won on its 240th step, played or watched; what the cat
    // did until then comes from the keys alone (its actions are ready from
    // step 150).
    struct AtTheWin {
        StageResults results;
        Vector2 cat;
        int32_t people;   // out of the doors by chance: the same seed, the same crowd
    };
    AtTheWin played{}, watched{};
    // Makes a condition that also wins the stage. It is called after each frame; at step 240 it
    // notes the cat and the crowd and fills the meter, and the `< 10` test keeps that from
    // happening twice. On the summary it copies the results until the fade is over. `at` has to
    // outlive the run.
    const auto win_at_step_240 = [](AtTheWin *at) {
        return [at] {
            if (on_screen(SCREEN_PLAYING) && stage_results.steps == 240 && game.meter_segments < 10) {
                at->cat = {entities[player_slot].x, entities[player_slot].y};
                at->people = game.people_count;
                game.meter_segments = 10;
            }
            if (on_screen(SCREEN_SUMMARY)) at->results = won_stage.results;
            return on_screen(SCREEN_SUMMARY) && fade_alpha <= 0.0f;
        };
    };
    uint32_t checksum = 0;
    // The keys before the win take 1 + 40 + 120 + 3 + 30 = 194 frames, with X pressed after 161 of
    // them. While the kept run is watched the script holds no keys, so the cat can move only by
    // what was recorded. The meter is filled by the test and not by a key, so both runs need the
    // same condition.
    run(joined({play_from_list(1),
                {{{}, 1, nullptr, [&] { checksum = custom_stage_checksum; }}, hold({KEY_RIGHT}, 40), hold({}, 120),
                 hold({KEY_X}, 3), hold({KEY_DOWN}, 30), {{}, 0, win_at_step_240(&played), nullptr}, hold({KEY_Z}, 2),
                 until_screen(SCREEN_STAGE_LIST), hold({}, 2), press(KEY_W), until_screen(SCREEN_PLAYING),
                 {{}, 0, win_at_step_240(&watched), [] { platform.keys_pressed.clear(); }}, hold({KEY_Z}, 2),
                 until_screen(SCREEN_STAGE_LIST)}}));
    EXPECT_EQ(played.results.steps, 240);
    EXPECT_EQ(played.results.drops_used, 1) << "the run dropped its repulser";
    EXPECT_TRUE(has_best_run(checksum));
    std::string text, error;
    Replay kept;
    // The text is read and parsed with ASSERT because the checks on `kept` mean nothing if either
    // fails.
    ASSERT_TRUE(read_replay_file(best_run_path(checksum), &text, &error)) << error;
    ASSERT_TRUE(parse_replay(text, &kept, &error)) << error;
    EXPECT_EQ(kept.stage_checksum, checksum);
    EXPECT_EQ(std::filesystem::path(kept.stage_path).filename(), "02_square.png");
    EXPECT_EQ(watched.results.steps, played.results.steps);
    EXPECT_EQ(watched.results.fed, played.results.fed);
    EXPECT_EQ(watched.results.drops_used, played.results.drops_used);
    EXPECT_EQ(watched.results.bombs_used, played.results.bombs_used);
    EXPECT_FLOAT_EQ(watched.cat.x, played.cat.x) << "the cat walked the same way";
    EXPECT_FLOAT_EQ(watched.cat.y, played.cat.y);
    // 7 * 256 + 128 = 1920 is the middle of column 7. Without this check two cats that both stood
    // still would pass the comparison above.
    EXPECT_NE(played.cat.x, 7 * 256.0f + 128.0f) << "and it did walk";
    // Guards the next line: two empty crowds would be equal as well.
    EXPECT_GT(played.people, 0);
    EXPECT_EQ(watched.people, played.people);
}

TEST_F(StageListFlow, AStageWithAFaultShowsItsProblemsAndGoesBackToTheList) {
    StageFolders::copy_with_stray_colour("long_street", folders.own, "smudged", 5, 3);
    std::vector<std::string> problems;
    int32_t state_after = -1;
    std::vector<Stretch> script = {hold({}, 2), press(KEY_L), until_screen(SCREEN_STAGE_LIST), hold({}, 2)};
    // The two pack stages are rows 0 and 1, so two steps down reach the smudged stage in row 2.
    for (int i = 0; i < 2; ++i) {
        script.push_back(hold({KEY_DOWN}, 2));
        script.push_back(hold({}, 2));
    }
    script.push_back(hold({KEY_Z}, 2));
    script.push_back(hold_until({}, [] { return !stage_list_view.problems.empty(); }));
    // Copied while they are shown, since the Z that follows clears them; the last check of the
    // test expects the list to be empty.
    script.push_back({{}, 2, nullptr, [&] { problems = stage_list_view.problems; }});
    script.push_back(hold({KEY_Z}, 2));
    script.push_back(hold({}, 3));
    script.push_back({{}, 1, nullptr, [&] { state_after = screen_state; }});
    run(script);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("smudged.png: block (5, 3):"), std::string::npos) << problems[0];
    // The stage was chosen from the list, so closing its problems leads back there; after a drop
    // on the title they lead back to the title.
    EXPECT_EQ(state_after, SCREEN_STAGE_LIST);
    EXPECT_TRUE(stage_list_view.problems.empty());
}

TEST(NewGameReset, KeepsTheDeviceAndTheFaderAndSpawnsTheCat) {
    ScopedTestSeam seam_guard;
    // The values set here differ from what a reset gives, so each check below can tell a field
    // that was kept from one that was set anew.
    joystick_mode = 1;
    fade_alpha = 0.5f;
    fade_step = 0.01f;
    action_latch[2] = 1;
    camera.zoom = 1.7f;
    menu_selection = MENU_EXIT;
    stage_index = 1;
    game.action_cooldown[3] = 0.0f;

    new_game_reset();

    EXPECT_EQ(joystick_mode, 1);
    EXPECT_FLOAT_EQ(fade_alpha, 0.5f);
    EXPECT_FLOAT_EQ(fade_step, 0.01f);
    EXPECT_EQ(action_latch[2], 1);
    EXPECT_FLOAT_EQ(camera.zoom, 1.0f);
    EXPECT_EQ(menu_selection, MENU_TUTORIAL);
    EXPECT_EQ(stage_index, 0);
    EXPECT_EQ(screen_state, SCREEN_TITLE);
    // 600 at a rate of 4 comes to 150, which agrees with the step from which the best-run test
    // takes the actions to be ready.
    EXPECT_FLOAT_EQ(game.action_cooldown[3], 600.0f);
    EXPECT_FLOAT_EQ(game.action_cooldown_rate[3], 4.0f);
    // ASSERT, because the checks after it read slot 1 directly and would look at some other entity
    // if the cat had gone elsewhere.
    ASSERT_EQ(player_slot, 1);
    EXPECT_EQ(entities[1].kind, KIND_CAT);
    EXPECT_FLOAT_EQ(entities[1].x, 200);
    EXPECT_FLOAT_EQ(entities[1].y, 600);
}

}  // namespace
