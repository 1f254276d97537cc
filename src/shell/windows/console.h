// Standard output of the Windows game, which is built as a GUI program.
#pragma once

// A GUI program starts with no standard output unless it was redirected.
// When the game is started from a console, its diagnostics go to that
// console; redirected output and error streams are kept as they are.
void attach_parent_console();
