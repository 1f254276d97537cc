/*
 * Checks the cat's four actions, meow, attract, repel and bomb, by the sounds, dropped entities
 * and cooldowns they leave behind. Tests either hold keys on the scripted platform and call
 * update_cat, or set one hold field on the cat and run cat_actions followed by tick_cooldowns. The
 * fixture gives each test a cat on a played stage with cooldowns and latches at zero, so the first
 * press can fire at once.
 */
#include <vector>

#include "player/actions.h"
#include "player/cat.h"
#include "shell/screen_state.h"
#include "shell/sound.h"
#include "sim/game_record.h"
#include "support/city_fixture.h"
#include "support/random_draws.h"

namespace {

constexpr float CAT_X = 1000.0f;
constexpr float CAT_Y = 1000.0f;

class CatActions : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        screen_state = SCREEN_PLAYING;
        joystick_mode = 0;
        for (int i = 0; i < 4; ++i) {
            game.action_cooldown[i] = 0.0f;
            // With the 600 an action sets when it fires, a rate of 4 per step gives a wait of 150
            // steps.
            game.action_cooldown_rate[i] = 4.0f;
            action_latch[i] = 0;
        }
        place_cat(CAT_X, CAT_Y);
        // The fractions tell whole-pixel drops from exact ones: at x the attractor lands on 1000,
        // the bomb on 1000.75.
        move_entity(entities[player_slot], CAT_X + 0.75f, CAT_Y + 0.5f);
    }

    static int32_t find_kind_state(int32_t kind, int32_t state) {
        // Returns the lowest matching slot, or -1 when no active entity matches.
        for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
            if (entities[i].active && entities[i].kind == kind && entities[i].state == state) return i;
        }
        return -1;
    }

    // One fixed step's worth of the action step and the cooldown tick.
    static void step_with_hold(int32_t Entity::*hold, int32_t held) {
        entities[player_slot].*hold = held;
        cat_actions();
        // Ticking comes after the action, so a cooldown set to 600 in this step already stands at
        // 596 when the step ends.
        tick_cooldowns();
    }
};

TEST_F(CatActions, FourKeysInOneStepFireInOrderMeowAttractRepelBomb) {
    platform.keys_down = {KEY_Z, KEY_X, KEY_C, KEY_V};
    update_cat();
    EXPECT_EQ(platform.sounds_played, (std::vector<int>{SFX_MEOW, SFX_ATTRACT, SFX_REPEL, SFX_BOMB_DROP}));
    // Still the full 600, as update_cat is called here without tick_cooldowns.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.action_cooldown[i], 600.0f) << i;

    const int32_t attractor = find_kind_state(KIND_DROP, STATE_ATTRACTOR);
    const int32_t repulser = find_kind_state(KIND_DROP, STATE_REPULSER);
    const int32_t bomb = find_kind_state(KIND_EFFECT, STATE_BOMB_WAIT);
    ASSERT_NE(attractor, -1);
    ASSERT_NE(repulser, -1);
    ASSERT_NE(bomb, -1);
    EXPECT_LT(attractor, repulser) << "dropped in that order";
    EXPECT_LT(repulser, bomb);
    // Drops go one pixel below the cat, the attractor and repulser at whole pixels.
    EXPECT_EQ(entities[attractor].x, CAT_X);
    EXPECT_EQ(entities[attractor].y, CAT_Y + 1.0f);
    EXPECT_EQ(entities[repulser].y, CAT_Y + 1.0f);
    EXPECT_EQ(entities[bomb].x, CAT_X + 0.75f);
    EXPECT_EQ(entities[bomb].y, CAT_Y + 1.5f);
}

TEST_F(CatActions, MeowPlaysTheCatsAnimationAtARandomPitch) {
    seed_rng_with(5);
    // Peeked before the step and without moving the source, so it matches only while the pitch is
    // the first draw the step makes. A draw of 150 would give 0.85.
    const float pitch = static_cast<float>(peek_random_below(300)) / 1000.0f + 0.7f;
    step_with_hold(&Entity::hold_meow, 1);
    EXPECT_EQ(entities[player_slot].anim, ANIM_CAT_MEOW);
    EXPECT_EQ(entities[player_slot].anim_loops, 0);
    EXPECT_FLOAT_EQ(platform.pitch[SFX_MEOW], pitch);
    EXPECT_GE(platform.pitch[SFX_MEOW], 0.7f);
    EXPECT_LT(platform.pitch[SFX_MEOW], 1.0f);
}

TEST_F(CatActions, HoldingAKeyRepeatsItsActionEveryHundredAndFiftySteps) {
    struct Case {
        int32_t Entity::*hold;
        int sound;
    };
    const Case cases[] = {{&Entity::hold_meow, SFX_MEOW}, {&Entity::hold_attract, SFX_ATTRACT},
                          {&Entity::hold_repel, SFX_REPEL}, {&Entity::hold_bomb, SFX_BOMB_DROP}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sound);
        std::vector<int> fired;
        for (int step = 0; step < 600; ++step) {
            platform.clear_sounds();
            step_with_hold(c.hold, 1);
            if (!platform.sounds_played.empty()) fired.push_back(step);
        }
        // Fired at step 0, the cooldown reaches zero in the tick of step 149, so step 150 fires
        // again; the next would be step 600, just past the loop.
        EXPECT_EQ(fired, (std::vector<int>{0, 150, 300, 450}));
        // Lets go of this action so that its sounds are not counted in the next case.
        step_with_hold(c.hold, 0);
    }
}

TEST_F(CatActions, TapDuringTheCooldownIsNotQueued) {
    step_with_hold(&Entity::hold_bomb, 1);
    step_with_hold(&Entity::hold_bomb, 0);
    int fired_at = -1;
    for (int step = 2; step < 400 && fired_at < 0; ++step) {
        // At step 100 the cooldown still stands at 200. A remembered tap would fire at step 150,
        // well before the second press at 200.
        platform.clear_sounds();
        // Tapped once at step 100, then only from step 200 on.
        const bool tap = step == 100 || step >= 200;
        step_with_hold(&Entity::hold_bomb, tap ? 1 : 0);
        if (!platform.sounds_played.empty()) fired_at = step;
    }
    EXPECT_EQ(fired_at, 200);
}

TEST_F(CatActions, CooldownsTickDownToZero) {
    // A step larger than what is left stops at zero, as 2 minus 4 does, and a value already below
    // zero stays as it is.
    const struct {
        float start, rate, after;
    } cases[] = {{600.0f, 4.0f, 596.0f}, {2.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 0.0f}, {0.0f, 4.0f, 0.0f},
                 {-3.0f, 4.0f, -3.0f}};
    for (const auto &c : cases) {
        for (int i = 0; i < 4; ++i) {
            game.action_cooldown[i] = c.start;
            game.action_cooldown_rate[i] = c.rate;
        }
        tick_cooldowns();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(game.action_cooldown[i], c.after) << c.start << " action " << i;
    }
}

TEST_F(CatActions, ActionsWaitForThePlayedStage) {
    screen_state = SCREEN_TITLE;
    platform.keys_down = {KEY_V};
    update_cat();
    EXPECT_TRUE(platform.sounds_played.empty());
    // The bomb key is still held, yet on the summary screen it gives a single meow and no bomb
    // sound.
    screen_state = SCREEN_SUMMARY;
    update_cat();
    EXPECT_EQ(platform.sounds_played, (std::vector<int>{SFX_MEOW}));
}

}  // namespace
