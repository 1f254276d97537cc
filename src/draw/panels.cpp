#include "draw/panels.h"

#include "draw/screens.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/options_screen.h"
#include "shell/settings.h"

namespace {

constexpr Rectangle PANEL = {152, 150, 720, 724};
constexpr float BORDER = 6.0f;
constexpr float TITLE_Y = 182.0f;
constexpr float ROWS_Y = 300.0f;
constexpr float ROW_PITCH = 40.0f;
constexpr float LABEL_X = 200.0f;
constexpr float KEYS_X = 500.0f;
constexpr int ROW_TEXT_SCALE = 4;
constexpr float ROW_SPACING = 4.0f;
constexpr Color PANEL_FILL = {20, 12, 6, 230};
constexpr float OPTION_ROW_PITCH = 46.0f;
constexpr float HELP_Y = 772.0f;
constexpr float VOLUME_BOXES_X = 640.0f;
constexpr Color ROW_HIGHLIGHT = {255, 161, 0, 90};

std::string key_name(int control) {
    const char *name = bound_key_name(key_bindings.key[control]);
    return name ? name : "?";
}

std::string action_keys(int control) {
    return key_name(control) + " / " + gamepad_button_label(ACTION_BUTTONS[control]);
}

void draw_panel_frame(const char *title) {
    DrawRectangleRec(PANEL, PANEL_FILL);
    DrawRectangleLinesEx(PANEL, BORDER, ORANGE);
    draw_text_centred(title, TITLE_Y, font_16x_bubble, ORANGE, 5, 4.0f);
}

// The volume as a row of ten boxes, lit up to the volume, after its number.
void draw_volume_boxes(int volume, float y) {
    for (int i = 0; i < VOLUME_STEPS; ++i) {
        const Rectangle box = {VOLUME_BOXES_X + 18.0f * static_cast<float>(i), y - 2, 14, 24};
        if (i < volume) {
            DrawRectangleRec(box, ORANGE);
        } else {
            DrawRectangleLinesEx(box, 2.0f, Fade(ORANGE, 0.6f));
        }
    }
}

const char *CONTROL_LABELS[BIND_COUNT] = {"ATTRACT KEY", "REPEL KEY", "BOMB KEY", "MEOW KEY", "PAUSE KEY"};

// The two help lines below the rows.
void draw_options_help() {
    const OptionsScreen &screen = options_screen;
    std::string first = "UP/DOWN - CHOOSE   LEFT/RIGHT - VOLUME";
    std::string second = "Z/ENTER - CHANGE   O/BACKSPACE - BACK";
    if (screen.waiting_control >= 0) {
        first = screen.refused ? "USE A LETTER, A DIGIT OR SPACE"
                               : std::string("PRESS THE NEW ") + CONTROL_LABELS[screen.waiting_control];
        second = "BACKSPACE - KEEP THE OLD KEY";
    }
    draw_text_centred(first.c_str(), HELP_Y, font_3x_square, YELLOW, 4, ROW_SPACING);
    draw_text_centred(second.c_str(), HELP_Y + ROW_PITCH, font_3x_square, WHITE, 4, ROW_SPACING);
}

void draw_row_text(const char *text, float x, float y, Color colour) {
    const float size = static_cast<float>(font_3x_square.baseSize * ROW_TEXT_SCALE);
    DrawTextEx(font_3x_square, text, Vector2{x + 2, y + 2}, size, ROW_SPACING, Fade(BLACK, 0.75f));
    DrawTextEx(font_3x_square, text, Vector2{x, y}, size, ROW_SPACING, colour);
}

}  // namespace

std::vector<PanelRow> pause_panel_rows() {
    return {
        {"RESUME", key_name(BIND_PAUSE) + " / START"},
        {"OPTIONS", "O / SELECT"},
        {"QUIT", "ESC"},
        {"", ""},
        {"MOVE", "ARROWS, WASD / D-PAD"},
        {"ATTRACT", action_keys(BIND_ATTRACT)},
        {"REPEL", action_keys(BIND_REPEL)},
        {"BOMB", action_keys(BIND_BOMB)},
        {"MEOW", action_keys(BIND_MEOW)},
        {"FAST FORWARD", "HOLD TAB / LB, RB"},
        {"ZOOM", "ALT, CTRL, SHIFT"},
        {"GAMEPAD", "J"},
        {"KEYBOARD", "K"},
    };
}

void draw_pause_panel() {
    draw_panel_frame("PAUSED");
    float y = ROWS_Y;
    for (const PanelRow &row : pause_panel_rows()) {
        draw_row_text(row.label.c_str(), LABEL_X, y, ORANGE);
        draw_row_text(row.keys.c_str(), KEYS_X, y, WHITE);
        y += ROW_PITCH;
    }
}

PanelRow options_row(int row) {
    const Settings s = settings_in_effect();
    switch (row) {
        case ROW_VOLUME: return {"VOLUME", "< " + std::to_string(s.volume) + " >"};
        case ROW_FULLSCREEN: return {"FULL SCREEN", s.fullscreen ? "ON" : "OFF"};
        case ROW_VSYNC: return {"VSYNC", s.vsync ? "ON" : "OFF"};
        case ROW_BACK: return {"BACK", ""};
        default: break;
    }
    const int control = row - ROW_FIRST_KEY;
    if (control < 0 || control >= BIND_COUNT) return {"", ""};
    if (options_screen.waiting_control == control) return {CONTROL_LABELS[control], "..."};
    const char *name = bound_key_name(s.keys.key[control]);
    return {CONTROL_LABELS[control], name ? name : "?"};
}

void draw_options_panel() {
    draw_panel_frame("OPTIONS");
    for (int row = 0; row < OPTION_ROW_COUNT; ++row) {
        const float y = ROWS_Y + OPTION_ROW_PITCH * static_cast<float>(row);
        const bool chosen = row == options_screen.row;
        if (chosen) DrawRectangleRec(Rectangle{LABEL_X - 16, y - 8, KEYS_X + 340 - LABEL_X, 36}, ROW_HIGHLIGHT);
        const PanelRow text = options_row(row);
        draw_row_text(text.label.c_str(), LABEL_X, y, chosen ? WHITE : ORANGE);
        draw_row_text(text.keys.c_str(), KEYS_X, y, WHITE);
        if (row == ROW_VOLUME) draw_volume_boxes(settings_in_effect().volume, y);
    }
    draw_options_help();
}
