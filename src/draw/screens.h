// Title screen, controls bar, stage and success banners, summary screen.
#pragma once

#include "player/input_device.h"
#include "raylib.h"

extern char stage_banner_text[32];
// An empty banner text, as the program starts.
void reset_stage_banner_text();

// Text centred on the screen's width at y (or on cx), size_factor times the
// font's base size.
void draw_text_centred(const char *text, float y, Font font, Color colour, int size_factor, float spacing);
void draw_text_centred_at(const char *text, float cx, float y, Font font, Color colour, int size_factor,
                          float spacing);
// The title picture and the menu with the selected entry highlighted.
void draw_title_screen();
// The bar of title menu entry 0 to 2, in picture pixels.
Rectangle title_entry_rect(int entry);
// The controls line, and the gamepad's name when one is connected.
void draw_controls_bar(bool in_game);
// The banner of that kind while banner_timer runs; clears banner_kind once it has run out.
void draw_banner(int kind);
// The summary picture and the success words.
void draw_summary_screen();
// Whether the screen shown draws first an opaque background over the whole
// picture (the title's and the summary's), which replaces every pixel drawn
// under it.
bool screen_background_covers_picture();
// The render target was made holding `background` as draw_background puts
// it there: the next frame's draw_background of it leaves the target as it
// is. Only until that frame has been drawn.
void background_in_target_from_start(const Texture2D &background);
void forget_background_in_target();

// The controls line of the top-left corner for the device in use; the title
// screen's also names what selects.
const char *controls_line(bool in_game, InputDevice device);
// The summary's prompt to go on, for the device in use.
const char *continue_prompt(InputDevice device);
// The banner's words ("SUCCESS!" or the stage number); nullptr for an unknown kind.
const char *banner_text(int kind);
