/*
 * Checks pausing, fast-forward and the counts in the stage results by playing the main stage from
 * a scripted replay. seam.window_should_close() starts the next scripted frame and run_frame()
 * then plays it, so tests that step by hand must call the two in that order. Runs are compared
 * through snapshots, which works because each run starts from the same seed. The PauseRequest
 * tests do without a stage and set the platform state directly for pause_requested(), which
 * compares it with what it saw on its previous call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/key_bindings.h"
#include "shell/replay.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/frame_time.h"
#include "shell/pause.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/stage_results.h"
#include "stage/stage_loading.h"
#include "support/pool.h"
#include "support/random_draws.h"
#include "support/source_assets.h"
#include "support/test_seam.h"

namespace {

constexpr float ONE_STEP = 1.0f / 60.0f;

uint64_t bit(const char *name) { return uint64_t{1} << replay_input_bit(name); }

// What a run of the stage has come to: the random source, the clocks, the
// meter and where every live entity is.
struct Snapshot {
    RngState rng;
    float pulse;
    float food;
    int32_t people;
    std::vector<float> places;

    // Floats are compared exactly: the same seed and the same steps must give the same values, and
    // a tolerance would hide a small drift.
    bool operator==(const Snapshot &o) const {
        return same_rng(rng, o.rng) && pulse == o.pulse && food == o.food && people == o.people && places == o.places;
    }
};

Snapshot snapshot() {
    Snapshot s{rng_state, pulse_angle, game.food, game.people_count, {}};
    for (const Entity &e : entities) {
        if (!e.active) continue;
        // Three numbers for each live entity, in pool order, so an extra or missing entity makes
        // the lists differ as well.
        s.places.push_back(e.x);
        s.places.push_back(e.y);
        s.places.push_back(static_cast<float>(e.state));
    }
    return s;
}

// The main stage, loaded from the shipped map and played frame by frame from
// a scripted replay, without drawing.
class PausedStage : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    Replay script;

    void SetUp() override {
        map_images[1] = LoadImage(shipped_map_path(1).c_str());
        // A picture that cannot be read ends SetUp here, and the test body is not run.
        ASSERT_GT(map_images[1].width, 0) << "cannot read " << shipped_map_path(1);
        drawing_enabled = false;
        start_stage(5);
    }

    static void start_stage(uint64_t seed) {
        // Seeded before the stage is built, so that random draws made while loading repeat from
        // run to run.
        seed_rng_with(seed);
        new_game_reset();
        stage_index = 1;
        reset_stage(1);
        screen_state = SCREEN_PLAYING;
        // Both stepping values are put back so that a second run in the same test starts just like
        // the first.
        step_scale = 1.0f;
        step_carry = 0.0f;
    }

    void add_frames(int count, float frame_time, uint64_t held = 0) {
        script.frames.insert(script.frames.end(), static_cast<size_t>(count), ReplayFrame{frame_time, held});
    }
    // Plays the script from its start; the cat walks right all the while.
    void play_script() {
        install_replay_seam(&script);
        while (!replay_finished()) {
            // Starting a frame can also report the end of the script; run_frame() is then skipped,
            // so nothing runs beyond it.
            if (!seam.window_should_close()) run_frame();
        }
    }
};

TEST_F(PausedStage, PauseFreezesTheGameAndResumesWithoutCatchingUp) {
    add_frames(120, ONE_STEP, bit("RIGHT"));
    play_script();
    const Snapshot before = snapshot();

    // Paused for 20 frames that each measured three seconds, as a stopped
    // process would; the last one presses P again.
    script.frames.clear();
    add_frames(1, ONE_STEP, bit("P"));
    add_frames(20, 3.0f);
    add_frames(1, 3.0f, bit("P"));
    add_frames(1, 3.0f);
    install_replay_seam(&script);
    seam.window_should_close();
    ASSERT_TRUE(pause_requested());
    run_pause();
    EXPECT_TRUE(before == snapshot()) << "nothing moved while paused";
    // The first P, 20 idle frames and the second P make 22. The 23rd frame is left for the check
    // below.
    EXPECT_EQ(replay_frames_started(), 22);
    EXPECT_FALSE(platform.sounds_paused);

    seam.window_should_close();
    run_frame();
    // At 60 steps a second, three seconds would have been 180 steps.
    EXPECT_EQ(step_count, 1) << "the frame after the pause runs one step, not the three seconds it measured";
}

// Whether the sounds were held, for every frame drawn.
std::vector<bool> sounds_held_per_frame;

TEST_F(PausedStage, SoundsHoldForEveryPausedFrame) {
    sounds_held_per_frame.clear();
    add_frames(3, ONE_STEP);
    add_frames(1, ONE_STEP, bit("P"));
    install_replay_seam(&script);
    seam.frame_drawn = [] { sounds_held_per_frame.push_back(platform.sounds_paused); };
    run_pause();
    // Three idle frames and the one with P: the frame that ends the pause is still drawn with the
    // sounds held.
    EXPECT_EQ(sounds_held_per_frame, std::vector<bool>(4, true));
    EXPECT_FALSE(platform.sounds_paused) << "they go on after the pause";
}

TEST_F(PausedStage, FastForwardMatchesThreeTimesAsManySteps) {
    // 400 frames of three steps each make 1200 steps, as many as the 1200 plain frames of the
    // second run.
    add_frames(400, ONE_STEP, bit("RIGHT") | bit("TAB"));
    play_script();
    const Snapshot fast = snapshot();

    start_stage(5);
    script.frames.clear();
    add_frames(1200, ONE_STEP, bit("RIGHT"));
    play_script();
    EXPECT_TRUE(fast == snapshot());
}

TEST_F(PausedStage, ResultsCountGameTimeAndTheCatsDrops) {
    // Holding every action fires each as soon as its cooldown of 150 steps
    // has run out: once in 200 steps.
    add_frames(100, ONE_STEP, bit("Z") | bit("X") | bit("C"));
    add_frames(1, ONE_STEP, bit("P"));
    add_frames(30, ONE_STEP);
    add_frames(1, ONE_STEP, bit("P"));
    add_frames(99, ONE_STEP, bit("Z") | bit("X") | bit("C"));
    install_replay_seam(&script);
    // Frame 101 runs its step before the pause begins, and run_pause() then uses up the 30 idle
    // frames and the second P. That leaves 100 + 1 + 99 = 200 steps.
    while (!replay_finished()) {
        if (seam.window_should_close()) break;
        run_frame();
        if (pause_requested()) run_pause();
    }
    EXPECT_EQ(stage_results.steps, 200) << "paused frames are no game time";
    EXPECT_EQ(stage_results.drops_used, 2);
    EXPECT_EQ(stage_results.bombs_used, 1);

    // The counts add up over a stage, so they are cleared before the second measurement: 50 frames
    // of three steps each give 150.
    stage_results = StageResults{};
    script.frames.clear();
    add_frames(50, ONE_STEP, bit("TAB"));
    play_script();
    EXPECT_EQ(stage_results.steps, 150) << "fast-forward runs game time three times as fast";
}

TEST_F(PausedStage, FastForwardOnlyRunsInAStage) {
    struct Case {
        const char *name;
        int32_t screen;
        uint64_t held;
        int32_t steps;
    };
    const Case cases[] = {
        {"Tab in a stage", SCREEN_PLAYING, bit("TAB"), 3},
        {"left shoulder", SCREEN_PLAYING, bit("PAD_LEFT_TRIGGER_1"), 3},
        {"right shoulder", SCREEN_PLAYING, bit("PAD_RIGHT_TRIGGER_1"), 3},
        {"nothing held", SCREEN_PLAYING, 0, 1},
        {"Tab on the title", SCREEN_TITLE, bit("TAB"), 1},
        {"Tab on the summary", SCREEN_SUMMARY, bit("TAB"), 1},
    };
    for (const Case &c : cases) {
        script.frames.assign(1, ReplayFrame{ONE_STEP, c.held});
        install_replay_seam(&script);
        // Starts the case's single frame, so that its held inputs are in place when the steps are
        // asked for.
        seam.window_should_close();
        screen_state = c.screen;
        EXPECT_EQ(steps_per_step(), c.steps) << c.name;
        EXPECT_EQ(fast_forward_on, c.steps == 3) << c.name;
    }
}

TEST(PauseRequest, PauseKeyStartAndLostFocusPause) {
    ScopedTestSeam test_seam;
    key_bindings = default_key_bindings();
    platform.focused = true;
    // Takes the present focus as the starting point, so that only a later loss counts as a change.
    watch_focus();
    EXPECT_FALSE(pause_requested());

    platform.keys_pressed = {KEY_P};
    EXPECT_TRUE(pause_requested());
    platform.keys_pressed.clear();

    // Buttons are given as held, not as pressed, so pause_requested() finds the press by comparing
    // with its last call. Asking twice in one frame would use up the press.
    platform.buttons_down = {GAMEPAD_BUTTON_MIDDLE_RIGHT};
    EXPECT_TRUE(pause_requested()) << "Start pressed";
    EXPECT_FALSE(pause_requested()) << "Start still held is not a new press";
    platform.buttons_down.clear();
    EXPECT_FALSE(pause_requested());

    platform.focused = false;
    EXPECT_TRUE(pause_requested()) << "focus lost";
    EXPECT_FALSE(pause_requested()) << "still without focus: the change counts, not the state";
    platform.focused = true;
    EXPECT_FALSE(pause_requested());
    platform.focused = false;
    EXPECT_TRUE(pause_requested()) << "lost again";

    platform.focused = false;
    watch_focus();
    EXPECT_FALSE(pause_requested()) << "a stage that starts without focus is not paused for it";
}

TEST(PauseRequest, TheReboundPauseKeyPausesInsteadOfP) {
    ScopedTestSeam test_seam;
    // Rebinding has to replace the old key, not add a second one, so P is tried first and must do
    // nothing.
    ASSERT_TRUE(bind_key(key_bindings, BIND_PAUSE, KEY_Q));
    watch_focus();
    platform.keys_pressed = {KEY_P};
    EXPECT_FALSE(pause_requested());
    platform.keys_pressed = {KEY_Q};
    EXPECT_TRUE(pause_requested());
}

TEST(PauseReplay, LostFocusIsRecordedAndReplayed) {
    Replay replay;
    // The input marks missing focus, so a frame with no bits set counts as focused.
    replay.frames = {{ONE_STEP, 0}, {ONE_STEP, bit(UNFOCUSED_INPUT)}};
    std::string error;
    Replay back;
    ASSERT_TRUE(parse_replay(format_replay(replay), &back, &error)) << error;
    install_replay_seam(&back);
    seam.window_should_close();
    EXPECT_TRUE(seam.window_focused());
    seam.window_should_close();
    EXPECT_FALSE(seam.window_focused());
}

}  // namespace
