#include "draw/screens.h"

char stage_banner_text[32];
void draw_text_centred(const char *, float, Font, Color, int, float) {}
void draw_text_centred_at(const char *, float, float, Font, Color, int, float) {}
void draw_title_screen() {}
void draw_controls_bar(bool) {}
void draw_banner(int) {}
void draw_summary_screen() {}
