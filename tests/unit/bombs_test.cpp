/*
 * Steps bombs and rocks through a small entity pool and checks each stage of a bomb's life:
 * waiting for a crowd, primed, on its fuse, then the blast that flings people and breaks rocks.
 * The fixture empties the pool and reseeds the random generator before each test, since entities,
 * rings, fades and the generator are global state. Tests place entities, keep the returned slot
 * numbers, and either call one bomb function on a slot or run a whole step with update_entities.
 * Results are read back from the pool, the screen state and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "draw/world_draw.h"
#include "shell/screen_state.h"
#include "shell/sound.h"
#include "sim/animation.h"
#include "sim/bombs.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/update.h"
#include "support/pool.h"
#include "support/random_draws.h"
#include "support/test_seam.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

constexpr float BOMB_X = 1000.0f;
constexpr float BOMB_Y = 1000.0f;

class Bombs : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;

    // The crowd a bomb needs is pinned to 5 in row 0 of the stage table and grid.stage selects
    // that row, so the head counts below depend on this setup.
    void SetUp() override {
        clear_pool();
        stage_table[0].bomb_crowd = 5;
        grid.stage = 0;
        seed_rng_with(2024);
    }

    static int32_t place_bomb(int32_t state = STATE_BOMB_WAIT) { return place_entity(KIND_EFFECT, state, BOMB_X, BOMB_Y); }
    static int32_t place_person(float dx, float dy) { return place_entity(KIND_PERSON, STATE_IDLE, BOMB_X + dx, BOMB_Y + dy); }
    static int32_t place_rock(float x, float y) { return place_entity(KIND_ROCK, STATE_ROCK, x, y); }

    // Both kind and state are tested because people flung by a blast become KIND_REMAINS too, but
    // in STATE_FLUNG.
    static int count_debris() {
        int n = 0;
        for (const Entity &e : entities) n += e.active && e.kind == KIND_REMAINS && e.state == STATE_DEBRIS;
        return n;
    }
};

TEST_F(Bombs, WaitsForFivePeopleThenPrimesAndStartsAgainWhenTheCrowdThins) {
    const int32_t bomb = place_bomb();
    // These four stand 0, 40, 80 and 120 pixels from the bomb, all within the crowd distance.
    for (int i = 0; i < 4; ++i) place_person(40.0f * i, 0.0f);
    place_person(0.0f, 201.0f);   // just outside the crowd
    Entity &b = entities[bomb];

    EXPECT_EQ(random_draws_made([&] { update_rock_or_bomb(bomb); }), 0);
    EXPECT_EQ(b.state, STATE_BOMB_WAIT);
    EXPECT_EQ(b.people_near, 4);

    // Exactly 200 pixels away still counts, while the person at 201 does not, so the total becomes
    // 5 and not 6.
    const int32_t fifth = place_person(-200.0f, 0.0f);
    update_rock_or_bomb(bomb);
    EXPECT_EQ(b.state, STATE_BOMB_PRIMED);
    EXPECT_EQ(b.people_near, 5);

    // The update that primed the bomb left its timer at 0, so these 49 updates bring it to 49 with
    // the crowd still complete.
    for (int step = 1; step < 50; ++step) {
        EXPECT_EQ(random_draws_made([&] { update_rock_or_bomb(bomb); }), 1) << "one jitter draw per primed step";
        ASSERT_EQ(b.state, STATE_BOMB_PRIMED);
        EXPECT_EQ(b.state_timer, step);
        EXPECT_GE(b.rotation, -10.0f);
        EXPECT_LE(b.rotation, 9.9f);
    }
    // Removing one person here makes the next update primed step 50, where the count of 4 sends
    // the bomb back to waiting and straightens its rotation.
    kill_entity(static_cast<uint32_t>(fifth));
    update_rock_or_bomb(bomb);
    EXPECT_EQ(b.state, STATE_BOMB_WAIT) << "primed step 50 with only 4 people";
    EXPECT_EQ(b.rotation, 0.0f);

    place_person(0.0f, -199.0f);
    update_rock_or_bomb(bomb);
    EXPECT_EQ(b.state_timer, 0) << "the primed count starts again";
    ASSERT_EQ(b.state, STATE_BOMB_PRIMED);
    // Priming set the timer to 0 again, so the earlier 49 steps earn nothing and a full 91 are
    // needed from here.
    for (int step = 1; step <= 90; ++step) update_rock_or_bomb(bomb);
    EXPECT_EQ(b.state, STATE_BOMB_PRIMED) << "90 primed steps are not enough";
    update_rock_or_bomb(bomb);
    EXPECT_EQ(b.state, STATE_BOMB_FUSE) << "bursts on the 91st";
}

TEST_F(Bombs, FuseBlastsTwentyStepsAfterTheBurstAndKeepsItsJitter) {
    const int32_t bomb = place_bomb(STATE_BOMB_FUSE);
    // The fuse carries on the primed count: from 91, nineteen updates reach 110 and the twentieth
    // blasts. A test that wants a blast on the very next step therefore starts at 110.
    entities[bomb].state_timer = 91;
    entities[bomb].rotation = 7.5f;
    for (int step = 1; step < 20; ++step) {
        update_rock_or_bomb(bomb);
        ASSERT_TRUE(entities[bomb].active) << step;
        EXPECT_FLOAT_EQ(entities[bomb].rotation, 7.5f);
    }
    EXPECT_TRUE(platform.sounds_played.empty());
    update_rock_or_bomb(bomb);
    EXPECT_FALSE(entities[bomb].active);
    EXPECT_EQ(platform.sounds_played, (std::vector<int>{SFX_BLAST, SFX_BLAST_LAYER}));
}

TEST_F(Bombs, BurstSendsSixteenRingsInFourWaves) {
    const int32_t bomb = place_bomb();
    bomb_burst(bomb);
    // A multiset ignores the order of the ring slots but still notices a duplicate or a
    // seventeenth ring, which a plain set would hide.
    std::multiset<std::tuple<int, float>> waves;
    for (const Ring &r : rings) {
        if (!r.active) continue;
        EXPECT_FLOAT_EQ(r.x, BOMB_X);
        EXPECT_FLOAT_EQ(r.y, BOMB_Y);
        EXPECT_FLOAT_EQ(r.alpha_step, -0.03f);
        waves.insert({r.delay, r.grow});
    }
    std::multiset<std::tuple<int, float>> expected;
    for (int delay : {0, 10, 20, 30}) {
        for (float grow : {14.0f, 13.0f, 12.0f, 11.0f}) expected.insert({delay, grow});
    }
    EXPECT_EQ(waves, expected);
}

TEST_F(Bombs, BlastShakesFlashesAndSounds) {
    const int32_t bomb = place_bomb();
    bomb_blast(bomb);
    EXPECT_EQ(screen_shake, 180);
    EXPECT_FLOAT_EQ(fade_alpha, 1.0f);
    // A full white flash losing 0.05 at a time takes 20 reductions to fade out.
    EXPECT_FLOAT_EQ(fade_step, -0.05f);
    EXPECT_EQ(fade_colour.r, 255);
    EXPECT_EQ(fade_colour.g, 255);
    EXPECT_EQ(fade_colour.b, 255);
    EXPECT_EQ(platform.sounds_played, (std::vector<int>{SFX_BLAST, SFX_BLAST_LAYER}));
}

// Offsets are measured from BOMB_X and BOMB_Y, not from the slightly shifted bomb in the test that
// uses them.
struct ReachCase {
    int32_t kind;
    float dx, dy;
    bool flung;
};

TEST_F(Bombs, BlastFlingsPeopleAndThugsWithin149WholePixels) {
    // The fractions show that positions are cut to whole pixels before measuring. A person at 1150
    // is only 149.3 from 1000.7, yet counts as 1150 - 1000 = 150 and is spared.
    const int32_t bomb = place_entity(KIND_EFFECT, STATE_BOMB_FUSE, BOMB_X + 0.7f, BOMB_Y + 0.2f);
    const ReachCase cases[] = {
        {KIND_PERSON, 149.9f, 0.0f, true},     // 1149 - 1000 = 149
        {KIND_PERSON, 150.0f, 0.0f, false},
        {KIND_PERSON, 0.0f, -149.0f, true},
        {KIND_PERSON, 106.0f, 106.0f, true},   // 149.9 truncated
        {KIND_PERSON, 107.0f, 106.0f, false},  // 150.6
        {KIND_THUG, -149.0f, 0.0f, true},
        {KIND_THUG, -151.0f, 0.0f, false},
        {KIND_COP, 10.0f, 0.0f, false},
        {KIND_PROP, 5.0f, 5.0f, false},
    };
    std::vector<int32_t> slots;
    // Everyone is placed before the single blast, and slots[i] stays paired with cases[i] for the
    // checks.
    for (const ReachCase &c : cases) slots.push_back(place_entity(c.kind, STATE_IDLE, BOMB_X + c.dx, BOMB_Y + c.dy));
    bomb_blast(bomb);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Entity &e = entities[slots[i]];
        const ReachCase &c = cases[i];
        if (c.flung) {
            EXPECT_EQ(e.state, STATE_FLUNG) << i;
            EXPECT_EQ(e.kind, KIND_REMAINS) << i;
        } else {
            EXPECT_EQ(e.state, STATE_IDLE) << i;
            EXPECT_EQ(e.kind, c.kind) << i;
        }
    }
}

TEST_F(Bombs, RockInReachBecomesElevenPiecesEachWithItsOwnThrow) {
    const int32_t bomb = place_bomb();
    const int32_t rock = place_rock(BOMB_X + 100.0f, BOMB_Y - 50.0f);
    const int32_t far_rock = place_rock(BOMB_X + 150.0f, BOMB_Y);
    // Eleven pieces take four draws each, 44 in all. The rock's own slot turns into remains, and
    // the rock exactly 150 pixels away is left whole.
    EXPECT_EQ(random_draws_made([&] { bomb_blast(bomb); }), 11 * 4);
    EXPECT_EQ(count_debris(), 11);
    EXPECT_EQ(entities[far_rock].kind, KIND_ROCK);
    EXPECT_EQ(entities[rock].kind, KIND_REMAINS);
    std::set<std::tuple<float, float, float, float>> throws;
    for (const Entity &e : entities) {
        if (!e.active || e.state != STATE_DEBRIS) continue;
        EXPECT_FLOAT_EQ(e.x, BOMB_X + 100.0f);
        EXPECT_FLOAT_EQ(e.y, BOMB_Y - 50.0f);
        EXPECT_FLOAT_EQ(e.scale, 2.0f);
        EXPECT_EQ(e.has_shadow, 0);
        throws.insert({e.vx, e.vy, e.vz, e.spin});
    }
    // Eleven distinct entries mean no two pieces share the same velocity and spin.
    EXPECT_EQ(throws.size(), 11u);
}

TEST_F(Bombs, ShatteredRockThrowStaysInItsRanges) {
    for (int i = 0; i < 500; ++i) {
        const int32_t rock = place_rock(300.0f, 400.0f);
        shatter_rock(rock);
        const Entity &e = entities[rock];
        ASSERT_EQ(e.state, STATE_DEBRIS);
        ASSERT_EQ(e.kind, KIND_REMAINS);
        EXPECT_GE(e.vx, -8.0f);
        EXPECT_LT(e.vx, 8.0f);
        EXPECT_GE(e.vy, -2.0f);
        EXPECT_LT(e.vy, 2.0f);
        EXPECT_GE(e.vz, 3.0f);
        EXPECT_LT(e.vz, 7.0f);
        EXPECT_GE(e.spin, -4.0f);
        EXPECT_LE(e.spin, 3.99f);
        // Freeing the slot each round keeps 500 shattered rocks from piling up in the pool.
        kill_entity(static_cast<uint32_t>(rock));
    }
}

TEST_F(Bombs, ShatterDrawsInOrderVxVyVzSpin) {
    const int32_t rock = place_rock(0.0f, 0.0f);
    // The expected draws are taken first, then the generator is rewound so shatter_rock receives
    // the same numbers. Swapping two draws inside it would change the results.
    const RngState start = rng_state;
    const float r1 = static_cast<float>(random_below(160000));
    const float r2 = static_cast<float>(random_below(40000));
    const float r3 = static_cast<float>(random_below(40000));
    const int32_t r4 = random_below(800);
    rng_state = start;
    shatter_rock(rock);
    // Comparisons are exact, so the arithmetic must match too. A draw of 40000 gives vx -4, and
    // the largest, 159999, gives 7.9999, just short of 8. Spin is worked out in double and then
    // narrowed to float.
    EXPECT_EQ(entities[rock].vx, -8.0f + r1 / 10000.0f);
    EXPECT_EQ(entities[rock].vy, -2.0f + r2 / 10000.0f);
    EXPECT_EQ(entities[rock].vz, r3 / 10000.0f + 3.0f);
    EXPECT_EQ(entities[rock].spin, static_cast<float>(r4 / 100.0 - 4.0));
}

TEST_F(Bombs, TwoBombsBlastInSlotOrderInOneStep) {
    const int32_t first = place_bomb(STATE_BOMB_FUSE);
    const int32_t second = place_entity(KIND_EFFECT, STATE_BOMB_FUSE, BOMB_X + 20.0f, BOMB_Y);
    // At 110 both fuses run out in the same update. The rock is 60 pixels from one bomb and 40
    // from the other, so both blasts reach it, and breaking it twice would push the debris count
    // past 11.
    entities[first].state_timer = 110;
    entities[second].state_timer = 110;
    place_rock(BOMB_X + 60.0f, BOMB_Y);
    const int32_t person = place_person(-30.0f, 0.0f);
    update_entities();
    EXPECT_FALSE(entities[first].active);
    EXPECT_FALSE(entities[second].active);
    EXPECT_EQ(count_debris(), 11) << "the second blast finds the rock already in pieces";
    EXPECT_EQ(entities[person].kind, KIND_REMAINS);
    EXPECT_EQ(platform.sounds_played,
              (std::vector<int>{SFX_BLAST, SFX_BLAST_LAYER, SFX_BLAST, SFX_BLAST_LAYER}));
}

TEST_F(Bombs, ShatteringTheTutorialRockClearsIt) {
    const int32_t tutorial = place_rock(800.0f, 1600.0f);
    const int32_t other = place_rock(2000.0f, 1600.0f);
    game.tutorial_rock = tutorial;
    // Another rock is broken first to show that only the recorded slot resets the field; -1 then
    // means there is no tutorial rock.
    shatter_rock(other);
    EXPECT_EQ(game.tutorial_rock, tutorial);
    shatter_rock(tutorial);
    EXPECT_EQ(game.tutorial_rock, -1);
}

TEST_F(Bombs, OutOfRangeSlotsDoNothing) {
    const RngState before = rng_state;
    // These are one below the first slot, one past the last, and far beyond. Each call must return
    // before drawing a random number, playing a sound or shaking the screen.
    for (int32_t slot : {-1, ENTITY_COUNT, 100000}) {
        update_rock_or_bomb(slot);
        bomb_burst(slot);
        bomb_blast(slot);
        shatter_rock(slot);
    }
    EXPECT_TRUE(same_rng(before, rng_state));
    EXPECT_TRUE(platform.sounds_played.empty());
    EXPECT_EQ(screen_shake, 0);
}

TEST_F(Bombs, RockTurnsBackWalkersHeadingStraightAtIt) {
    const int32_t rock = place_rock(BOMB_X, BOMB_Y);
    const int32_t towards = place_entity(KIND_COP, STATE_FOLLOW, BOMB_X - 60.0f, BOMB_Y);
    const int32_t away = place_entity(KIND_PERSON, STATE_WALK, BOMB_X + 60.0f, BOMB_Y);
    // Both walkers are 60 pixels from the rock and move right, so the left one is approaching and
    // has its velocity reversed, while the right one is leaving and keeps walking.
    entities[towards].vx = 2.0f;
    entities[away].vx = 2.0f;
    update_rock_or_bomb(rock);
    EXPECT_EQ(entities[towards].state, STATE_TURNED);
    EXPECT_FLOAT_EQ(entities[towards].vx, -2.0f);
    EXPECT_EQ(entities[away].state, STATE_WALK);
}

}  // namespace
