/*
 * Draws the title and summary screens, the stage and success banners and the controls bar, and
 * supplies centred text drawing. A screen is painted back to front: draw_background covers the
 * whole picture first, then come the moving pictures or banner, the lists and the prompts.
 * Movement comes from shared angles and timers that are only read here, but draw_banner itself
 * ends a banner by resetting banner_kind. background_from_start links the making of the render
 * target to the first background drawn, which may then be skipped.
 */
#include "draw/screens.h"

#include <cmath>
#include <cstdio>

#include "draw/blit.h"
#include "draw/plain_pictures.h"
#include "draw/results.h"
#include "draw/world_draw.h"
#include "player/input_device.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "sim/animation.h"
#include "world/custom_stage.h"
#include "world/grid.h"

// banner_text writes a numbered title here and returns a pointer to it, so that text lasts only
// until the next such call or a reset.
char stage_banner_text[32];

namespace {

constexpr double DEG = PI / 180.0;
constexpr float PICTURE_SCALE = 2.0f;
constexpr double ORBIT_RADIUS = 337.92;
constexpr float BOB_HEIGHT = 50.0f;
constexpr float ORBIT_Y = 65.0f;
constexpr float LOGO_Y = 50.0f;
constexpr float BANNER_Y = 341.33334f;   // a third of the screen
constexpr float BANNER_OVER = 0.01f;
constexpr int BANNER_SIZE_FACTOR = 6;
// Leaves 20 pixels free on each side of the 1024 across.
constexpr float BANNER_MAX_WIDTH = 984.0f;
constexpr float PROMPT_Y = 959.0f;

struct MenuRow {
    const char *label;
    int bar_y;
    float text_y;
};

// Kept in the order of menu_selection's values, as draw_menu compares the row index with it and
// title_entry_rect looks rows up by the same index.
constexpr MenuRow MENU_ROWS[3] = {
    {"PLAY TUTORIAL", 612, 622},
    {"START GAME", 680, 690},
    {"EXIT", 748, 758},
};
constexpr int MENU_BAR_X = 256;
constexpr int MENU_BAR_WIDTH = 512;
constexpr int MENU_BAR_HEIGHT = 51;

// The controls line by device: what moves and, on the title, what selects.
// Each line keeps J/K at the same column.
struct ControlsLines {
    const char *title;
    const char *game;
};
// Indexed directly by the InputDevice value, as CONTINUE_PROMPTS is, with no range check: both
// must keep the enum's order, and a new device needs an entry in each.
constexpr ControlsLines CONTROLS_LINES[] = {
    {"ARROWS/WASD - MOVE                 Z - SELECT                 J/K - JOYSTICK/KEYBOARD",
     "ARROWS/WASD - MOVE                                            J/K - JOYSTICK/KEYBOARD"},
    {"D-PAD - MOVE                       A - SELECT                 J/K - JOYSTICK/KEYBOARD",
     "D-PAD - MOVE                                                  J/K - JOYSTICK/KEYBOARD"},
    {"STICK - MOVE                       TAP - SELECT",
     "STICK - MOVE"},
};
constexpr const char *CONTINUE_PROMPTS[] = {"[ PRESS 'Z' TO CONTINUE ]", "[ PRESS 'A' TO CONTINUE ]",
                                            "[ TAP TO CONTINUE ]"};

float pulse() { return static_cast<float>(std::sin(pulse_angle * DEG)); }

// The background the render target holds since it was made, until the
// frame after has been drawn; 0 for none.
unsigned int background_from_start = 0;

// A background over the whole screen: copied in when it has no transparent
// pixel (a blit of its screen copy, or drawn unblended), else drawn blended.
// Nothing is drawn before it, so a target already holding it is kept.
void draw_background(const Texture2D &picture) {
    const bool opaque = opaque_cell(picture, 0);
    const bool fills_screen = static_cast<float>(picture.width) * PICTURE_SCALE == static_cast<float>(SCREEN_PIXELS);
    // An id of 0 stands for no remembered background, so a picture without a texture must not
    // match it.
    const bool in_target = picture.id != 0 && picture.id == background_from_start;
    // Cleared before any return, so the shortcut serves one draw at most; after that, other things
    // have been drawn over the background in the target.
    background_from_start = 0;
    // A target already holding the picture skips even the copy. When the copy cannot be made,
    // control falls through to the ordinary drawing below.
    if (opaque && fills_screen && (in_target || blit_over_target(screen_copy(picture), render_target))) return;
    begin_plain_pictures();
    if (opaque) begin_unblended();
    DrawTextureEx(picture, Vector2{0, 0}, 0.0f, PICTURE_SCALE, WHITE);
    if (opaque) end_unblended();
    end_plain_pictures();
}

// The four pictures sweep across the top a quarter period apart, bobbing and
// fading with the bob.
void draw_orbiting_pictures() {
    for (int k = 0; k < 4; ++k) {
        const double a = (orbit_angle + 90.0 * k) * DEG;
        const double b = (bob_angle + 45.0 * k) * DEG;
        // Subtracting the full texture width centres the picture, since at twice its size that is
        // half of what is drawn.
        const float x = static_cast<float>(512.0 + ORBIT_RADIUS * std::sin(a)) - static_cast<float>(tex_emoji[k].width);
        const float d = static_cast<float>(BOB_HEIGHT * std::cos(b));
        // The bob runs from -50 to 50, so opacity runs from 0 at the top of the movement through
        // 0.5 midway to 1 at the bottom.
        const float opacity = (d + 50.0f) / 100.0f;
        DrawTextureEx(tex_emoji[k], Vector2{x, ORBIT_Y + d}, 0.0f, PICTURE_SCALE, Fade(WHITE, opacity));
    }
}

void draw_menu() {
    const float p = pulse();
    // As the pulse goes from -1 to 1 the hue goes from 17 to 57 and the opacity from 0 to 1.
    const Color highlight = Fade(ColorFromHSV(20.0f * p + 37.0f, 1.0f, 1.0f), 0.5f * p + 0.5f);
    for (int entry = 0; entry < 3; ++entry) {
        const MenuRow &row = MENU_ROWS[entry];
        const bool selected = entry == menu_selection;
        DrawRectangle(MENU_BAR_X, row.bar_y, MENU_BAR_WIDTH, MENU_BAR_HEIGHT, selected ? highlight : Fade(BLACK, 0.5f));
        draw_text_centred(row.label, row.text_y, font_16x_bubble, selected ? RED : GRAY, 2, 1.0f);
    }
}

// A line of the controls bar: a shadow, then the text in orange.
void draw_corner_text(const char *text) {
    const float size = static_cast<float>(font_3x_square.baseSize * 3);
    DrawTextEx(font_3x_square, text, Vector2{6, 5}, size, 3.0f, Fade(BLACK, 0.75f));
    DrawTextEx(font_3x_square, text, Vector2{4, 3}, size, 3.0f, ORANGE);
}

}  // namespace

