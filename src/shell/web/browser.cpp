#include "shell/web/browser.h"

#include <emscripten.h>

#include "raylib.h"
#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "shell/seam.h"

namespace {

// Thrown by the seam's process exit: unwinds whatever screen loop asked to
// quit back to run_in_browser.
struct LeaveToTitle {};

// Hands control back to the browser until it draws its next frame, so each
// blocking loop runs at the display's rate. Returns 1 when the tab was hidden
// at some point since the previous call (the page records that).
EM_ASYNC_JS(int, await_next_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
    const hidden = Module.tabWasHidden === true;
    Module.tabWasHidden = false;
    return hidden ? 1 : 0;
});

EM_JS(void, show_page_note, (const char *text), {
    if (Module.showNote) Module.showNote(UTF8ToString(text));
});

bool back_from_hidden_tab = false;
bool escape_was_down = false;

// Escape is the close request, once per press. Its own edge is kept here:
// after a return to the title no frame has been drawn yet, so raylib would
// still report the same press.
bool browser_should_close() {
    back_from_hidden_tab = back_from_hidden_tab || await_next_animation_frame() != 0;
    const bool down = IsKeyDown(KEY_ESCAPE);
    const bool pressed = down && !escape_was_down;
    escape_was_down = down;
    return pressed;
}

// A hidden tab gets no frames; the first frame back counts as one step
// instead of replaying every step missed while hidden.
float browser_frame_time() {
    const float t = back_from_hidden_tab ? STEP_SECONDS : GetFrameTime();
    back_from_hidden_tab = false;
    return t;
}

[[noreturn]] void leave_to_title(int) { throw LeaveToTitle{}; }

}  // namespace

void run_in_browser() {
    seam.window_should_close = browser_should_close;
    seam.frame_time = browser_frame_time;
    seam.exit_process = leave_to_title;
    for (;;) {
        try {
            run_screen_flow();
        } catch (const LeaveToTitle &) {
        }
        show_page_note("A web page cannot close itself: close the tab to quit.");
    }
}
