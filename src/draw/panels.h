// The panels drawn over a paused game.
#pragma once

#include <string>
#include <vector>

// One line of a panel's list: what it does and the keys and buttons for it.
struct PanelRow {
    std::string label;
    std::string keys;
};

// The pause panel's list: resuming and quitting, then every control, with
// the keys as they are bound now.
std::vector<PanelRow> pause_panel_rows();
void draw_pause_panel();

// A row of the options screen with its value as it is now.
PanelRow options_row(int row);
void draw_options_panel();
