/*
 * Checks what meows, attractors, repulsers and rocks do to the walkers around them, and how the
 * icons and rings they give off behave. Each test places entities in the global pool at chosen
 * offsets, drives them with meow, repel, update_drop_or_emote or the whole update_entities, and
 * reads the entities and rings arrays back. Updating a single slot keeps the walkers' own steps
 * out of the result. Tables of cases clear the pool or kill their entity between rows, so that one
 * row's icons cannot answer for the next.
 */
#include <cmath>
#include <vector>

#include "sim/drops.h"
#include "sim/game_record.h"
#include "sim/update.h"
#include "support/city_fixture.h"
#include "support/colours.h"

namespace {

constexpr float CAT_X = 1000.0f;
constexpr float CAT_Y = 1000.0f;

class Drops : public CityTest {
protected:
    static int active_rings() {
        int n = 0;
        for (const Ring &r : rings) n += r.active ? 1 : 0;
        return n;
    }
};

TEST_F(Drops, CatsMeowLuresPeopleWithinReachWhoseLureHasRunOut) {
    struct Case {
        float dx, dy;
        int32_t lure_timer;
        bool lured;
        int32_t towards_cat;
    };
    // The reach ends just short of 400 pixels, and a lure_timer of even 1 keeps a person from
    // being lured again. The heading follows the longer axis: at (-10, 250) the person stands
    // below the cat and slightly left, and is sent up, not right.
    const Case cases[] = {
        {399.0f, 0.0f, 0, true, HEADING_LEFT},  {400.0f, 0.0f, 0, false, -1},
        {399.0f, 0.0f, 1, false, -1},           {0.0f, -300.0f, 0, true, HEADING_DOWN},
        {-10.0f, 250.0f, 0, true, HEADING_UP},
        // Whole pixels: 1399.9 is 399 away, 600.1 is 400 away.
        {399.9f, 0.0f, 0, true, HEADING_LEFT},  {-399.9f, 0.0f, 0, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " lure " << c.lure_timer);
        clear_pool();
        place_cat(CAT_X, CAT_Y);
        const int32_t person = walker(KIND_PERSON, STATE_WALK, CAT_X + c.dx, CAT_Y + c.dy, HEADING_UP);
        entities[person].lure_timer = c.lure_timer;
        meow(player_slot);
        // first_attached gives -1 when nothing hangs on the person, so the icon itself shows
        // whether the lure took hold.
        const int32_t icon = first_attached(person);
        EXPECT_EQ(icon != -1, c.lured);
        EXPECT_EQ(entities[person].lure_dir, c.lured ? c.towards_cat : -1);
        // A lure starts the timer at 750. A person who was not lured keeps the old value, so the
        // row with 1 still has 1.
        EXPECT_EQ(entities[person].lure_timer, c.lured ? 750 : c.lure_timer);
        if (icon != -1) {
            EXPECT_TRUE(same_colour(entities[icon].tint, Color{255, 197, 20, 255}));
            EXPECT_EQ(entities[icon].state, STATE_EMOTE_RISE);
            // The icon has not been updated yet, so this is its full hold, the same 180 steps that
            // EmoteHoldsThenFadesAway counts.
            EXPECT_EQ(entities[icon].state_timer, 180);
            EXPECT_EQ(entities[icon].z, 64.0f);
        }
    }
}

TEST_F(Drops, MeowCallsCops) {
    struct Case {
        const char *name;
        int32_t state;
        int32_t dir;
        float vx;
        int32_t state_after;
        int32_t dir_after;
        float vx_after;
    };
    // The cop stands 100 pixels right of the cat, so being called means heading left. Turning
    // round flips the sign of vx, 2 to -2, while a cop already facing the cat keeps its -2.
    const Case cases[] = {
        {"guarding, facing away: follows and turns round", STATE_GUARD, HEADING_RIGHT, 2.0f, STATE_FOLLOW,
         HEADING_LEFT, -2.0f},
        {"following, facing the cat: keeps walking", STATE_FOLLOW, HEADING_LEFT, -2.0f, STATE_FOLLOW, HEADING_LEFT,
         -2.0f},
        {"turned back: not called", STATE_TURNED, HEADING_RIGHT, 2.0f, STATE_TURNED, HEADING_RIGHT, 2.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clear_pool();
        place_cat(CAT_X, CAT_Y);
        const int32_t cop = walker(KIND_COP, c.state, CAT_X + 100.0f, CAT_Y, c.dir);
        entities[cop].vx = c.vx;
        entities[cop].lure_timer = 300;   // cops are called whatever is left of it
        meow(player_slot);
        const bool called = c.state != STATE_TURNED;
        EXPECT_EQ(entities[cop].state, c.state_after);
        EXPECT_EQ(entities[cop].dir, c.dir_after);
        EXPECT_EQ(entities[cop].vx, c.vx_after);
        EXPECT_EQ(entities[cop].vy, 0.0f);
        // -0.0f compares equal to 0.0f, so the check above would pass either way; only the sign
        // bit tells them apart.
        EXPECT_FALSE(std::signbit(entities[cop].vy)) << "a zero velocity is not negated";
        // A called cop gets 500 steps, where a lured person gets 750.
        EXPECT_EQ(entities[cop].lure_timer, called ? 500 : 300);
        EXPECT_EQ(entities[cop].lure_dir, called ? HEADING_LEFT : -1);
        EXPECT_EQ(count_icons_of(cop), called ? 1 : 0);
    }
}

TEST_F(Drops, AttractorPulsesEveryHundredAndEightySteps) {
    const int32_t attractor = spawn_attractor(2000, 2000);
    const int32_t person = walker(KIND_PERSON, STATE_IDLE, 2100.0f, 2000.0f, HEADING_LEFT);
    const int32_t cop = walker(KIND_COP, STATE_GUARD, 1900.0f, 2000.0f, HEADING_LEFT);
    std::vector<int> pulses;
    // Runs 541 updates, so both the pulse of the very first one and the pulse at step 540 fall
    // inside the loop.
    for (int step = 0; step <= 540; ++step) {
        // Needed for the count: a person with time left is not lured again, and since only the
        // attractor is updated here, a timer left at 750 would look like a pulse at every step.
        entities[person].lure_timer = 0;
        update_drop_or_emote(attractor);
        if (entities[person].lure_timer == 750) pulses.push_back(step);
    }
    EXPECT_EQ(pulses, (std::vector<int>{0, 180, 360, 540}));
    const int32_t icon = first_attached(person);
    ASSERT_NE(icon, -1);
    // The attractor's icon is blue, unlike the yellow one that the cat's meow attaches, so the
    // tint tells whose lure it was.
    EXPECT_TRUE(same_colour(entities[icon].tint, Color{25, 113, 180, 255}));
    EXPECT_EQ(entities[cop].state, STATE_GUARD) << "only the cat calls cops";
    EXPECT_EQ(entities[attractor].state, STATE_ATTRACTOR) << "an attractor never expires";
}

TEST_F(Drops, MeowSendsFourRingsFromTheMouth) {
    place_cat(CAT_X, CAT_Y);
    // Flipped, the cat has its mouth on the left, hence x minus 28 below; y minus 34 is above its
    // position.
    entities[player_slot].flip_x = 1;
    meow(player_slot);
    ASSERT_EQ(active_rings(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rings[i].x, CAT_X - 28.0f);
        EXPECT_EQ(rings[i].y, CAT_Y - 34.0f);
        // The four rings start ten steps apart, at 0, 10, 20 and 30, and lie in that order in the
        // array.
        EXPECT_EQ(rings[i].delay, 10 * i);
        EXPECT_EQ(rings[i].grow, 4.0f);
        EXPECT_EQ(rings[i].alpha_step, -0.03f);
    }
    // With every ring in use the meow still lures.
    const int32_t person = walker(KIND_PERSON, STATE_WALK, CAT_X + 50.0f, CAT_Y, HEADING_UP);
    for (Ring &r : rings) r.active = 1;
    meow(player_slot);
    EXPECT_EQ(entities[person].lure_dir, HEADING_LEFT);
}

TEST_F(Drops, CatsMeowRecallsItsUnpinnedDropsCloseBy) {
    place_cat(CAT_X, CAT_Y);
    // 84 pixels is still close enough to be recalled; the drop called far, one pixel further out,
    // stays.
    const int32_t near = spawn_attractor(static_cast<int32_t>(CAT_X) + 84, static_cast<int32_t>(CAT_Y));
    // At 10 pixels this is the nearest drop of all, so only the pin can be what keeps it in place.
    const int32_t pinned = spawn_repulser(static_cast<int32_t>(CAT_X), static_cast<int32_t>(CAT_Y) + 10);
    entities[pinned].pinned = 1;
    // A repulser, to show that both kinds of drop come back, and that up and to the left counts as
    // well.
    const int32_t other = spawn_repulser(static_cast<int32_t>(CAT_X) - 20, static_cast<int32_t>(CAT_Y) - 20);
    const int32_t far = spawn_attractor(static_cast<int32_t>(CAT_X) + 85, static_cast<int32_t>(CAT_Y));
    meow(player_slot);
    EXPECT_EQ(entities[near].state, STATE_RECALLED);
    EXPECT_EQ(entities[other].state, STATE_RECALLED);
    EXPECT_EQ(entities[pinned].state, STATE_REPULSER);
    EXPECT_EQ(entities[far].state, STATE_ATTRACTOR);

    // An attractor's own pulse recalls nothing.
    const int32_t beside = spawn_attractor(static_cast<int32_t>(CAT_X) + 95, static_cast<int32_t>(CAT_Y));
    meow(far);
    EXPECT_EQ(entities[beside].state, STATE_ATTRACTOR);
}

TEST_F(Drops, RepulserTurnsBackPeopleWalkingStraightAtIt) {
    struct Case {
        const char *name;
        float dx, dy;
        int32_t dir;
        int32_t nav_tile;
        bool turned;
    };
    // To be turned, a person must be in reach, head towards the repulser and have a nav_tile of
    // -1. An offset of (60, -70), about 92 pixels in a straight line, is still in reach, while 100
    // along one axis is not.
    const Case cases[] = {
        {"walking left at it from the right", 50.0f, 0.0f, HEADING_LEFT, -1, true},
        {"walking down at it from above, a little aside", 60.0f, -70.0f, HEADING_DOWN, -1, true},
        {"walking away from it", 50.0f, 0.0f, HEADING_RIGHT, -1, false},
        {"walking up beside it", 100.0f, 20.0f, HEADING_UP, -1, false},
        {"inside a zone", 50.0f, 0.0f, HEADING_LEFT, TILE_CROSS, false},
        {"out of reach", 100.0f, 0.0f, HEADING_LEFT, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clear_pool();
        const int32_t repulser = spawn_repulser(1000, 1000);
        const int32_t person = walker(KIND_PERSON, STATE_WALK, 1000.0f + c.dx, 1000.0f + c.dy, c.dir);
        entities[person].nav_tile = c.nav_tile;
        // Taken before the update, because being turned back is checked as the same speed with its
        // sign flipped.
        const float vx = entities[person].vx, vy = entities[person].vy;
        update_drop_or_emote(repulser);
        EXPECT_EQ(entities[person].state, c.turned ? STATE_TURNED : STATE_WALK);
        // A walker moves along one axis, so a vx other than zero means that vx is the part to flip
        // and vy must stay.
        const bool horizontal = vx != 0.0f;
        EXPECT_EQ(entities[person].vx, c.turned && horizontal ? -vx : vx);
        EXPECT_EQ(entities[person].vy, c.turned && !horizontal ? -vy : vy);
        EXPECT_EQ(count_icons_of(person), c.turned ? 1 : 0);
        if (c.turned) {
            EXPECT_EQ(entities[person].lure_timer, 120);
            // The stun varies within 120 to 209 steps, so only its bounds can be checked; the
            // lure_timer is exactly 120.
            EXPECT_GE(entities[person].stun_timer, 120);
            EXPECT_LE(entities[person].stun_timer, 209);
            EXPECT_EQ(entities[first_attached(person)].state, STATE_EMOTE_DROP);
        }
    }
}

TEST_F(Drops, RepulserLeavesCopsAndThugsToRocks) {
    const int32_t repulser = spawn_repulser(1000, 1000);
    // The rock lies 2000 pixels from the repulser, so each drop reaches only its own walker, 50
    // pixels away. The cop heading for the repulser keeps following, while the thug heading for
    // the rock is turned.
    const int32_t rock = spawn_rock(3000.0f, 1000.0f);
    const int32_t cop = walker(KIND_COP, STATE_FOLLOW, 1050.0f, 1000.0f, HEADING_LEFT);
    const int32_t thug = walker(KIND_THUG, STATE_THUG_WALK, 3050.0f, 1000.0f, HEADING_LEFT);
    update_drop_or_emote(repulser);
    repel(rock);
    EXPECT_EQ(entities[cop].state, STATE_FOLLOW);
    EXPECT_EQ(entities[thug].state, STATE_TURNED);
}

TEST_F(Drops, FedWalkerIsNotTurnedBackToBeEatenAgain) {
    game.pumpkin_slot = place_entity(KIND_PUMPKIN, STATE_PUMPKIN, 1000.0f, 1000.0f);
    const int32_t repulser = spawn_repulser(900, 1000);
    // Walks left over the pumpkin and then on towards the repulser 100 pixels behind it. Being
    // turned back there would lead across the pumpkin a second time and raise the food to 2.
    const int32_t person = walker(KIND_PERSON, STATE_WALK, 1010.0f, 1000.0f, HEADING_LEFT);
    update_entities();
    // These two must hold before going on: if the person had not eaten in the first step, the
    // unchanged food at the end would prove nothing.
    ASSERT_EQ(entities[person].state, STATE_FED);
    ASSERT_EQ(game.food, 1.0f);
    for (int step = 0; step < 400; ++step) update_entities();
    EXPECT_FALSE(entities[person].active);
    EXPECT_EQ(game.food, 1.0f);
    // The repulser was there to the end, so the person did not get past merely because it had
    // gone.
    EXPECT_EQ(entities[repulser].state, STATE_REPULSER);
}

TEST_F(Drops, SecondEmoteRestylesTheFirst) {
    const int32_t person = walker(KIND_PERSON, STATE_WALK, 500.0f, 500.0f, HEADING_LEFT);
    attach_emote(person, EMOTE_MEOW);
    const int32_t icon = first_attached(person);
    // Gives the icon some age first, so that a restyle which started its life again would show in
    // life_timer.
    for (int i = 0; i < 10; ++i) update_entities();
    const int32_t life = entities[icon].life_timer;
    attach_emote(person, EMOTE_TURNED);
    EXPECT_EQ(count_icons_of(person), 1);
    // The same slot is restyled in place: whoever holds the icon's slot number can go on using it.
    EXPECT_EQ(first_attached(person), icon);
    EXPECT_EQ(entities[icon].frame_col, 17);
    EXPECT_EQ(entities[icon].scale, 2.0f);
    EXPECT_EQ(entities[icon].state, STATE_EMOTE_DROP);
    EXPECT_EQ(entities[icon].state_timer, 40);
    EXPECT_EQ(entities[icon].life_timer, life) << "a refreshed icon keeps its age";
    attach_emote(person, EMOTE_ATTRACTOR);
    // The 2.0 was left by EMOTE_TURNED above, so the scale an icon shows can depend on the style
    // before this one.
    EXPECT_EQ(entities[icon].scale, 2.0f) << "styles 0 and 1 keep the scale";
    EXPECT_EQ(entities[icon].frame_col, 16);
}

TEST_F(Drops, EmoteHoldsThenFadesAway) {
    struct Case {
        int32_t style;
        float peak;
        int32_t hold;
        float drift;
    };
    // The meow icon lasts 180 + 41 = 221 updates and rises, to z 74 ten steps after its hold. The
    // turned one lasts 40 + 41 = 81 and sinks, to z 54 at the same point.
    const Case cases[] = {{EMOTE_MEOW, 4.0f, 180, 1.0f}, {EMOTE_TURNED, 3.0f, 40, -1.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        const int32_t person = place_entity(KIND_PERSON, STATE_IDLE, 500.0f, 500.0f);
        attach_emote(person, c.style);
        const int32_t icon = first_attached(person);
        float top = 0.0f;
        int steps = 0;
        // The limit of 1000 steps ends the test with a failure, not a hang, if an icon never goes
        // away.
        while (entities[icon].active && steps < 1000) {
            update_drop_or_emote(icon);
            ++steps;
            // The largest scale is collected over the whole life, so the check does not depend on
            // the step at which the pop is highest. For the meow icon it must lie above 4 and
            // below 4.6.
            top = std::fmax(top, entities[icon].scale);
            if (steps == c.hold) EXPECT_EQ(entities[icon].z, 64.0f);
            if (steps == c.hold + 10) EXPECT_EQ(entities[icon].z, 64.0f + 10 * c.drift);
        }
        EXPECT_EQ(steps, c.hold + 41);
        EXPECT_GT(top, c.peak) << "the pop overshoots";
        EXPECT_LT(top, c.peak * 1.15f);
        kill_entity(person);
    }
}

TEST_F(Drops, RepulserBobsAndPulsesDiamondRings) {
    const int32_t repulser = spawn_repulser(1000, 1000);
    // The first update already sends a pair of rings, the second of them held back by ten steps.
    update_drop_or_emote(repulser);
    ASSERT_EQ(active_rings(), 2);
    // Four segments make the ring a diamond.
    EXPECT_EQ(rings[0].segments, 4);
    EXPECT_EQ(rings[1].delay, 10);
    EXPECT_TRUE(same_colour(rings[0].colour, Color{200, 122, 255, 255}));
    EXPECT_TRUE(same_colour(rings[1].colour, Color{0, 228, 48, 255}));
    // Together with the update above this makes 90. Pairs come at steps 1 and 61, and the first
    // one still counts as active at the end, which gives four rings.
    for (int step = 2; step <= 90; ++step) update_drop_or_emote(repulser);
    EXPECT_FLOAT_EQ(entities[repulser].z, 20.0f);
    EXPECT_EQ(active_rings(), 2 * 2) << "one pair more at step 61";
}

}  // namespace
