// The game's log: raylib's messages printed as raylib prints them, from the
// game's level up, except that one thread can keep to errors for a while
// without quietening the others.
#pragma once

#include <functional>

#include "raylib.h"

// Only raylib's warnings and errors reach standard output: a failed asset
// load stays visible, the rest of its log does not.
constexpr int GAME_LOG_LEVEL = LOG_WARNING;

// From here on raylib logs through the game's log.
void use_game_log();
// Runs `work` with this thread's messages below errors left out; the other
// threads' reach the log as before.
void with_errors_only(const std::function<void()> &work);
