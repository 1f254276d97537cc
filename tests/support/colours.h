// Colour checks for tests.
#pragma once

#include "raylib.h"

inline bool same_colour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
