/*
 * Puts cops, thugs and townspeople at exact distances and checks who hits whom, who is fed to the
 * pumpkin, and how walkers fade in, recover from being turned or stop following. Some tests call
 * walker_attack, update_walker, fling_body or feed_pumpkin directly to isolate one rule; others
 * run update_entities to see walkers together with their victims, animations and icons. A victim
 * changes kind or state in place, so the tests go on reading the same slot. Random results are
 * predicted by drawing from the generator first and then rewinding it.
 */
#include <vector>

#include "shell/sound.h"
#include "sim/drops.h"
#include "sim/game_record.h"
#include "sim/stage_results.h"
#include "sim/update.h"
#include "sim/walkers.h"
#include "support/city_fixture.h"
#include "world/grid.h"

namespace {

class Walkers : public CityTest {};

TEST_F(Walkers, ThugHitsAPersonWithinThirtyOneWholePixels) {
    struct Case {
        float thug_x, person_x;
        bool hit;
    };
    // Each position is truncated before the two are subtracted. The fourth row tells this apart
    // from truncating the distance: 132 - 100.9 = 31.1 would be cut to 31 and hit, while 132 - 100
    // = 32 misses.
    const Case cases[] = {
        {100.0f, 131.0f, true},
        {100.0f, 132.0f, false},
        {100.0f, 131.9f, true},    // 131 after truncation
        {100.9f, 132.0f, false},   // 100 and 132
        {100.0f, 69.0f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.thug_x << " -> " << c.person_x);
        clear_pool();
        // Far from both walkers, so that the cat plays no part in the attack.
        place_cat(2000.0f, 2000.0f);
        const int32_t thug = walker(KIND_THUG, STATE_THUG_WALK, c.thug_x, 500.0f, HEADING_RIGHT);
        entities[thug].vx = 0.0f;
        const int32_t person = walker(KIND_PERSON, STATE_WALK, c.person_x, 500.0f, HEADING_LEFT);
        platform.clear_sounds();
        walker_attack(thug);
        EXPECT_EQ(entities[person].kind, c.hit ? KIND_REMAINS : KIND_PERSON);
        EXPECT_EQ(entities[person].state, c.hit ? STATE_FLUNG : STATE_WALK);
        EXPECT_EQ(entities[thug].anim, c.hit ? ANIM_WALKER_HIT : ANIM_WALKER_WALK);
        EXPECT_EQ(platform.sounds_played.size(), c.hit ? 1u : 0u);
    }
}

TEST_F(Walkers, ThugHitsOneVictimPerStepAndRestsWhileItsHitPlays) {
    place_cat(0.0f, 0.0f);
    const int32_t thug = walker(KIND_THUG, STATE_THUG_WALK, 500.0f, 500.0f, HEADING_RIGHT);
    const int32_t first = walker(KIND_PERSON, STATE_IDLE, 510.0f, 500.0f, HEADING_LEFT);
    const int32_t second = walker(KIND_PERSON, STATE_IDLE, 490.0f, 500.0f, HEADING_LEFT);
    // Both people stand 10 pixels from the thug, one on each side, so slot order has to decide who
    // is hit first.
    ASSERT_LT(first, second);

    update_entities();
    EXPECT_EQ(entities[first].state, STATE_FLUNG) << "the lower slot is hit";
    EXPECT_EQ(entities[second].kind, KIND_PERSON);
    EXPECT_EQ(entities[thug].frame_col, 23);
    const float x = entities[thug].x;

    for (int step = 0; step < 5; ++step) update_entities();
    EXPECT_EQ(entities[second].kind, KIND_PERSON) << "no hit while the hit animation plays";
    EXPECT_EQ(entities[thug].x, x) << "no move while the hit animation plays";

    clear_anim(thug);   // the hit has ended
    update_entities();
    EXPECT_EQ(entities[second].state, STATE_FLUNG);
}

TEST_F(Walkers, GuardingCopStandsStillAndHitsAThugInReach) {
    place_cat(0.0f, 0.0f);
    const int32_t cop = walker(KIND_COP, STATE_GUARD, 500.0f, 500.0f, HEADING_RIGHT);
    // Nearer than the thug placed below at 20 pixels, so it is the kind and not the distance that
    // spares this person.
    const int32_t person = walker(KIND_PERSON, STATE_IDLE, 505.0f, 500.0f, HEADING_LEFT);
    update_entities();
    EXPECT_EQ(entities[cop].x, 500.0f);
    EXPECT_EQ(entities[cop].frame_col, 31);
    EXPECT_EQ(entities[person].kind, KIND_PERSON) << "cops leave people alone";

    const int32_t thug = walker(KIND_THUG, STATE_IDLE, 520.0f, 500.0f, HEADING_LEFT);
    // Hitting the thug recorded here must also set the field back to -1, or it would go on naming
    // a slot that now holds a flung body.
    game.tutorial_thug = thug;
    update_entities();
    EXPECT_EQ(entities[thug].state, STATE_FLUNG);
    EXPECT_EQ(game.tutorial_thug, -1);
    EXPECT_EQ(entities[cop].x, 500.0f);
}

TEST_F(Walkers, PumpkinMouth) {
    struct Case {
        int32_t kind, state;
        float dx, dy;
        bool fed;
    };
    // The pumpkin takes walkers less than 100 pixels to the side and less than 20 above or below:
    // offsets of 99 and 19 feed it, 100 or 20 do not.
    const Case cases[] = {
        {KIND_PERSON, STATE_WALK, -99.0f, 19.0f, true},  {KIND_PERSON, STATE_WALK, 99.0f, -19.0f, true},
        {KIND_PERSON, STATE_WALK, -100.0f, 0.0f, false}, {KIND_PERSON, STATE_WALK, 0.0f, 20.0f, false},
        {KIND_COP, STATE_FOLLOW, 50.0f, 5.0f, true},     {KIND_THUG, STATE_THUG_WALK, -50.0f, -5.0f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.dx << ", " << c.dy);
        clear_pool();
        place_cat(1000.0f, 1000.0f);
        game.pumpkin_slot = place_entity(KIND_PUMPKIN, STATE_PUMPKIN, 1000.0f, 1200.0f);
        game.smile_slot = place_entity(KIND_PUMPKIN, STATE_SMILE, 1000.0f, 1201.0f);
        game.food = 3.0f;
        stage_results.fed = 7;
        const int32_t w = walker(c.kind, c.state, 1000.0f + c.dx, 1200.0f + c.dy, HEADING_UP);
        // Keeps the walker on the spot under test, so that its own movement cannot carry it across
        // the mouth's edge during the step.
        entities[w].vy = 0.0f;
        // Long enough that the call cannot run out in this step; a following cop whose timer
        // reaches zero may go on guard instead.
        entities[w].lure_timer = 10;
        platform.clear_sounds();
        // Steps the walker alone. update_entities also counts shake timers down, and the smile's
        // has to read its full 60 below.
        update_walker(w);
        EXPECT_EQ(entities[w].state == STATE_FED, c.fed);
        EXPECT_EQ(game.food, c.fed ? 4.0f : 3.0f);
        EXPECT_EQ(stage_results.fed, c.fed ? 8 : 7) << "the summary's PEOPLE FED";
        EXPECT_EQ(entities[game.smile_slot].shake_timer, c.fed ? 60 : 0);
        EXPECT_EQ(platform.sounds_played.size(), c.fed ? 1u : 0u);
        if (c.fed) {
            EXPECT_EQ(entities[w].kind, c.kind) << "still counted as its kind";
            // The drift is a draw from 0 to 99, divided by 100, minus 1, which gives -1.00 to
            // -0.01 and so can never be zero or point right.
            EXPECT_LT(entities[w].vx, 0.0f) << "fed walkers drift left";
            EXPECT_GE(entities[w].vx, -1.0f);
        }
    }
}

TEST_F(Walkers, FedWalkerFloatsAwayWithItsIcon) {
    place_cat(0.0f, 0.0f);
    game.pumpkin_slot = place_entity(KIND_PUMPKIN, STATE_PUMPKIN, 600.0f, 600.0f);
    const int32_t w = walker(KIND_PERSON, STATE_WALK, 620.0f, 600.0f, HEADING_UP);
    entities[w].vy = 0.0f;
    attach_emote(w, EMOTE_MEOW);
    const int32_t icon = first_attached(w);
    update_entities();
    // The rest counts steps from the feeding, so it means nothing unless the walker was fed on
    // this first step.
    ASSERT_EQ(entities[w].state, STATE_FED);
    for (int step = 2; step <= 100; ++step) update_entities();
    EXPECT_TRUE(entities[icon].active);
    EXPECT_EQ(entities[icon].x, entities[w].x);
    EXPECT_EQ(entities[icon].y, entities[w].y + 1.0f);
    EXPECT_LT(entities[w].x, 620.0f);
    EXPECT_GT(entities[w].z, 90.0f);
    int step = 100;
    while (entities[w].active && step < 400) {
        update_entities();
        ++step;
    }
    EXPECT_EQ(step, 1 + 201) << "fed on step 1, then 201 steps of rising";
    // The icon outlives its walker: freeing the walker only orphans it, and its own fade takes
    // further steps.
    EXPECT_EQ(entities[icon].state, STATE_ORPHANED);
}

// Replays depend on every random draw coming in the same order.
TEST_F(Walkers, FlingAndFeedDrawInTheirOrder) {
    place_cat(0.0f, 0.0f);
    const int32_t body = walker(KIND_PERSON, STATE_WALK, 300.0f, 300.0f, HEADING_LEFT);
    // Saved after the walker is made, so that draws used in making it do not count. The test draws
    // the expected values in order, rewinds, and lets fling_body draw the same numbers again.
    RngState start = rng_state;
    const int32_t throw_x = random_below(80000);
    const int32_t lift = random_below(10000);
    const int32_t turn = random_below(800);
    rng_state = start;
    fling_body(body);
    EXPECT_EQ(entities[body].vx, static_cast<float>(throw_x) / 10000.0f - 4.0f);
    EXPECT_EQ(entities[body].vz, static_cast<float>(lift) / 10000.0f + 5.0f);
    // Worked out in double and narrowed at the end, unlike the two float sums above. The
    // comparison is exact, so a change of precision in the formula can fail the test.
    EXPECT_EQ(entities[body].spin, static_cast<float>(turn / 100.0 - 4.0));

    const int32_t fed = walker(KIND_PERSON, STATE_WALK, 300.0f, 300.0f, HEADING_LEFT);
    start = rng_state;
    const int32_t facing = random_below(100);
    const int32_t drift = random_below(100);
    const int32_t gulp = random_below(3);
    // flip_x keeps only the lowest bit of its draw. If both draws had the same parity, that check
    // would pass even with their order swapped.
    ASSERT_NE(facing & 1, drift & 1) << "the seed must tell the two draws apart";
    rng_state = start;
    platform.clear_sounds();
    feed_pumpkin(fed);
    EXPECT_EQ(entities[fed].flip_x, facing & 1);
    EXPECT_EQ(entities[fed].vx, static_cast<float>(drift / 100.0 - 1.0));
    EXPECT_EQ(platform.sounds_played, (std::vector<int>{SFX_HIT_FIRST + gulp}));
}

TEST_F(Walkers, CallWearsOffOnlyOutsideEveryZone) {
    // A remembered tile of -1 means no zone. On a crossing the timer still runs out, but the cop
    // keeps following.
    for (int32_t nav_tile : {-1, static_cast<int32_t>(TILE_CROSS)}) {
        SCOPED_TRACE(nav_tile);
        clear_pool();
        const int32_t cop = walker(KIND_COP, STATE_FOLLOW, 1800.0f, 1800.0f, HEADING_RIGHT);
        entities[cop].lure_timer = 1;
        entities[cop].nav_tile = nav_tile;
        grid.map_w = 0;   // nowhere to steer, so the memory is what the test set
        update_walker(cop);
        EXPECT_EQ(entities[cop].lure_timer, 0);
        // The cop still walks its 2 pixels on the step that ends the call.
        EXPECT_EQ(entities[cop].x, 1802.0f);
        EXPECT_EQ(entities[cop].state, nav_tile == -1 ? STATE_GUARD : STATE_FOLLOW);
    }
}

TEST_F(Walkers, TurnedWalkerStandsStartledThenResumesByKind) {
    const struct {
        int32_t kind, resumed;
    } cases[] = {{KIND_PERSON, STATE_WALK}, {KIND_COP, STATE_FOLLOW}, {KIND_THUG, STATE_THUG_WALK}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const int32_t w = walker(c.kind, STATE_TURNED, 700.0f, 700.0f, HEADING_LEFT);
        entities[w].stun_timer = 120;
        entities[w].anim = ANIM_PERSON_WALK;
        int standing = 0;
        // The walker stands until its timer drops below zero: 120 steps bring it to 0 and one more
        // to -1, which makes 121.
        while (entities[w].state == STATE_TURNED && standing < 500) {
            update_walker(w);
            ++standing;
            // Also checked on the step that changes the state, so a walker does not move until the
            // step after it recovers.
            EXPECT_EQ(entities[w].x, 700.0f);
        }
        EXPECT_EQ(standing, 121);
        EXPECT_EQ(entities[w].frame_col, 6);
        EXPECT_EQ(entities[w].anim, 0);
        EXPECT_EQ(entities[w].state, c.resumed);
        EXPECT_EQ(entities[w].stun_timer, -1);
        kill_entity(w);
    }
}

TEST_F(Walkers, PersonFadesInAndFacesItsHeading) {
    const int32_t w = walker(KIND_PERSON, STATE_WALK, 700.0f, 700.0f, HEADING_LEFT);
    entities[w].alpha = 0.0f;
    entities[w].lure_timer = 2;
    int steps = 0;
    while (entities[w].alpha < 1.0f && steps < 200) {
        update_walker(w);
        ++steps;
    }
    // Opacity rises by about 0.01 a step, so rounding may shift the end by one step.
    EXPECT_NEAR(steps, 100, 1);
    // Starts at 2 and must stop at 0 instead of running negative over the remaining steps.
    EXPECT_EQ(entities[w].lure_timer, 0);
    EXPECT_EQ(entities[w].flip_x, 1);
    EXPECT_EQ(entities[w].anim, ANIM_PERSON_WALK);
    // Uses the counted steps, not 100, so the tolerance above does not matter here. The person
    // walks at full speed, 2 pixels a step, even while still fading in.
    EXPECT_EQ(entities[w].x, 700.0f - 2.0f * steps);
}

}  // namespace
