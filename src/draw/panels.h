// The panels drawn over a paused game: the pause panel and the options screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/input_device.h"
#include "raylib.h"

// One line of a panel's list: what it is and its keys or value.
struct PanelRow {
    std::string label;
    std::string value;
};

// What the options screen shows, filled in by the screen itself each frame.
struct OptionsView {
    std::vector<PanelRow> rows;
    int32_t chosen;        // the highlighted row
    int32_t volume_row;    // the row whose value is followed by the volume boxes
    int32_t volume;        // boxes lit, out of volume_steps
    int32_t volume_steps;
    std::string help[2];   // the two lines below the rows
};

extern OptionsView options_view;
// The pause panel's row under the mouse, or -1.
extern int32_t pause_highlight;

// The pause panel's rows that can be chosen: resume, the options, quit.
enum PauseRow : int32_t {
    PAUSE_RESUME = 0,
    PAUSE_OPTIONS = 1,
    PAUSE_QUIT = 2,
};
// Where row i of each panel is, in picture pixels.
Rectangle options_row_rect(int32_t row);
// A click on the volume row left of this turns it down, right of it up.
float options_volume_split_x();
Rectangle pause_row_rect(int32_t row);
// An empty options view and no pause row under the mouse, as the program
// starts them.
void reset_panels();

// The pause panel's list: resuming, the options and quitting, then every
// control, with the keys as they are bound now or the pad's or the touch
// screen's buttons when that is what the player uses.
std::vector<PanelRow> pause_panel_rows(InputDevice device);
void draw_pause_panel();
// The bar behind a panel's chosen row.
constexpr Color PANEL_ROW_HIGHLIGHT = {255, 161, 0, 90};
// A panel's backing, border and title, for the panels and the screens like them.
void draw_panel(Rectangle area, const char *title);
// A line of a panel's text with its shadow, and how wide it is.
void draw_row_text(const char *text, float x, float y, Color colour);
float row_text_width(const char *text);
void draw_options_panel();
