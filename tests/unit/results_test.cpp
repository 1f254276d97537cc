/*
 * Checks step counts shown as clock text at 60 steps a second. Hundredths are cut, not rounded:
 * one step is 1.67 hundredths and shows 01. Negative counts show zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw/results.h"

namespace {

TEST(StageTimeText, ShowsMinutesSecondsAndHundredths) {
    struct Case {
        int32_t steps;
        const char *text;
    };
    const Case cases[] = {
        {0, "00:00.00"},     {1, "00:00.01"},     {59, "00:00.98"},       {60, "00:01.00"},
        {3599, "00:59.98"},  {3600, "01:00.00"},  {12485, "03:28.08"},    {-5, "00:00.00"},
        {60 * 60 * 99 + 59 * 60, "99:59.00"},      {60 * 60 * 120, "120:00.00"},
    };
    for (const Case &c : cases) EXPECT_EQ(std::string(stage_time_text(c.steps).text), c.text) << c.steps;
}

}  // namespace
