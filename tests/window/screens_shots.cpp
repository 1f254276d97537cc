// Draws the title, a tutorial box, the HUD with a part-full meter, a stage
// banner and the summary through the game's own draw pass, saves each
// picture as a PNG in the folder given on the command line and checks the
// pixels that must be visible. Run from the game's folder (gfx/ below it).
#include <string>

#include "draw/results.h"
#include "draw/screens.h"
#include "draw/stage_list_draw.h"
#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/text_boxes.h"
#include "stage/stage_loading.h"
#include "sim/stage_results.h"
#include "window/shot_program.h"
#include "world/grid.h"

namespace {

using shot_program::count_pixels;
using shot_program::draw_and_save;
using shot_program::expect;

// Bounds are strict, so white needs 226 or more in every channel. Gray needs three equal channels,
// so a tinted or blended pixel does not count.
bool is_white(Color c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool is_red(Color c) { return c.r > 150 && c.g < 80 && c.b < 90; }
bool is_gray(Color c) { return c.r > 90 && c.r < 170 && c.r == c.g && c.g == c.b; }
bool is_yellow(Color c) { return c.r > 200 && c.g > 200 && c.b < 80; }
// Orange to yellow, as the meter, the banner and the people count are.
bool is_warm(Color c) { return c.r > 180 && c.g > 60 && c.b < 90 && c.r >= c.g; }

// A plain channel sum from 0 to 765, used only to compare two pixels with each other.
int brightness(Color c) { return c.r + c.g + c.b; }

// The count found and the count wanted both go into the printed line, so a failing threshold can
// be judged from the output alone.
void expect_at_least(const Image &image, const char *scene, const char *what, Rectangle r, bool (*wanted)(Color),
                     int minimum) {
    const int n = count_pixels(image, r, wanted);
    expect(n >= minimum, scene, std::string(what) + " (" + std::to_string(n) + " pixels, want " +
                                    std::to_string(minimum) + ")");
}

// The stub below reads this at call time, so it has to be set before the frame that should show
// the name.
const char *pad_name = nullptr;
const char *scripted_pad_name(int) { return pad_name; }

// Each check starts here, directly or through play_tutorial(), because all the screens draw from
// the same globals. The fade and pulse are set after the reset so that they hold whatever values
// the reset leaves.
void fresh_game() {
    new_game_reset();
    fade_alpha = 0.0f;
    fade_step = 0.0f;
    pulse_angle = 90.0f;   // pulses at their brightest
}

// The fade is cleared a second time, after reset_stage(), and the banner is removed too, so
// neither can cover the pixels under test. A kind of -1 means no banner.
void play_tutorial() {
    fresh_game();
    stage_index = 0;
    screen_state = SCREEN_PLAYING;
    reset_stage(0);
    fade_alpha = 0.0f;
    fade_step = 0.0f;
    banner_kind = -1;
}

// Sets no screen_state itself, so it relies on the title being the current screen after
// fresh_game().
void check_title() {
    fresh_game();
    menu_selection = MENU_START;
    const Image title = draw_and_save("title");
    const char *s = "title";
    // Bars start at x 256 and lie 68 rows apart (612, 680, 748). This point is 6 pixels in and 4
    // down from the corner of the middle one, and the unselected sample sits at the same spot in
    // the bar above.
    const Color selected = GetImageColor(title, 262, 684);
    expect(is_warm(selected) || is_yellow(selected), s, "the chosen entry's bar is lit");
    const Color outside = GetImageColor(title, 250, 616);
    const Color unselected = GetImageColor(title, 262, 616);
    // The bar may keep at most 60% of the brightness just outside it, plus 3 levels of slack for
    // dark backgrounds. With 300 outside, up to 183 passes.
    expect(brightness(unselected) * 10 <= brightness(outside) * 6 + 30, s, "the other bars are half-dark");
    expect_at_least(title, s, "START GAME in red", Rectangle{256, 680, 512, 51}, is_red, 150);
    expect_at_least(title, s, "PLAY TUTORIAL in gray", Rectangle{256, 612, 512, 51}, is_gray, 150);
    expect_at_least(title, s, "EXIT in gray", Rectangle{256, 748, 512, 51}, is_gray, 50);
    expect_at_least(title, s, "the credit lines in yellow", Rectangle{0, 960, 1024, 60}, is_yellow, 300);
    expect_at_least(title, s, "the controls line", Rectangle{0, 0, 1024, 40}, is_warm, 150);

    // The picture taken without a scripted name is the baseline; only the top 40 rows of the two
    // are compared.
    pad_name = "TEST PAD WITH A LONG NAME";
    seam.gamepad_name = scripted_pad_name;
    const Image with_pad = draw_and_save("title_with_gamepad");
    int changed = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const Color a = GetImageColor(title, x, y);
            const Color b = GetImageColor(with_pad, x, y);
            changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    expect(changed > 100, s, "a gamepad's name is drawn in the corner");
    // Puts the real functions back, since the seam is shared and later checks would otherwise
    // still see the scripted pad.
    seam = raylib_seam();
    UnloadImage(with_pad);
    UnloadImage(title);
}

// The box is centred on (512, 200) and measures 900 x 200, so it spans x 62 to 962 and y 100 to
// 300. The sampled frame points lie one or two pixels inside those edges and must move with the
// box.
void check_text_box() {
    play_tutorial();
    open_text_box(1, 512, 200, 900, 200, 1, 10);
    for (int step = 0; step < 15; ++step) step_text_boxes();   // grown, text on
    const Image shot = draw_and_save("tutorial_box");
    const char *s = "tutorial box";
    expect(is_white(GetImageColor(shot, 63, 200)), s, "left edge of the frame");
    expect(is_white(GetImageColor(shot, 512, 101)), s, "top edge of the frame");
    expect(is_white(GetImageColor(shot, 960, 298)), s, "bottom-right corner of the frame");
    expect_at_least(shot, s, "the message in white", Rectangle{80, 110, 860, 180}, is_white, 2000);
    // Wrapped: the words start near 5% of the box from its left edge.
    expect_at_least(shot, s, "wrapped lines start at the left margin", Rectangle{105, 110, 40, 180}, is_white, 40);
    UnloadImage(shot);
}

// Stands in for the measured frame time, so that the number of simulated steps does not depend on
// how fast the machine runs.
float one_step() { return 1.0f / 60.0f; }

// Leftmost and rightmost columns with a white pixel inside a region.
Vector2 white_span(const Image &image, Rectangle r) {
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    // Without a white pixel the span stays inverted. For the region x 80 to 940 that gives 940 and
    // 79, whose middle of 509.5 would pass as centred; the one-line check still fails then,
    // because its row search over a negative width finds nothing.
    int left = x0 + w, right = x0 - 1;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (!is_white(GetImageColor(image, x, y))) continue;
            if (x < left) left = x;
            if (x > right) right = x;
        }
    }
    return Vector2{static_cast<float>(left), static_cast<float>(right)};
}

