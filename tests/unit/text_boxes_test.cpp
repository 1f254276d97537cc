/*
 * Tests the text layout of the message boxes and the way they open and close. The layout tests
 * split a text into words, wrap them and place them with a fixed-width font, so the expected
 * positions can be worked out by hand. The life-cycle tests put the cat and one marker in an empty
 * world and run the frame driver, which steps the boxes first and checks the triggers afterwards;
 * a move of the cat therefore affects an open box's phase one frame later. They share the global
 * entities, boxes and tutorial flag, which the fixture sets up before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/text_boxes.h"
#include "player/input_device.h"
#include "shell/frame.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "support/pool.h"
#include "support/test_seam.h"

namespace {

// A fixed-width test font: every glyph 16 pixels wide at size 32 (half the
// size), characters 1 pixel apart, lines as high as the size.
constexpr float FIXED_BASE_SIZE = 16.0f;

// At size 32, n characters take 16n + n - 1 pixels: "SHACKS" is 96 + 5 = 101 wide and a single
// blank 16. An empty text would give -1.
Vector2 measure_fixed(const char *text, float size) {
    const auto n = static_cast<float>(std::strlen(text));
    return Vector2{n * size * 0.5f + (n - 1.0f), size};
}

TextBox box_with(const char *text, float width = 900.0f) {
    TextBox box{};
    box.x = 512;
    box.y = 200;
    box.width = width;
    box.height = 240;
    box.openness = 1.0f;
    box.text_scale = 2.0f;
    // Keeps the pointer, not the characters, so the text must outlive the box.
    box.text = text;
    return box;
}

// The words of each line, joined by blanks.
std::vector<std::string> lines_of(const BoxTextLayout &layout) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < layout.words.count; ++i) {
        const auto line = static_cast<size_t>(layout.line[i]);
        // A line on which no word landed stays an empty string, which keeps the index equal to the
        // line number.
        if (lines.size() <= line) lines.resize(line + 1);
        if (!lines[line].empty()) lines[line] += ' ';
        lines[line] += box_word(layout.words, i);
    }
    return lines;
}

struct WrapCase {
    int32_t message;
    std::vector<std::string> lines;
};

class BoxWordWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(BoxWordWrap, WordsLandOnTheirLines) {
    const WrapCase &c = GetParam();
    // As drawn with the default keys.
    const std::string text = with_control_names(tutorial_messages[c.message], DEVICE_KEYBOARD);
    // The wrap width is 90% of the box, 810 here. In message 8 the words up to PEOPLE take 799
    // pixels with their gaps, and ON would bring the line to 799 + 16 + 33 = 848, so it starts the
    // next one.
    const BoxTextLayout layout = layout_box_text(box_with(text.c_str()), FIXED_BASE_SIZE, measure_fixed);
    EXPECT_EQ(lines_of(layout), c.lines);
    EXPECT_EQ(layout.breaks + 1, static_cast<int32_t>(c.lines.size()));
}

// googletest needs a distinct name of plain letters and digits for each case; the message number
// provides it.
INSTANTIATE_TEST_SUITE_P(
    Messages, BoxWordWrap,
    ::testing::Values(
        WrapCase{1, {"USE BOMBS TO BREAK ROCKS. PRESS C TO DROP ONE.", "YOU NEED 5 PEOPLE NEAR ONE TO DETONATE."}},
        WrapCase{2, {"GUIDE PEOPLE TO THE PUMPKIN PATCH"}},
        WrapCase{7,
                 {"MEOWING NEAR ATTRACTORS OR REPULSERS WILL RECALL", "THEM. USE THIS TO EXPERIMENT AND CORRECT",
                  "MISTAKES."}},
        WrapCase{8,
                 {"THUGS SPAWN AT CRACK SHACKS AND WILL KILL PEOPLE", "ON CONTACT. USE COPS TO BOX THEM IN AND SPAWN",
                  "TRAP."}}),
    [](const ::testing::TestParamInfo<WrapCase> &info) { return "Message" + std::to_string(info.param.message); });

TEST(BoxWordWrapEdges, CommaIsDroppedAndLeavesAPlainSpace) {
    const BoxTextLayout layout = layout_box_text(box_with(tutorial_messages[8]), FIXED_BASE_SIZE, measure_fixed);
    ASSERT_GE(layout.words.count, 6);
    EXPECT_STREQ(box_word(layout.words, 4), "SHACKS");
    EXPECT_STREQ(box_word(layout.words, 5), "AND");
    const float shacks_width = measure_fixed("SHACKS", 32).x;
    const float space = measure_fixed(" ", 32).x;
    // The gap is one blank wide although the comma is gone: AND starts 101 + 16 = 117 pixels after
    // the start of SHACKS.
    EXPECT_FLOAT_EQ(layout.position[5].x, layout.position[4].x + shacks_width + space);
    EXPECT_EQ(layout.position[5].y, layout.position[4].y);
}

TEST(BoxWordWrapEdges, SeparatorsInARowGiveNoEmptyWords) {
    const BoxWords words = split_box_words(" ,A,, B ,C ");
    ASSERT_EQ(words.count, 3);
    EXPECT_STREQ(box_word(words, 0), "A");
    EXPECT_STREQ(box_word(words, 1), "B");
    EXPECT_STREQ(box_word(words, 2), "C");
}

TEST(BoxWordWrapEdges, ATextTooLongForTheBufferIsCutShort) {
    const std::string text = std::string(200, 'A') + " " + std::string(100, 'B');
    const BoxWords words = split_box_words(text.c_str());
    ASSERT_EQ(words.count, 2);
    // One place goes to the terminator and 201 to the A's and the blank; the rest is the length of
    // the cut second word. The cut falls among the B's as long as the capacity is between 203 and
    // 301.
    EXPECT_EQ(std::strlen(box_word(words, 1)), static_cast<size_t>(BOX_TEXT_CAPACITY - 1 - 201));
}

struct BreakCase {
    const char *name;
    std::vector<float> widths;
    std::vector<int32_t> lines;
    std::vector<float> pens;
};

class WrapWords : public ::testing::TestWithParam<BreakCase> {};

// Wrap width 100, space advance 10.
TEST_P(WrapWords, BreaksBeforeAWordThatWouldPassTheWrapWidth) {
    const BreakCase &c = GetParam();
    const auto n = static_cast<int32_t>(c.widths.size());
    std::vector<int32_t> lines(n);
    std::vector<float> pens(n);
    // A word stays on the line if it ends at 100 or less. In SeveralBreaks the third word ends at
    // 60 + 10 + 30 = 100 and stays, while the fourth would end at 100 + 10 + 60 = 170 and breaks.
    const int32_t breaks = wrap_words(c.widths.data(), n, 100.0f, 10.0f, lines.data(), pens.data());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(pens, c.pens);
    // A break before the first word counts too, so the last word's line number equals the number
    // of breaks. The case must hold at least one word for back() to be valid.
    EXPECT_EQ(breaks, c.lines.back());
}

INSTANTIATE_TEST_SUITE_P(Widths, WrapWords,
                         ::testing::Values(BreakCase{"EndingExactlyAtTheWrapWidthFits", {40, 50}, {0, 0}, {0, 50}},
                                           BreakCase{"OnePixelOverBreaks", {40, 51}, {0, 1}, {0, 0}},
                                           BreakCase{"FirstWordTooWideGoesToTheSecondLine", {120, 20}, {1, 2}, {0, 0}},
                                           BreakCase{"SeveralBreaks", {60, 60, 30, 60}, {0, 1, 1, 2}, {0, 0, 70, 0}}),
                         [](const ::testing::TestParamInfo<BreakCase> &info) { return info.param.name; });

TEST(BoxTextPlacement, OneLineIsCentredBothWaysOnTheWholeText) {
    const char *text = tutorial_messages[2];
    const BoxTextLayout layout = layout_box_text(box_with(text), FIXED_BASE_SIZE, measure_fixed);
    const Vector2 whole = measure_fixed(text, 32);
    EXPECT_EQ(layout.breaks, 0);
    // The start comes from the text measured in one piece: 33 characters would be 33 x 16 + 32 =
    // 560 wide and start at 512 - 280 = 232.
    EXPECT_FLOAT_EQ(layout.position[0].x, 512.0f - 0.5f * whole.x);
    EXPECT_FLOAT_EQ(layout.position[0].y, 200.0f - 16.0f);
    EXPECT_FLOAT_EQ(layout.size, 32.0f);
}

TEST(BoxTextPlacement, WrappedLinesStartAtFivePercentAndTheBlockIsCentredVertically) {
    const BoxTextLayout layout = layout_box_text(box_with(tutorial_messages[7]), FIXED_BASE_SIZE, measure_fixed);
    ASSERT_EQ(layout.breaks, 2);
    // Three lines of 32 with two gaps of 8: 112 high round y 200.
    const float left = 512.0f - 450.0f + 45.0f;
    for (int32_t i = 0; i < layout.words.count; ++i) {
        EXPECT_FLOAT_EQ(layout.position[i].y, 144.0f + 40.0f * layout.line[i]) << box_word(layout.words, i);
        // The first word of a line, where the pen restarts at the left margin, 512 - 450 + 45 =
        // 107.
        if (i == 0 || layout.line[i] != layout.line[i - 1]) {
            EXPECT_FLOAT_EQ(layout.position[i].x, left) << box_word(layout.words, i);
        }
    }
}

TEST(BoxTextPlacement, AFirstWordWiderThanTheBoxLeavesTheFirstLineEmpty) {
    // 90 pixels of wrap width; "PUMPKIN" is 118 wide.
    const BoxTextLayout layout = layout_box_text(box_with("PUMPKIN PATCH", 100.0f), FIXED_BASE_SIZE, measure_fixed);
    ASSERT_EQ(layout.words.count, 2);
    EXPECT_EQ(layout.line[0], 1);
    // PATCH is 84 wide, and 118 + 16 + 84 exceeds 90 as well, so a second break follows.
    EXPECT_EQ(layout.line[1], 2);
    // Three lines counted: 32 x 3 + 8 x 2 = 112 high, the word on the second.
    EXPECT_FLOAT_EQ(layout.position[0].y, 200.0f - 56.0f + 40.0f);
    EXPECT_FLOAT_EQ(layout.position[0].x, 512.0f - 50.0f + 5.0f);
}

// Box life cycle, driven by the frame driver's steps and trigger check, with
// the cat and one marker carrying definition 2 in an otherwise empty world.
class BoxLifeCycle : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    int32_t marker = -1;
    static constexpr float MARKER_X = 1540.0f, MARKER_Y = 1570.0f;

    void SetUp() override {
        new_game_reset();
        drawing_enabled = false;
        tutorial_triggers = 1;
        marker = spawn_entity(MARKER_X, MARKER_Y, 0, 0, 0, 0, 0);
        entities[marker].text_trigger = 2;
        // Starts outside so that the first frame opens nothing until a test moves the cat in.
        cat_outside();
    }

    static void cat_at(float x, float y) {
        move_entity(entities[player_slot], x, y);
    }
    // The area reaches 100 pixels each way from the marker, so 99 above it is just inside and 101
    // below it just outside.
    static void cat_inside() { cat_at(MARKER_X + 50, MARKER_Y - 99); }
    static void cat_outside() { cat_at(MARKER_X, MARKER_Y + 101); }

    static void frame() { update_steps(); }
    static const TextBox &box() { return text_boxes[2]; }

    // Frames until the box leaves `phase`.
    static int frames_in_phase(int32_t phase) {
        int n = 0;
        // Also stops when the box goes inactive, and gives up after 10000 frames, so that a box
        // stuck in its phase fails a count instead of hanging the run.
        while (box().active && box().phase == phase && n < 10000) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST_F(BoxLifeCycle, OpensWhenTheCatStepsIntoTheTriggerArea) {
    frame();
    EXPECT_FALSE(box().active);
    cat_inside();
    frame();
    ASSERT_TRUE(box().active);
    EXPECT_EQ(box().phase, BOX_OPENING);
    EXPECT_EQ(box().openness, 0.0f);
    EXPECT_STREQ(box().text, tutorial_messages[2]);
    EXPECT_EQ(box().x, 512.0f);
    EXPECT_EQ(box().width, 900.0f);
    EXPECT_EQ(box().close_delay, 10);
}

TEST_F(BoxLifeCycle, OpensInFourteenStepsAndShowsTextOnTheFirstShowingStep) {
    cat_inside();
    frame();
    EXPECT_EQ(frames_in_phase(BOX_OPENING), 14);
    EXPECT_EQ(box().openness, 1.0f);
    EXPECT_EQ(box().chars_shown, 0);
    frame();
    EXPECT_EQ(box().chars_shown, 1);
}

TEST_F(BoxLifeCycle, ClosesTextLengthPlusElevenStepsAfterOpeningThenShrinksInFourteen) {
    cat_inside();
    frame();
    // The cat leaves during the opening because a box stays open while it is inside, and the wait
    // for the closing phase would run to its limit.
    cat_outside();
    frames_in_phase(BOX_OPENING);
    const auto length = static_cast<int>(std::strlen(tutorial_messages[2]));
    // One character appears per step and the close delay is 10, so a 33-character text would show
    // for 44 frames.
    EXPECT_EQ(frames_in_phase(BOX_SHOWING), length + 11);
    frame();
    EXPECT_EQ(box().chars_shown, 0) << "the text goes on the first closing step";
    // The 1 is the closing frame already run above.
    EXPECT_EQ(1 + frames_in_phase(BOX_CLOSING), 14);
    EXPECT_FALSE(box().active);
    EXPECT_EQ(box().openness, 0.0f);
}

TEST_F(BoxLifeCycle, StaysOpenWhileTheCatIsInsideAndClosesWhenItLeaves) {
    cat_inside();
    for (int i = 0; i < 1000; ++i) frame();
    EXPECT_TRUE(box().active);
    EXPECT_EQ(box().phase, BOX_SHOWING);
    cat_outside();
    frame();   // the check clears cat_inside after this frame's step
    frame();
    EXPECT_EQ(box().phase, BOX_CLOSING);
}

TEST_F(BoxLifeCycle, ReopensOnlyAfterItHasShrunkAway) {
    cat_inside();
    frame();
    cat_outside();
    frames_in_phase(BOX_OPENING);
    frames_in_phase(BOX_SHOWING);
    ASSERT_EQ(box().phase, BOX_CLOSING);
    frame();
    cat_inside();
    const int closing = frames_in_phase(BOX_CLOSING);
    // Fourteen closing frames in total, one of them run before the cat came back.
    EXPECT_EQ(closing, 13) << "a closing box is not reopened";
    // The check of the frame in which the box shrank away opened it afresh.
    EXPECT_TRUE(box().active);
    EXPECT_EQ(box().phase, BOX_OPENING);
    EXPECT_EQ(box().openness, 0.0f);
}

TEST_F(BoxLifeCycle, ABoxOpenWhenTheTutorialEndsFinishesInTheMainStage) {
    cat_inside();
    frame();
    frames_in_phase(BOX_OPENING);
    // Leaving the tutorial removes its objects and stops the trigger check.
    kill_entity(static_cast<uint32_t>(marker));
    // The cat is still inside, and no later check can report that it left; the box must still run
    // through its remaining phases and close.
    tutorial_triggers = 0;
    frames_in_phase(BOX_SHOWING);
    frames_in_phase(BOX_CLOSING);
    EXPECT_FALSE(box().active);
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_FALSE(box().active);
}

TEST_F(BoxLifeCycle, TriggerAreaIsCutToWholePixelsRoundTheCarrier) {
    // Round (1540.7, 1570.6) the 200 x 200 area is truncated to x 1440..1640,
    // y 1470..1670; the cat is a 1 x 1 square at its position.
    move_entity(entities[marker], 1540.7f, 1570.6f);
    struct Case {
        float x, y;
        bool opens;
    };
    // The values tell truncation from exact bounds: a cat at x 1439.5 reaches 1440.5, which
    // overlaps an edge at 1440 but would miss one at 1440.7, while at 1439.0 it merely touches
    // 1440.
    const Case cases[] = {
        {1439.5f, 1570.0f, true},  {1439.0f, 1570.0f, false},   // left edge
        {1639.5f, 1570.0f, true},  {1640.0f, 1570.0f, false},   // right edge
        {1540.0f, 1469.5f, true},  {1540.0f, 1469.0f, false},   // top edge
        {1540.0f, 1669.5f, true},  {1540.0f, 1670.0f, false},   // bottom edge
    };
    for (const Case &c : cases) {
        // A box opened by the previous case would remain active and spoil a case that expects
        // none.
        clear_text_boxes();
        cat_at(c.x, c.y);
        check_text_triggers();
        EXPECT_EQ(box().active != 0, c.opens) << "cat at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(BoxLifeCycle, TheCatsOwnTriggerIsIgnored) {
    // The cat stands in the middle of its own area, so counting it as a carrier would open box 3
    // at once.
    entities[player_slot].text_trigger = 3;
    check_text_triggers();
    EXPECT_FALSE(text_boxes[3].active);
    entities[player_slot].text_trigger = -1;
}

TEST_F(BoxLifeCycle, NoTriggerCheckWithoutTheTutorialFlag) {
    tutorial_triggers = 0;
    cat_inside();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(box().active);
}

TEST(BoxPattern, DriftsHalfAPixelDiagonallyEverySecondStep) {
    clear_text_boxes();
    box_pattern_u = 0.0f;
    box_pattern_v = 0.0f;
    box_pattern_phase = 0;
    for (int i = 0; i < 5; ++i) step_text_boxes();
    // The pattern moves on steps 1, 3 and 5, and three times 0.5 is 1.5, which a float holds
    // exactly.
    EXPECT_EQ(box_pattern_u, -1.5f);
    EXPECT_EQ(box_pattern_v, 1.5f);
    EXPECT_EQ(box_pattern_phase, 1);
}

}  // namespace

namespace {

TEST_F(BoxLifeCycle, AContinuedBoxStaysShutUntilTheCatLeavesAndComesBack) {
    cat_inside();
    for (int i = 0; i < 200; ++i) frame();
    ASSERT_EQ(box().phase, BOX_SHOWING);
    EXPECT_GT(text_box_target(2).width, 0.0f) << "an open box answers a tap";
    continue_text_box(2);
    EXPECT_EQ(box().phase, BOX_CLOSING);
    EXPECT_EQ(text_box_target(2).width, 0.0f) << "a closing box does not";
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_FALSE(box().active) << "the cat is still inside, yet the box stays shut";
    cat_outside();
    // This frame lets the check see the cat gone; moved out and back between two frames, it would
    // count as having stayed.
    frame();
    cat_inside();
    frame();
    EXPECT_TRUE(box().active) << "back in the area: the box opens again";
}

}  // namespace
