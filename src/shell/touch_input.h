// The touch screen's controls as input: from the first touch on, a finger
// going down beside the picture takes the stick (which follows the thumb) or
// holds an action button or the pause button, several fingers at once.
#pragma once

// Once a frame, before the pointer: fills touch_held and the controls' view.
void read_touch_controls();
// Forgets every finger (a new run of the game, as tests make).
void forget_touches();
