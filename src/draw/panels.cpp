/*
 * Draws the pause and options panels and gives the rectangles of their rows. The drawing code
 * takes its highlights from the same row functions that are offered to callers, so a row's
 * highlight and its reported area cannot drift apart. What is shown comes from shared state:
 * options_view holds the options rows, help lines and volume, and pause_highlight the marked pause
 * row. Both must be set before drawing, and reset_panels puts them back to their starting values.
 * The options layout follows touch_controls_on, while the pause panel keeps one layout and changes
 * its text with the input device.
 */
#include "draw/panels.h"

#include "draw/screens.h"
#include "player/input_device.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/assets.h"

OptionsView options_view{};
// Rows count from 0, so -1 matches none and no row is highlighted.
int32_t pause_highlight = -1;

namespace {

constexpr Rectangle PANEL = {152, 150, 720, 724};
constexpr float BORDER = 6.0f;
constexpr float TITLE_Y = 182.0f;
constexpr float ROWS_Y = 300.0f;
constexpr float PAUSE_ROW_PITCH = 40.0f;
constexpr float OPTION_ROW_PITCH = 46.0f;
constexpr float LABEL_X = 200.0f;
constexpr float VALUE_X = 500.0f;
constexpr float HIGHLIGHT_RIGHT = 840.0f;
constexpr float HELP_Y = 772.0f;
constexpr float HELP_PITCH = 40.0f;
constexpr float VOLUME_BOXES_X = 640.0f;
constexpr int ROW_TEXT_SCALE = 4;
constexpr float ROW_SPACING = 4.0f;
constexpr Color PANEL_FILL = {20, 12, 6, 230};

// Where the options screen's rows go: for the mouse and the keys, or, while
// the touch controls are shown, over the whole picture with rows tall
// enough for a fingertip on a phone.
struct OptionsLayout {
    Rectangle panel;
    float rows_y, pitch, row_height, label_x, value_x, boxes_x, right, help_y;
};
constexpr OptionsLayout DESK_OPTIONS = {PANEL,   ROWS_Y,         OPTION_ROW_PITCH, 36, LABEL_X,
                                        VALUE_X, VOLUME_BOXES_X, HIGHLIGHT_RIGHT,  HELP_Y};
constexpr OptionsLayout TOUCH_OPTIONS = {{24, 24, 976, 976}, 150, 76, 68, 64, 560, 730, 960, 900};
// The row's text sits this far below the top of its highlight.
constexpr float DESK_TEXT_DROP = 8.0f;

// Looked up anew on each call, so drawing and row rectangles switch together when the touch
// controls come or go.
const OptionsLayout &options_layout() { return touch_controls_on ? TOUCH_OPTIONS : DESK_OPTIONS; }

float options_row_y(int32_t row) {
    const OptionsLayout &l = options_layout();
    return l.rows_y + l.pitch * static_cast<float>(row);
}

std::string key_name(int control) { return control_button_name(control, DEVICE_KEYBOARD); }

// The keyboard's key with the pad's button after it; on the pad or the touch
// screen, what the player presses there.
std::string action_keys(int control, InputDevice device) {
    if (device != DEVICE_KEYBOARD) return control_button_name(control, device);
    // control also indexes ACTION_BUTTONS, so this is only for the action binds; the pause row
    // puts its text together from key_name instead.
    return key_name(control) + " / " + gamepad_button_label(ACTION_BUTTONS[control]);
}


// The volume as a row of boxes, lit up to the volume.
void draw_volume_boxes(int32_t volume, int32_t steps, float y) {
    for (int32_t i = 0; i < steps; ++i) {
        // Boxes are 14 wide and 18 apart, leaving gaps of 4. A volume of 3 fills boxes 0 to 2 and
        // outlines the rest.
        const Rectangle box = {options_layout().boxes_x + 18.0f * static_cast<float>(i), y - 2, 14, 24};
        if (i < volume) {
            DrawRectangleRec(box, ORANGE);
        } else {
            DrawRectangleLinesEx(box, 2.0f, Fade(ORANGE, 0.6f));
        }
    }
}

void draw_panel_frame(const char *title) { draw_panel(PANEL, title); }

}  // namespace

void draw_panel(Rectangle area, const char *title) {
    DrawRectangleRec(area, PANEL_FILL);
    DrawRectangleLinesEx(area, BORDER, ORANGE);
    // Keeps the title 182 - 150 = 32 pixels below the top of whatever area is given, so the touch
    // panel at y = 24 has its title at 56.
    draw_text_centred(title, area.y + TITLE_Y - PANEL.y, font_16x_bubble, ORANGE, 5, 4.0f);
}

void draw_row_text(const char *text, float x, float y, Color colour) {
    const float size = static_cast<float>(font_3x_square.baseSize * ROW_TEXT_SCALE);
    DrawTextEx(font_3x_square, text, Vector2{x + 2, y + 2}, size, ROW_SPACING, Fade(BLACK, 0.75f));
    DrawTextEx(font_3x_square, text, Vector2{x, y}, size, ROW_SPACING, colour);
}

