#include "draw/panels.h"

#include "draw/screens.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/assets.h"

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

std::string key_name(int control) {
    const char *name = bound_key_name(key_bindings.key[control]);
    return name ? name : "?";
}

std::string action_keys(int control) {
    return key_name(control) + " / " + gamepad_button_label(ACTION_BUTTONS[control]);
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
    DrawRectangleRec(PANEL, PANEL_FILL);
    DrawRectangleLinesEx(PANEL, BORDER, ORANGE);
    draw_text_centred("PAUSED", TITLE_Y, font_16x_bubble, ORANGE, 5, 4.0f);
    float y = ROWS_Y;
    for (const PanelRow &row : pause_panel_rows()) {
        draw_row_text(row.label.c_str(), LABEL_X, y, ORANGE);
        draw_row_text(row.keys.c_str(), KEYS_X, y, WHITE);
        y += ROW_PITCH;
    }
}
