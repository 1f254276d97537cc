/*
 * Checks the fixed pool of entities: which slot a spawn takes, which fields it writes, and how a
 * kill resets a slot and marks what was attached to it. A spawn writes only some fields, so the
 * others hold whatever the slot had before, normally the values a kill restored. Slot 0 is the
 * exception: it takes the overflow of a full pool and is overwritten while in use. The pool is
 * global, so the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include <random>

#include "sim/entity.h"
#include "sim/text_boxes.h"
#include "support/pool.h"
#include "support/test_seam.h"

namespace {

class EntityPool : public ::testing::Test {
protected:
    void SetUp() override { clear_pool(); }
};

TEST_F(EntityPool, SpawnsTakeTheLowestFreeSlotFromOne) {
    // Counting starts at 1 because slot 0 is kept for spawns into a full pool.
    EXPECT_EQ(spawn_entity(0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(spawn_entity(0, 0, 0, 0, 0, 0, 0), 2);
    kill_entity(1);
    EXPECT_EQ(spawn_entity(0, 0, 0, 0, 0, 0, 0), 1);
}

// first_attached and find_free_slot answer from indexes; every answer must
// be the one a scan of the pool in slot order gives, whatever spawns, kills
// and attachments came before, the overflow slot's included.
TEST_F(EntityPool, AttachmentsAndFreeSlotsFoundAsAScanOfThePoolFindsThem) {
    // The reference answer: the lowest active slot with this parent. A parent of -1 asks for the
    // lowest active entity attached to nothing.
    auto first_by_scan = [](int32_t parent) {
        for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
            if (entities[i].active && entities[i].parent_slot == parent) return i;
        }
        return -1;
    };
    std::mt19937 random(5);
    // Draws from every slot, 0 and free ones included, so kills hit empty slots and entities get
    // attached to free slots or to themselves.
    auto any_slot = [&] { return static_cast<int32_t>(random() % ENTITY_COUNT); };
    for (int32_t op = 0; op < 20000; ++op) {
        switch (random() % 4) {
            case 0: spawn_entity(0, 0, 0, 0, 0, 0, 0); break;
            case 1: kill_entity(static_cast<uint32_t>(any_slot())); break;
            case 2: attach_entity(any_slot(), any_slot()); break;
            default: attach_entity(any_slot(), -1); break;
        }
        // Each check scans the pool once for every possible parent, so it is made only at every
        // 97th operation.
        if (op % 97 == 0) {
            int32_t free_by_scan = 0;
            // Walks downwards so that the last write is the lowest free slot. Slot 0 is left out;
            // the starting 0 stands for a full pool.
            for (int32_t i = ENTITY_COUNT - 1; i >= 1; --i) {
                if (!entities[i].active) free_by_scan = i;
            }
            ASSERT_EQ(find_free_slot(), free_by_scan) << "op " << op;
            for (int32_t parent = -1; parent < ENTITY_COUNT; ++parent) {
                ASSERT_EQ(first_attached(parent), first_by_scan(parent)) << "parent " << parent << ", op " << op;
            }
        }
        // Bursts that fill the pool, so spawns land in the overflow slot.
        if (op % 5000 == 0) fill_pool();
    }
}

TEST_F(EntityPool, FullPoolOverwritesSlotZero) {
    // Leaves no slot from 1 up free, so both spawns below have to land in slot 0.
    fill_pool();
    EXPECT_EQ(spawn_entity(5, 6, 0, 3, 0, 0, 0), 0);
    entities[0].kind = KIND_PERSON;
    entities[0].walk_steps = 42;
    // The second overflow spawn replaces the first field by field; what the
    // spawn does not write keeps the previous occupant's value.
    EXPECT_EQ(spawn_entity(7, 8, 0, 4, 0, 0, 0), 0);
    EXPECT_EQ(entities[0].x, 7.0f);
    EXPECT_EQ(entities[0].frame_col, 4);
    EXPECT_EQ(entities[0].kind, KIND_PERSON);
    EXPECT_EQ(entities[0].walk_steps, 42);
}

TEST_F(EntityPool, SpawnWritesItsFieldsAndLeavesTheRest) {
    // The arguments are x, y, z, frame_col, vx, vy and vz; all seven values differ, so a mixed-up
    // pair would show.
    const int32_t slot = spawn_entity(1.5f, 2.5f, 3.5f, 9, 0.5f, -0.5f, 2.0f);
    const Entity &e = entities[slot];
    EXPECT_TRUE(e.active);
    EXPECT_TRUE(e.visible);
    EXPECT_EQ(e.x, 1.5f);
    EXPECT_EQ(e.y, 2.5f);
    EXPECT_EQ(e.z, 3.5f);
    EXPECT_EQ(e.vx, 0.5f);
    EXPECT_EQ(e.vy, -0.5f);
    EXPECT_EQ(e.vz, 2.0f);
    EXPECT_EQ(e.frame_col, 9);
    EXPECT_EQ(e.life_timer, 10000);
    EXPECT_EQ(e.stun_timer, -1);
    // Not written by the spawn: the overflow test above shows that kind survives one. This is the
    // value the emptied slot held.
    EXPECT_EQ(e.kind, KIND_BUILDING);
    EXPECT_EQ(e.parent_slot, -1);
}

TEST_F(EntityPool, KillRestoresTheFreeValues) {
    const int32_t slot = spawn_entity(10, 20, 30, 5, 1, 1, 1);
    // Entities are reset in place, so the reference can still be read after the kill.
    Entity &e = entities[slot];
    e.kind = KIND_THUG;
    e.state = STATE_FLUNG;
    e.scale = 4.0f;
    e.alpha = 0.2f;
    e.frame_w = 32;
    e.parent_slot = 4;
    e.lure_dir = 2;
    e.nav_tile = 8;
    e.text_trigger = 3;
    e.tint = RED;
    e.next_x = 77.0f;
    kill_entity(slot);
    EXPECT_FALSE(e.active);
    EXPECT_TRUE(e.visible);
    EXPECT_EQ(e.kind, 0);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.scale, 1.0f);
    EXPECT_EQ(e.alpha, 1.0f);
    EXPECT_EQ(e.frame_w, 16);
    EXPECT_EQ(e.frame_h, 16);
    // In these fields -1 stands for "none"; a 0 would not do, as it is a valid slot or index in
    // some of them.
    for (int32_t v : {e.parent_slot, e.lure_dir, e.nav_tile, e.nav_zone, e.stun_timer, e.base_z, e.text_trigger}) {
        EXPECT_EQ(v, -1);
    }
    // A free slot holds 1000, while a spawn starts life_timer at 10000.
    EXPECT_EQ(e.life_timer, 1000);
    EXPECT_EQ(e.tint.r, 255);
    EXPECT_EQ(e.tint.g, 255);
    EXPECT_EQ(e.next_x, 77.0f) << "a kill leaves next_x alone";
}

TEST_F(EntityPool, KillOrphansAttachedEntitiesButNotItself) {
    const int32_t person = spawn_entity(0, 0, 0, 0, 0, 0, 0);
    const int32_t emote = spawn_entity(0, 0, 0, 0, 0, 0, 0);
    // Attached to nothing, to show that the kill marks only entities whose parent is the killed
    // slot.
    const int32_t loose = spawn_entity(0, 0, 0, 0, 0, 0, 0);
    attach_entity(emote, person);
    // Any state other than STATE_ORPHANED will do here, so that the change made by the kill is
    // visible.
    entities[emote].state = STATE_EMOTE_RISE;
    attach_entity(person, person);
    kill_entity(person);
    EXPECT_EQ(entities[emote].state, STATE_ORPHANED);
    EXPECT_EQ(entities[emote].parent_slot, person) << "the orphan keeps its parent slot";
    EXPECT_EQ(entities[loose].state, STATE_IDLE);
}

TEST_F(EntityPool, KillReleasesTheTextBoxItOwns) {
    const int32_t marker = spawn_entity(0, 0, 0, 0, 0, 0, 0);
    // text_trigger is the index of the text box this entity owns. The kill clears only that box's
    // cat_inside and leaves active alone.
    entities[marker].text_trigger = 5;
    text_boxes[5].cat_inside = 1;
    text_boxes[5].active = 1;
    kill_entity(marker);
    EXPECT_EQ(text_boxes[5].cat_inside, 0);
    EXPECT_EQ(text_boxes[5].active, 1) << "the box closes by itself";
    // Text boxes are global too, so box 5 is emptied here and does not carry over into another
    // test.
    text_boxes[5] = TextBox{};
}

TEST_F(EntityPool, InvalidKillPrintsAndChangesNothing) {
    const int32_t slot = spawn_entity(3, 4, 0, 0, 0, 0, 0);
    // One slot past the end of the pool, and -1, which becomes the largest uint32_t. The message
    // prints the slot as a signed number, so the second reads "-1".
    for (uint32_t bad : {720u, static_cast<uint32_t>(-1)}) {
        const std::string out = capture_stdout([&] { kill_entity(bad); });
        EXPECT_EQ(out, "ERROR: Invalid slot in kill command. Slot = " + std::to_string(static_cast<int>(bad)));
    }
    EXPECT_TRUE(entities[slot].active);
}

}  // namespace
