// Tests that check or load custom stages: a scripted platform, an empty pool
// and a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "support/pool.h"
#include "support/test_seam.h"
#include "world/custom_stage.h"
#include "stage/stage_loading.h"
#include "world/stage_file.h"

class CustomStageTest : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    EmptyPool pool;

    void SetUp() override { seed_rng_with(19); }

    // The stage file's text read as a stage file that must have no errors.
    static StageFile stage_file(const std::string &text) {
        StageFile file = default_stage_file();
        std::vector<std::string> errors;
        EXPECT_TRUE(parse_stage_file(text, "test.stage", &file, &errors)) << (errors.empty() ? "" : errors[0]);
        return file;
    }
};
