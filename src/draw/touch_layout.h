// The on-screen controls of a touch screen: where they go round the square
// picture (below it in portrait, beside it in landscape, the picture shrunk
// when the screen lacks room) and how they are drawn, in window pixels.
#pragma once

#include "raylib.h"

struct TouchCircle {
    Vector2 centre;
    float radius;
};

struct TouchLayout {
    Rectangle picture;      // where the square picture goes
    Rectangle stick_zone;   // a finger going down here takes the stick
    TouchCircle stick;      // where the stick rests
    TouchCircle buttons[4]; // attract, repel, bomb, meow, placed as the pad's face buttons
    TouchCircle pause;
};

TouchLayout touch_layout(int window_width, int window_height);

// Where the picture goes on the window: the largest centred square, or the
// touch layout's while the touch controls are shown.
Rectangle picture_on_window(int window_width, int window_height);

// What the controls show this frame, filled in by the shell.
struct TouchControlsView {
    float opacity;          // 0 hidden, 1 shown: the controls fade in and out
    bool stick_held;
    Vector2 stick_base;     // where the stick's base is while a thumb holds it
    Vector2 stick_knob;
    bool button_held[4];
    bool pause_held;
};
extern TouchControlsView touch_view;

// The controls over the window's bars, after the picture.
void draw_touch_controls();