void draw_text_centred(const char *text, float y, Font font, Color colour, int size_factor, float spacing) {
    draw_text_centred_at(text, SCREEN_PIXELS * 0.5f, y, font, colour, size_factor, spacing);
}

void draw_text_centred_at(const char *text, float cx, float y, Font font, Color colour, int size_factor,
                          float spacing) {
    const float size = static_cast<float>(font.baseSize * size_factor);
    const float w = MeasureTextEx(font, text, size, spacing).x;
    const float x = cx - static_cast<float>(static_cast<int>(w * 0.5f));
    DrawTextEx(font, text, Vector2{x, y}, size, spacing, colour);
}

void draw_title_screen() {
    draw_background(tex_title_bg);
    draw_orbiting_pictures();
    const float logo_x = static_cast<float>(512.0 - tex_title.width / 2.0);
    // The logo is only ever drawn so, and is kept blue first for it.
    begin_plain_pictures();
    DrawTextureEx(tex_title, Vector2{logo_x, LOGO_Y}, 0.0f, 1.0f, WHITE);
    end_plain_pictures();
    // Has to come after end_plain_pictures: the sampling-only shader ignores tints, and the bars
    // and texts depend on theirs.
    draw_menu();
    draw_title_extras();
    draw_text_centred("FEATURING THE SUAVE MEOWS OF BRINDLEWORTH.", 964, font_16x_bubble, YELLOW, 1, 1.0f);
    draw_text_centred("THE LEFT OF CENTER HALF-BROTHER OF MOXIETTA", 989, font_16x_bubble, YELLOW, 1, 1.0f);
}

