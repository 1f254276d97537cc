#include "shell/web/browser.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "raylib.h"
#include "shell/frame_time.h"
#include "shell/screen_flow.h"
#include "shell/seam.h"
#include "shell/share_link.h"
#include "shell/web/browser_storage.h"

namespace {

// Thrown by the seam's process exit: unwinds whatever screen loop asked to
// quit back to run_in_browser.
struct LeaveToTitle {};

// Hands control back to the browser until it draws its next frame, so each
// of the game's blocking loops runs at the display's rate. Returns 1 when the tab was hidden
// at some point since the previous call (the page records that).
EM_ASYNC_JS(int, await_next_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
    const hidden = Module.tabWasHidden === true;
    Module.tabWasHidden = false;
    return hidden ? 1 : 0;
});

EM_JS(int, page_has_focus, (), { return document.hasFocus() ? 1 : 0; });

EM_JS(void, show_page_note, (const char *text), {
    if (Module.showNote) Module.showNote(UTF8ToString(text));
});

// Seconds between the last two frames the browser gave the game.
float frame_seconds = STEP_SECONDS;
double last_frame_ms = 0.0;
bool hidden_before_frame = false;
bool escape_was_down = false;

// Runs after each frame is drawn: waits for the browser's next frame and
// measures the time since the last one. Keys pressed meanwhile arrive during
// the wait, after raylib's end-of-frame input poll, so they count as pressed
// until the next frame ends, as they do on the desktop.
// A hidden tab gets no frames: the first frame back counts as one step
// instead of replaying every step missed while hidden. (raylib's own frame
// time would bring the stall in one frame late, inside its update time.)
void wait_for_frame() {
    hidden_before_frame = await_next_animation_frame() != 0;
    const double now = emscripten_get_now();
    const bool first = last_frame_ms == 0.0;
    frame_seconds = first || hidden_before_frame ? STEP_SECONDS : static_cast<float>((now - last_frame_ms) / 1000.0);
    last_frame_ms = now;
    store_changed_saved_files();
}

// Escape is the close request, once per press. Its own edge is kept here:
// after a return to the title no frame has been drawn yet, so raylib would
// still report the same press.
bool browser_should_close() {
    const bool down = IsKeyDown(KEY_ESCAPE);
    const bool pressed = down && !escape_was_down;
    escape_was_down = down;
    return pressed;
}

float browser_frame_time() { return frame_seconds; }

// The page, not the canvas, receives the keys, so focus is the page's. The
// game sees nothing while its tab is hidden: the first frame back counts as
// a lost focus, and the player comes back to a paused stage.
bool browser_focused() { return !hidden_before_frame && page_has_focus() != 0; }

[[noreturn]] void leave_to_title(int) { throw LeaveToTitle{}; }

// The page's address into `out`; its length in bytes.
EM_JS(int, page_href, (char *out, int size), {
    stringToUTF8(location.href, out, size);
    return lengthBytesUTF8(location.href);
});

// The fragment is read once: a reload does not play the link again.
EM_JS(void, forget_page_fragment, (), {
    if (location.hash) history.replaceState(null, '', location.pathname + location.search);
});

// raylib's own copy goes through a script line of limited length; a
// stage's link can be longer.
EM_JS(void, copy_page_text, (const char *text), {
    const copied = UTF8ToString(text);
    if (navigator.clipboard) navigator.clipboard.writeText(copied).catch(() => {});
});

// The page's address for the links the game copies, and a stage link it was
// opened with for the title to play.
void read_page_address() {
    std::vector<char> href(SHARE_LINK_MAX_CHARS + 4096);
    if (page_href(href.data(), static_cast<int>(href.size())) >= static_cast<int>(href.size())) return;
    const std::string address = href.data();
    page_address = address.substr(0, address.find('#'));
    if (address.find("#stage=") != std::string::npos) offer_shared_link(address);
    forget_page_fragment();
}

}  // namespace

void run_in_browser() {
    seam.window_should_close = browser_should_close;
    seam.frame_time = browser_frame_time;
    seam.window_focused = browser_focused;
    seam.frame_drawn = wait_for_frame;
    seam.exit_process = leave_to_title;
    seam.copy_text = copy_page_text;
    read_page_address();
    for (;;) {
        try {
            run_screen_flow();
        } catch (const LeaveToTitle &) {
        }
        show_page_note("A web page cannot close itself: close the tab to quit.");
    }
}