// Uses the same size and spacing as draw_row_text, so the two must change together. The 2-pixel
// shadow is not counted.
float row_text_width(const char *text) {
    const float size = static_cast<float>(font_3x_square.baseSize * ROW_TEXT_SCALE);
    return MeasureTextEx(font_3x_square, text, size, ROW_SPACING).x;
}

// A row's place in this list is its index for pause_highlight and pause_row_rect, so inserting or
// moving an entry shifts which row is highlighted. The pair of empty strings is a spacer that
// still takes up an index. RESUME and OPTIONS are rows 0 and 1 in both lists.
std::vector<PanelRow> pause_panel_rows(InputDevice device) {
    if (device == DEVICE_TOUCH) {
        return {
            {"RESUME", "TAP HERE OR PAUSE"},
            {"OPTIONS", "TAP HERE"},
            {"", ""},
            {"MOVE", "THE STICK"},
            {"ATTRACT", "ATTRACT BUTTON"},
            {"REPEL", "REPEL BUTTON"},
            {"BOMB", "BOMB BUTTON"},
            {"MEOW", "MEOW BUTTON"},
        };
    }
    const bool pad = device == DEVICE_GAMEPAD;
    return {
        {"RESUME", pad ? "START" : key_name(BIND_PAUSE) + " / START"},
        {"OPTIONS", pad ? "SELECT" : "O / SELECT"},
        {"QUIT", "ESC"},
        {"", ""},
        {"MOVE", pad ? "D-PAD" : "ARROWS, WASD / D-PAD"},
        {"ATTRACT", action_keys(BIND_ATTRACT, device)},
        {"REPEL", action_keys(BIND_REPEL, device)},
        {"BOMB", action_keys(BIND_BOMB, device)},
        {"MEOW", action_keys(BIND_MEOW, device)},
        {"FAST FORWARD", pad ? "HOLD LB, RB" : "HOLD TAB / LB, RB"},
        {"ZOOM", "ALT, CTRL, SHIFT"},
        {"GAMEPAD", "J"},
        {"KEYBOARD", "K"},
    };
}

Rectangle options_row_rect(int32_t row) {
    const OptionsLayout &l = options_layout();
    // Half of any extra row height goes above the text, which keeps it centred in taller rows. The
    // desk drop is 8; the touch drop is 8 + (68 - 36) / 2 = 24, so touch row 0 has its text at 150
    // and its highlight from 126 to 194.
    const float drop = DESK_TEXT_DROP + (l.row_height - DESK_OPTIONS.row_height) / 2;
    return Rectangle{l.label_x - 16, options_row_y(row) - drop, l.right - l.label_x, l.row_height};
}

// Falls between the start of the value and the volume boxes in both layouts: 560 before 640 at the
// desk, 620 before 730 on touch.
float options_volume_split_x() { return options_layout().value_x + 60; }

Rectangle pause_row_rect(int32_t row) {
    // Row 0 covers 294 to 330 and row 1 starts at 334, so neighbouring rows never overlap and a
    // point in the 4-pixel gap belongs to neither.
    return Rectangle{LABEL_X - 16, ROWS_Y + PAUSE_ROW_PITCH * static_cast<float>(row) - 6, HIGHLIGHT_RIGHT - LABEL_X,
                     PAUSE_ROW_PITCH - 4};
}

void draw_pause_panel() {
    draw_panel_frame("PAUSED");
    const std::vector<PanelRow> rows = pause_panel_rows(input_device());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const float y = ROWS_Y + PAUSE_ROW_PITCH * static_cast<float>(row);
        const bool chosen = row == pause_highlight;
        // The highlight goes down before the text, which would otherwise be painted over.
        if (chosen) DrawRectangleRec(pause_row_rect(row), PANEL_ROW_HIGHLIGHT);
        draw_row_text(rows[i].label.c_str(), LABEL_X, y, chosen ? WHITE : ORANGE);
        draw_row_text(rows[i].value.c_str(), VALUE_X, y, WHITE);
    }
}

void draw_options_panel() {
    const OptionsView &view = options_view;
    const OptionsLayout &layout = options_layout();
    draw_panel(layout.panel, "OPTIONS");
    for (size_t i = 0; i < view.rows.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const float y = options_row_y(row);
        const bool chosen = row == view.chosen;
        if (chosen) DrawRectangleRec(options_row_rect(row), PANEL_ROW_HIGHLIGHT);
        draw_row_text(view.rows[i].label.c_str(), layout.label_x, y, chosen ? WHITE : ORANGE);
        draw_row_text(view.rows[i].value.c_str(), layout.value_x, y, WHITE);
        // The boxes are drawn on the volume's row only; a volume_row that matches no index leaves
        // them out.
        if (row == view.volume_row) draw_volume_boxes(view.volume, view.volume_steps, y);
    }
    draw_text_centred(view.help[0].c_str(), layout.help_y, font_3x_square, YELLOW, ROW_TEXT_SCALE, ROW_SPACING);
    draw_text_centred(view.help[1].c_str(), layout.help_y + HELP_PITCH, font_3x_square, WHITE, ROW_TEXT_SCALE,
                      ROW_SPACING);
}

void reset_panels() {
    options_view = OptionsView{};
    pause_highlight = -1;
}