Rectangle title_entry_rect(int entry) {
    // Out-of-range entries take the nearest row, so -1 gives the first bar and 5 the last, and the
    // table is never read outside its bounds.
    const int clamped = entry < 0 ? 0 : (entry > 2 ? 2 : entry);
    return Rectangle{static_cast<float>(MENU_BAR_X), static_cast<float>(MENU_ROWS[clamped].bar_y),
                     static_cast<float>(MENU_BAR_WIDTH), static_cast<float>(MENU_BAR_HEIGHT)};
}

const char *controls_line(bool in_game, InputDevice device) {
    const ControlsLines &lines = CONTROLS_LINES[device];
    return in_game ? lines.game : lines.title;
}

const char *continue_prompt(InputDevice device) { return CONTINUE_PROMPTS[device]; }

void draw_controls_bar(bool in_game) {
    const char *pad = seam.gamepad_name(0);
    if (pad != nullptr && pad[0] != '\0') draw_corner_text(pad);
    draw_corner_text(controls_line(in_game, input_device()));
}

const char *banner_text(int kind) {
    switch (kind) {
        case BANNER_SUCCESS: return "SUCCESS!";
        case BANNER_STAGE:
            // A custom stage's own title wins over the number; without one, stage 3 reads "STAGE
            // 03".
            if (const char *title = custom_stage_title()) return title;
            std::snprintf(stage_banner_text, sizeof stage_banner_text, "STAGE %02d", grid.stage);
            return stage_banner_text;
        default: return nullptr;
    }
}

namespace {

// The banner's size: six times the font, less for a stage title too long
// to fit across the screen at that size.
int banner_size_factor(const char *text) {
    int factor = BANNER_SIZE_FACTOR;
    // Spacing grows with the factor too, so the width shrinks in proportion: a title 1200 wide at
    // 6 is 1000 at 5, still too wide, and 800 at 4, which is used. At 1 the search stops, whether
    // the title fits or not.
    while (factor > 1) {
        const float size = static_cast<float>(font_16x_bubble.baseSize * factor);
        if (MeasureTextEx(font_16x_bubble, text, size, static_cast<float>(factor)).x <= BANNER_MAX_WIDTH) break;
        --factor;
    }
    return factor;
}

}  // namespace

void draw_banner(int kind) {
    // Fade caps opacity at 1, so the banner is solid while the timer is at least 0.25 and fades
    // below that; 0.1 gives 0.4.
    const float opacity = banner_timer * 4.0f;
    if (const char *text = banner_text(kind)) {
        const int factor = banner_size_factor(text);
        draw_text_centred(text, BANNER_Y, font_16x_bubble, Fade(ORANGE, opacity), factor, static_cast<float>(factor));
    }
    // Runs whether or not there was text to draw, so a kind without a text is ended too.
    if (banner_timer <= BANNER_OVER) banner_kind = -1;
}

// Call once the target has been made with this background's pixels in it. The next draw_background
// uses up the note, whichever picture it draws.
void background_in_target_from_start(const Texture2D &background) { background_from_start = background.id; }

// Needed when the target stops holding that background before it is drawn; otherwise
// draw_background would skip it and leave the wrong pixels showing.
void forget_background_in_target() { background_from_start = 0; }

// True only when the current screen starts by overwriting the whole picture: its background must
// be opaque and, doubled, reach across both ways, so 512 by 512 is enough. Screens other than the
// title and summary give false.
bool screen_background_covers_picture() {
    const Texture2D *background = screen_state == SCREEN_TITLE     ? &tex_title_bg
                                  : screen_state == SCREEN_SUMMARY ? &tex_summary_bg
                                                                   : nullptr;
    return background != nullptr && opaque_cell(*background, 0) &&
           static_cast<float>(background->width) * PICTURE_SCALE >= static_cast<float>(SCREEN_PIXELS) &&
           static_cast<float>(background->height) * PICTURE_SCALE >= static_cast<float>(SCREEN_PIXELS);
}

void draw_summary_screen() {
    draw_background(tex_summary_bg);
    draw_banner(BANNER_SUCCESS);
    draw_summary_results();
    draw_text_centred(continue_prompt(input_device()), PROMPT_Y, font_16x_bubble, Fade(WHITE, 0.5f * pulse() + 0.5f), 2,
                      1.0f);
}

// Clears the whole buffer, so a pointer banner_text returned to it earlier then reads as an empty
// text.
void reset_stage_banner_text() {
    for (char &c : stage_banner_text) c = '\0';
}
