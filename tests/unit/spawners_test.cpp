/*
 * Calls each spawner and inspects the entity it leaves in the shared pool: sheet, frame, tint,
 * state, position, heading and flags. Spawners return a slot number, which the tests use to index
 * the entities array. Random values come from one shared source, so the fixture reseeds it and
 * empties the pool before each test. Later tests cover the two special paths: a heading that is
 * not one of the four, and a full pool, where new entities share slot 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/assets.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "support/colours.h"
#include "support/pool.h"

namespace {

// Gives every sprite sheet its own id so a test can tell which one an entity uses.
class Spawners : public ::testing::Test {
protected:
    // Ids follow the order of the array, so the 16x sheet is 100, the 32x sheet 101 and the
    // buildings sheet 105. Reordering the array breaks the ids written out in the table test
    // below.
    void SetUp() override {
        Texture2D *sheets[6] = {&tex_16x, &tex_32x, &tex_64x, &tex_pumpkin, &tex_smile, &tex_buildings};
        for (int i = 0; i < 6; ++i) sheets[i]->id = 100 + i;
        clear_pool();
        seed_rng_with(7);
    }
};

// One expected result: spawn makes the entity and returns its slot, and the other fields are
// compared with what the spawner wrote there. The name only labels a failure.
struct KindRow {
    std::string name;
    std::function<int32_t()> spawn;
    int32_t kind, state;
    unsigned sheet_id;
    int32_t frame_w, frame_h, frame_col;
    float scale;
    Color tint;
    int32_t draw_mode;
};

TEST_F(Spawners, EveryKindGetsItsSheetFrameTintAndState) {
    // Ids as set up by the fixture.
    const unsigned small = 100, rocks = 101, pumpkin = 103, smile = 104, buildings = 105;
    const KindRow rows[] = {
        {"cat", [] { return spawn_cat(200, 600, 3); }, KIND_CAT, STATE_IDLE, small, 16, 20, 7, 4.0f, WHITE, DRAW_PLAIN},
        {"person", [] { return spawn_person(5, 1, 2, 1); }, KIND_PERSON, STATE_WALK, small, 16, 20, 5, 4.0f, WHITE,
         DRAW_PLAIN},
        {"pumpkin", [] { return spawn_pumpkin(1, 2); }, KIND_PUMPKIN, STATE_PUMPKIN, pumpkin, 128, 128, 0, 4.0f, WHITE,
         DRAW_PLAIN},
        {"smile", [] { return spawn_pumpkin_smile(1, 2); }, KIND_PUMPKIN, STATE_SMILE, smile, 128, 64, 0, 4.0f, WHITE,
         DRAW_PLAIN},
        {"attractor", [] { return spawn_attractor(1, 2); }, KIND_DROP, STATE_ATTRACTOR, small, 16, 20, 7, 4.0f,
         {22, 230, 255, 255}, DRAW_GLOW},
        {"repulser", [] { return spawn_repulser(1, 2); }, KIND_DROP, STATE_REPULSER, small, 16, 20, 15, 4.0f,
         {131, 231, 107, 255}, DRAW_GLOW},
        {"emote", [] { return spawn_emote(); }, KIND_EFFECT, STATE_IDLE, small, 16, 20, 0, 4.0f, WHITE, DRAW_PLAIN},
        {"bomb", [] { return spawn_bomb(1, 2); }, KIND_EFFECT, STATE_BOMB_WAIT, small, 16, 20, 18, 4.0f,
         {255, 161, 0, 255}, DRAW_COUNTER},
        {"rock", [] { return spawn_rock(1, 2); }, KIND_ROCK, STATE_ROCK, rocks, 32, 32, 1, 4.0f, WHITE, DRAW_PLAIN},
        {"cop", [] { return spawn_cop_or_thug(31, 1, 2, 0, 3); }, KIND_COP, STATE_GUARD, small, 16, 20, 31, 4.0f,
         {25, 113, 180, 255}, DRAW_PLAIN},
        {"thug", [] { return spawn_cop_or_thug(31, 1, 2, 1, 3); }, KIND_THUG, STATE_THUG_WALK, small, 16, 20, 31, 4.0f,
         {255, 41, 18, 255}, DRAW_PLAIN},
        {"marker", [] { return spawn_marker(1, 2, 4); }, KIND_MARKER, STATE_IDLE, small, 16, 16, 0, 1.0f, WHITE,
         DRAW_PLAIN},
        {"house", [] { return spawn_building(256, 512, 4); }, KIND_BUILDING, STATE_IDLE, buildings, 128, 192, 4, 4.0f,
         WHITE, DRAW_PLAIN},
    };
    // The entity is killed at the end of each round, so the rows do not fill the pool and no row
    // depends on what an earlier one left active.
    for (const KindRow &row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t slot = row.spawn();
        ASSERT_TRUE(valid_slot(slot));
        const Entity &e = entities[slot];
        EXPECT_TRUE(e.active);
        EXPECT_EQ(e.kind, row.kind);
        EXPECT_EQ(e.state, row.state);
        EXPECT_EQ(e.texture.id, row.sheet_id);
        EXPECT_EQ(e.frame_w, row.frame_w);
        EXPECT_EQ(e.frame_h, row.frame_h);
        EXPECT_EQ(e.frame_col, row.frame_col);
        EXPECT_FLOAT_EQ(e.scale, row.scale);
        EXPECT_TRUE(same_colour(e.tint, row.tint));
        EXPECT_EQ(e.draw_mode, row.draw_mode);
        kill_entity(slot);
    }
}

// Positions are passed as whole numbers but stored as floats, so a spawner must convert them. The
// extra checks cover fields peculiar to the two drops: the attractor flickers and the repulser has
// a base z of 10.
TEST_F(Spawners, IntPositionSpawnersWriteTheirPosition) {
    const Entity &cat = entities[spawn_cat(200, 600, 3)];
    EXPECT_FLOAT_EQ(cat.x, 200.0f);
    EXPECT_FLOAT_EQ(cat.y, 600.0f);
    EXPECT_FLOAT_EQ(cat.z, 3.0f);
    const Entity &attractor = entities[spawn_attractor(220, 1300)];
    EXPECT_FLOAT_EQ(attractor.x, 220.0f);
    EXPECT_FLOAT_EQ(attractor.y, 1300.0f);
    EXPECT_EQ(attractor.flicker, 1);
    const Entity &repulser = entities[spawn_repulser(1000, 456)];
    EXPECT_FLOAT_EQ(repulser.y, 456.0f);
    EXPECT_EQ(repulser.base_z, 10);
}

// Y grows downwards, so walking up is a velocity of -1. Walkers begin at alpha 0. Their step count
// is a draw below 48 plus 8, which gives the range 8 to 55.
TEST_F(Spawners, WalkersStartInvisibleAlongTheirHeading) {
    struct Case {
        int32_t dir;
        float vx, vy;
    };
    const Case cases[] = {{HEADING_UP, 0, -1}, {HEADING_DOWN, 0, 1}, {HEADING_LEFT, -1, 0}, {HEADING_RIGHT, 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        for (int is_thug = -1; is_thug <= 1; ++is_thug) {
            // -1: a person; 0 and 1: a cop and a thug.
            const int32_t slot = is_thug < 0 ? spawn_person(3, 10, 20, c.dir) : spawn_cop_or_thug(31, 10, 20, is_thug, c.dir);
            ASSERT_TRUE(valid_slot(slot));
            const Entity &e = entities[slot];
            EXPECT_FLOAT_EQ(e.vx, c.vx);
            EXPECT_FLOAT_EQ(e.vy, c.vy);
            EXPECT_EQ(e.dir, c.dir);
            EXPECT_FLOAT_EQ(e.alpha, 0.0f);
            EXPECT_EQ(e.has_shadow, 1);
            EXPECT_GE(e.walk_steps, 8);
            EXPECT_LE(e.walk_steps, 55);
            kill_entity(slot);
        }
    }
}

// The two spawners treat a bad heading differently. A person is refused with -1 and no entity is
// made, so callers must check the slot before using it. A cop is still made: it keeps the odd
// heading and stands still.
TEST_F(Spawners, WalkerWithoutHeading) {
    EXPECT_EQ(spawn_person(3, 10, 20, 4), -1);
    EXPECT_EQ(spawn_person(3, 10, 20, -1), -1);
    EXPECT_EQ(count_kind(KIND_PERSON), 0);

    const Entity &cop = entities[spawn_cop_or_thug(31, 10, 20, 0, 7)];
    EXPECT_EQ(cop.dir, 7);
    EXPECT_FLOAT_EQ(cop.vx, 0.0f);
    EXPECT_FLOAT_EQ(cop.vy, 0.0f);
}

TEST_F(Spawners, HeadingVelocityScalesWithSpeed) {
    // The outputs start at 9 so that a component left unwritten would show. Both must be set on
    // every call, also to zero for an unknown heading.
    float vx = 9, vy = 9;
    heading_velocity(HEADING_LEFT, 2.0f, &vx, &vy);
    EXPECT_FLOAT_EQ(vx, -2.0f);
    EXPECT_FLOAT_EQ(vy, 0.0f);
    heading_velocity(HEADING_DOWN, 2.0f, &vx, &vy);
    EXPECT_FLOAT_EQ(vx, 0.0f);
    EXPECT_FLOAT_EQ(vy, 2.0f);
    heading_velocity(5, 2.0f, &vx, &vy);
    EXPECT_FLOAT_EQ(vx, 0.0f);
    EXPECT_FLOAT_EQ(vy, 0.0f);
}

// Each spawner takes exactly its own draws from the shared source, in order.
TEST_F(Spawners, RandomDrawsComeFromTheSharedSourceInOrder) {
    // Makes the expected draws by hand first, with the same bounds in the same order as the
    // spawners: 48 for the person's steps, 2 for the attractor's flip, 2 for the prop's frame.
    seed_rng_with(42);
    const int32_t walk = random_below(48);
    const int32_t flip = random_below(2);
    const int32_t prop = random_below(2);
    const int32_t after = random_below(1000);

    // Going back to the same seed makes the spawners receive the very numbers drawn above.
    // Swapping two of the spawn calls would hand them each other's numbers.
    seed_rng_with(42);
    const Entity &person = entities[spawn_person(1, 0, 0, 0)];
    const Entity &attractor = entities[spawn_attractor(0, 0)];
    const Entity &p = entities[spawn_prop(0, 0)];
    spawn_pumpkin(0, 0);   // no draws
    spawn_rock(0, 0);
    EXPECT_EQ(person.walk_steps, walk + 8);
    EXPECT_EQ(attractor.flip_x, flip);
    EXPECT_EQ(p.frame_col, prop + 1);
    // The next number must be the fourth one drawn by hand. An extra or missing draw in any
    // spawner would shift it, and with it every later random event in a replay.
    EXPECT_EQ(random_below(1000), after);
}

TEST_F(Spawners, PropsShowEitherOfTwoFrames) {
    // Indexed by frame column, so entry 0 stays unused. Forty spawns make it very unlikely that
    // one of the two frames fails to appear.
    bool seen[3] = {};
    for (int i = 0; i < 40; ++i) {
        const int32_t slot = spawn_prop(0, 0);
        const int32_t col = entities[slot].frame_col;
        ASSERT_TRUE(col == 1 || col == 2) << col;
        seen[col] = true;
        kill_entity(slot);
    }
    EXPECT_TRUE(seen[1] && seen[2]);
}

// Being active and being visible are separate: the marker occupies a slot and carries its text
// trigger without being drawn.
TEST_F(Spawners, MarkerIsActiveButHidden) {
    const Entity &marker = entities[spawn_marker(1540, 1570, 2)];
    EXPECT_TRUE(marker.active);
    EXPECT_EQ(marker.visible, 0);
    EXPECT_EQ(marker.text_trigger, 2);
}

// With the pool full every spawn lands in the overflow slot, which keeps
// whatever its type leaves unwritten: the tint and the base z of the last
// thing there. Replays of a crowded stage depend on it.
TEST_F(Spawners, TheOverflowSlotKeepsWhatATypeLeavesUnwritten) {
    // The pool has to be full before the first spawn, otherwise the repulser would take an
    // ordinary slot. It also gives slot 0 its starting tint and its base z of 10.
    fill_pool();
    Entity &overflow = entities[spawn_repulser(5, 6)];
    ASSERT_EQ(&overflow, &entities[0]);
    struct Case {
        const char *name;
        std::function<int32_t()> spawn;
        Color tint;
        int32_t base_z;
    };
    // The order of the rows matters, as each inherits from the one before. The emote leaves the
    // repulser's green, the bomb writes orange, and the rock still shows that orange. None of the
    // three writes the base z, so it stays 10 throughout.
    const Case cases[] = {
        {"emote keeps the repulser's tint and base z", [] { return spawn_emote(); }, {131, 231, 107, 255}, 10},
        {"bomb tints, keeps the base z", [] { return spawn_bomb(1, 2); }, {255, 161, 0, 255}, 10},
        {"rock keeps the bomb's tint", [] { return spawn_rock(1, 2); }, {255, 161, 0, 255}, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A full pool is not reported as a failure: the spawner returns 0, a usable slot, and not
        // -1.
        EXPECT_EQ(c.spawn(), 0);
        EXPECT_TRUE(same_colour(overflow.tint, c.tint));
        EXPECT_EQ(overflow.base_z, c.base_z);
    }
}

}  // namespace
