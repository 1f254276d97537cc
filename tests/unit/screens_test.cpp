/*
 * Sets the stage number in the shared grid, then compares the text the banner function returns for
 * a kind with the expected string.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw/screens.h"
#include "shell/screen_state.h"
#include "world/grid.h"

namespace {

struct BannerCase {
    int kind;
    int32_t stage;
    const char *text;
};

class BannerText : public ::testing::TestWithParam<BannerCase> {};

// The stage has to be in grid before the call, because the function takes only the kind. Numbers
// are padded to two digits and may grow longer: 0 gives 00, 123 stays 123.
TEST_P(BannerText, NamesTheSuccessOrTheStageNumber) {
    grid.stage = GetParam().stage;
    EXPECT_STREQ(banner_text(GetParam().kind), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BannerText,
                         ::testing::Values(BannerCase{BANNER_SUCCESS, 1, "SUCCESS!"}, BannerCase{BANNER_STAGE, 0, "STAGE 00"},
                                           BannerCase{BANNER_STAGE, 1, "STAGE 01"},
                                           BannerCase{BANNER_STAGE, 123, "STAGE 123"}));

TEST(BannerText, UnknownKindHasNoText) { EXPECT_EQ(banner_text(7), nullptr); }

}  // namespace
