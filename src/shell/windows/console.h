// Standard output of the Windows game, which is built as a GUI program.
#pragma once

#include <string>

// A GUI program starts with no standard output unless it was redirected.
// When the game is started from a console, its diagnostics go to that
// console; redirected output and error streams are kept as they are.
void attach_parent_console();
// Shows `text` (UTF-8) in a message box when the game's output reaches no
// console and no file, as when it is started from Explorer; otherwise the
// printed line says it already.
void tell_player_without_console(const std::string &text);
