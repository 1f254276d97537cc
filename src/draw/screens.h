// Title screen, controls bar, stage and success banners, summary screen.
#pragma once

#include "raylib.h"

extern char stage_banner_text[32];

void draw_text_centred(const char *text, float y, Font font, Color colour, int size_factor, float spacing);
void draw_text_centred_at(const char *text, float cx, float y, Font font, Color colour, int size_factor,
                          float spacing);
void draw_title_screen();
void draw_controls_bar(bool in_game);
void draw_banner(int kind);
void draw_summary_screen();

// The controls line of the top-left corner; the title screen's also names Z - SELECT.
const char *controls_line(bool in_game);
// The banner's words ("SUCCESS!" or the stage number); nullptr for an unknown kind.
const char *banner_text(int kind);
