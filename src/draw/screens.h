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
