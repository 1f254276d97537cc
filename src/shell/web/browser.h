// The browser's side of the seam. A page cannot close itself, and the game's
// blocking loops must hand each frame back to the browser.
#pragma once

// Runs the screen flow for as long as the page is open. EXIT and Escape
// return to the title with a note in the page instead of ending the program.
[[noreturn]] void run_in_browser();