// The cat walks up to the marker of the patch message and waits there.
void check_triggered_box() {
    play_tutorial();
    seam.frame_time = one_step;
    // Only the position is set; the box must be opened by the game's own update, not by a call
    // from here.
    entities[player_slot].x = 1540;
    entities[player_slot].y = 1570;
    // Twenty frames of 1/60 second simulate a third of a second, in which the box has to open and
    // show its first letters.
    for (int frame = 0; frame < 20; ++frame) update_steps();
    seam = raylib_seam();
    const char *s = "triggered box";
    expect(text_boxes[2].active && text_boxes[2].chars_shown > 0, s, "the patch message opened by the cat");
    const Image shot = draw_and_save("tutorial_box_triggered");
    expect_at_least(shot, s, "the message in white", Rectangle{80, 110, 860, 180}, is_white, 500);
    UnloadImage(shot);
}

// A message short enough for one line sits in the middle of its box.
void check_one_line_box() {
    play_tutorial();
    open_text_box(3, 512, 200, 900, 200, 3, 10);
    // Replaced after the opening, so the opening cannot overwrite it, and before the steps that
    // bring the text on.
    text_boxes[3].text = "FEED THE PUMPKIN";
    for (int step = 0; step < 15; ++step) step_text_boxes();
    const Image shot = draw_and_save("tutorial_box_one_line");
    const char *s = "one-line box";
    const Vector2 span = white_span(shot, Rectangle{80, 110, 860, 180});
    const float centre = 0.5f * (span.x + span.y);
    // Words are set a space advance apart while the centring measures the
    // whole line with its character spacing, so the words sit a little left.
    expect(centre > 500 && centre < 516, s, "centred across (middle at " + std::to_string(centre) + ")");
    // -1 marks that no row with white was found yet. The first hit fixes the top and each later
    // one moves the bottom, so rows 190 to 209 give a middle of 199.5, near the box's centre at
    // 200.
    int top = -1, bottom = -1;
    for (int y = 110; y < 290; ++y) {
        if (count_pixels(shot, Rectangle{span.x, static_cast<float>(y), span.y - span.x + 1, 1}, is_white) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    const float middle = 0.5f * (top + bottom);
    expect(middle > 188 && middle < 212, s, "centred up and down (middle at " + std::to_string(middle) + ")");
    UnloadImage(shot);
}

void check_hud() {
    play_tutorial();
    game.meter_segments = 4;
    game.people_count = 42;
    // Index 0 has the longest cooldown and index 2 has none; the gauge comparison below depends on
    // these two values.
    const float cooldowns[4] = {600, 300, 0, 150};
    for (int i = 0; i < 4; ++i) game.action_cooldown[i] = cooldowns[i];
    game.meter_sparks[0] = MeterSpark{700, 40, 1.5f};
    // A fixed seed keeps random draws during the frame the same from run to run.
    seed_rng_with(5);
    const Image shot = draw_and_save("hud");
    const char *s = "hud";
    expect_at_least(shot, s, "innermost left segment lit", Rectangle{416 + 8, 28, 48, 48}, is_warm, 100);
    expect_at_least(shot, s, "innermost right segment lit", Rectangle{544 + 8, 28, 48, 48}, is_warm, 100);
    // Segments are 36 pixels apart going outwards from x 416. Eight steps out (x 136) lies beyond
    // the four that are set, while two steps out (x 352) lies within them.
    const int unlit = count_pixels(shot, Rectangle{416 - 36 * 8 + 8, 28, 48, 48}, is_warm);
    const int lit = count_pixels(shot, Rectangle{416 - 36 * 2 + 8, 28, 48, 48}, is_warm);
    // The factor allows for some warm colour in empty segments, and the constant stops a near-zero
    // count from passing: 20 unlit pixels require more than 90 lit ones, and none still require
    // 51.
    expect(lit > unlit * 2 + 50, s, "lit segments stand out from empty ones");
    expect(is_warm(GetImageColor(shot, 700, 40)), s, "a spark above the meter");
    expect_at_least(shot, s, "the people count", Rectangle{754, 960, 270, 60}, is_warm, 150);
    // The full gauge (bomb) differs from the empty one (attract) inside its fill.
    int differing = 0;
    for (int y = 916; y < 1016; ++y) {
        for (int x = 20; x < 76; ++x) {
            const Color empty = GetImageColor(shot, x, y);
            // An offset of 188 reaches the same spot in the gauge of index 2, so equal gauges
            // would give no difference.
            const Color full = GetImageColor(shot, x + 188, y);
            differing += (empty.r != full.r || empty.g != full.g || empty.b != full.b) ? 1 : 0;
        }
    }
    // The region holds 100 x 56 = 5600 pixels, and more than a quarter of them, 1400, must differ.
    expect(differing > 100 * 56 / 4, s, "a ready gauge is filled, a used one empty");
    UnloadImage(shot);
}

void check_banner() {
    play_tutorial();
    banner_kind = BANNER_STAGE;
    banner_timer = 4.0f;
    const Image shot = draw_and_save("stage_banner");
    expect_at_least(shot, "stage banner", "STAGE 00 in orange", Rectangle{0, 341, 1024, 96}, is_warm, 3000);
    // Less than one 60 Hz frame remains, so the timer runs out during the next draw. The test
    // reads banner_kind afterwards, not the picture, so the draw has to come first.
    banner_timer = 0.005f;
    const Image gone = draw_and_save("stage_banner_over");
    expect(banner_kind == -1, "stage banner", "a run-out banner removes itself");
    UnloadImage(gone);
    UnloadImage(shot);
}

void check_summary() {
    fresh_game();
    screen_state = SCREEN_SUMMARY;
    banner_kind = -1;
    banner_timer = 3.0f;
    const Image shot = draw_and_save("summary");
    const char *s = "summary";
    expect_at_least(shot, s, "SUCCESS! in orange", Rectangle{0, 341, 1024, 96}, is_warm, 3000);
    expect_at_least(shot, s, "the prompt to continue", Rectangle{0, 959, 1024, 60}, is_white, 300);
    UnloadImage(shot);
}

// The summary of a stage from the stage list, once its choices are shown,
// behind its best time; STAGE LIST highlighted.
void check_results() {
    fresh_game();
    grid.stage = 1;
    screen_state = SCREEN_SUMMARY;
    banner_kind = -1;
    banner_timer = 0.0f;
    won_stage = WonStage{{5432, 120, 14, 2}, 5000, 5000, false};
    // The last value is the index of the highlighted entry, here STAGE LIST. The lit region
    // checked below starts at x 512 and the gray one ends at 480, so another choice needs other
    // regions.
    results_view = ResultsView{true, {"RETRY", "NEXT", "STAGE LIST", "TITLE"}, 2};
    const Image shot = draw_and_save("results");
    const char *s = "results";
    expect_at_least(shot, s, "the stage's title", Rectangle{0, 448, 1024, 40}, is_white, 300);
    expect_at_least(shot, s, "the chosen entry lit", Rectangle{512, 878, 200, 51}, is_warm, 3000);
    expect_at_least(shot, s, "the others in gray", Rectangle{100, 878, 380, 51}, is_gray, 200);
    // The view is a global that fresh_game() does not visibly clear, so it is emptied before the
    // next check.
    results_view = ResultsView{};
    UnloadImage(shot);
}

// The stage list, scrolled down a long list, and a stage's problems.
void check_stage_list() {
    fresh_game();
    screen_state = SCREEN_STAGE_LIST;
    // A reference to the global that the draw pass reads, so edits here show in the next frame.
    StageListView &view = stage_list_view;
    const char *titles[] = {"FIRST STEPS", "ROCKS AND BOMBS", "COPS AND THUGS", "THE LONG WAY ROUND",
                            "DOORS EVERYWHERE", "BEHIND THE REPULSERS", "BIG TOWN", "PUMPKIN SQUARE"};
    view.rows.clear();
    // Sixteen rows reuse eight titles. Row 12 becomes DOORS EVERYWHERE, 22 X 10, NEW, as 12 % 8 is
    // 4, 12 % 5 is 2 and 12 divides by 3.
    for (int i = 0; i < 16; ++i) {
        view.rows.push_back({titles[i % 8], std::to_string(10 + i) + " X " + std::to_string(8 + i % 5),
                             i % 3 == 0 ? "NEW" : stage_time_text(3000 + 977 * i).text});
    }
    view.chosen = 12;
    view.first_shown = 3;
    view.about = "FROM THE GAME'S PACK";
    view.help[0] = "UP/DOWN - CHOOSE   Z/ENTER - PLAY";
    view.help[1] = "O/BACKSPACE - BACK";
    const Image list = draw_and_save("stage_list");
    // The 9 is chosen minus first_shown, 12 - 3, at 40 pixels a row, which gives y 676. It must
    // follow any change to either value.
    const float chosen_y = 316 + 9 * 40;
    expect_at_least(list, "stage list", "the chosen title in white", Rectangle{90, chosen_y, 400, 24}, is_white, 200);
    expect_at_least(list, "stage list", "the row above in orange", Rectangle{90, chosen_y - 40, 400, 24}, is_warm,
                    200);
    UnloadImage(list);

    // The rows stay filled; giving the same view a title and problems is what changes the second
    // picture.
    view.problems_title = "SMUDGED";
    view.problems = {"smudged.png: block (5, 3): colour (250, 0, 0) is not in the palette; read as open ground",
                     "smudged.png: block (7, 2): a white pixel that no road piece matches (a dead end)"};
    view.help[0] = "MEND THE STAGE AND TRY AGAIN";
    view.help[1] = "Z/ENTER OR O/BACKSPACE - BACK";
    const Image problems = draw_and_save("stage_problems");
    expect_at_least(problems, "stage problems", "the problems in white", Rectangle{80, 316, 860, 120}, is_white,
                    500);
    view = StageListView{};
    UnloadImage(problems);
}

}  // namespace

// The window has to be open before any check draws. A failed expectation is only counted, so the
// remaining checks still run.
int main(int argc, char **argv) {
    if (!shot_program::open(argc, argv, "screens_shots", "VORNASH screens")) return 2;
    check_title();
    check_text_box();
    check_triggered_box();
    check_one_line_box();
    check_hud();
    check_banner();
    check_summary();
    check_results();
    check_stage_list();

    // Gives 0 when every expectation held and 1 otherwise; a wrong command line has already
    // returned 2.
    return shot_program::close();
}
