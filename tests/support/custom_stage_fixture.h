// Tests that check or load custom stages: a scripted platform, the stage maps
// and the game record put back afterwards, the custom stage removed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/tentacles.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "support/map_images.h"
#include "support/pool.h"
#include "support/test_seam.h"
#include "world/custom_stage.h"
#include "stage/stage_loading.h"
#include "world/stage_file.h"

class CustomStageTest : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    ScopedMapImages maps;
    ScopedEmptyPool pool;

    void SetUp() override {
        game.pumpkin_slot = -1;
        game.smile_slot = -1;
        seed_rng_with(19);
    }
    void TearDown() override {
        remove_custom_stage();
        fill_stage_table();
        free_tentacles();
    }

    // The stage file's text read as a stage file that must have no errors.
    static StageFile stage_file(const std::string &text) {
        StageFile file = default_stage_file();
        std::vector<std::string> errors;
        EXPECT_TRUE(parse_stage_file(text, "test.stage", &file, &errors)) << (errors.empty() ? "" : errors[0]);
        return file;
    }
};
