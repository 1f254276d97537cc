#include "shell/web/browser.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/results.h"
#include "draw/touch_layout.h"
#include "player/cat.h"
#include "player/input_device.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/frame_time.h"
#include "shell/results_choices.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/share_link.h"
#include "shell/web/browser_storage.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/text_boxes.h"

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

// Once touched, the page lays the canvas over the whole page. The canvas then
// draws at the screen's own pixels, and at least at the picture's full size
// across its shorter side, so the picture keeps every pixel. (A canvas of
// exactly the screen's size would make the browser layer ask for full
// screen.)
EM_JS(int, page_touched, (), { return document.body.classList.contains('touch') ? 1 : 0; });
EM_JS(float, canvas_scale, (int picture_side), {
    const c = Module.canvas;
    const shorter = Math.max(1, Math.min(c.clientWidth, c.clientHeight));
    return Math.max(window.devicePixelRatio || 1, picture_side / shorter);
});
EM_JS(int, canvas_shown_width, (), { return Module.canvas.clientWidth | 0; });
EM_JS(int, canvas_shown_height, (), { return Module.canvas.clientHeight | 0; });

EM_JS(void, announce_gamepads, (), {
    if (Module.announceGamepads) Module.announceGamepads();
});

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
// A few facts of the game as it is, kept on the page for its tests to read
// (the picture alone cannot say where the cat is).
EM_JS(void, publish_state, (int screen, int panel, float cat_x, float cat_y, int touch, int pad, int boxes,
                            float attract, float repel, float bomb, float meow), {
    Module.state = {screen: screen, panel: panel, catX: cat_x, catY: cat_y, touch: touch !== 0, pad: pad !== 0,
                    boxes: boxes, cooldowns: [attract, repel, bomb, meow]};
});

EM_JS(void, publish_numbers, (const char *name, const float *values, int count), {
    Module.state[UTF8ToString(name)] = Array.from(HEAPF32.subarray(values >> 2, (values >> 2) + count));
});

// Where the picture and the touch controls are, in page pixels.
void publish_layout() {
    const Rectangle picture = picture_on_window(GetScreenWidth(), GetScreenHeight());
    const float picture_values[3] = {picture.x, picture.y, picture.width};
    publish_numbers("picture", picture_values, 3);
    const TouchLayout layout = touch_layout(GetScreenWidth(), GetScreenHeight());
    float controls[18];
    const TouchCircle circles[6] = {layout.stick, layout.buttons[0], layout.buttons[1],
                                    layout.buttons[2], layout.buttons[3], layout.pause};
    for (int i = 0; i < 6; ++i) {
        controls[3 * i] = circles[i].centre.x;
        controls[3 * i + 1] = circles[i].centre.y;
        controls[3 * i + 2] = circles[i].radius;
    }
    publish_numbers("controls", controls, 18);
}

// The summary's choice bars in picture pixels, x, y, width and height each,
// in the order offered; none until they show.
void publish_choices() {
    float choices[4 * (RESULT_TITLE + 1)];
    int32_t shown = 0;
    for (size_t i = 0; results_view.shown && i < results_view.labels.size() && shown <= RESULT_TITLE; ++i) {
        const Rectangle bar = result_choice_rect(static_cast<int32_t>(i));
        choices[4 * shown] = bar.x;
        choices[4 * shown + 1] = bar.y;
        choices[4 * shown + 2] = bar.width;
        choices[4 * shown + 3] = bar.height;
        ++shown;
    }
    publish_numbers("choices", choices, 4 * shown);
}

void publish_game_state() {
    const bool cat = player_slot >= 0;
    int boxes = 0;
    for (const TextBox &box : text_boxes) boxes += box.active && box.phase != BOX_CLOSING;
    const float *cooldown = game.action_cooldown;
    publish_state(screen_state, frozen_panel, cat ? entities[player_slot].x : 0.0f,
                  cat ? entities[player_slot].y : 0.0f, touch_controls_on ? 1 : 0, joystick_mode, boxes, cooldown[0],
                  cooldown[1], cooldown[2], cooldown[3]);
    publish_layout();
    publish_choices();
}

void follow_canvas_size() {
    if (page_touched() == 0) return;
    const float scale = canvas_scale(SCREEN_PIXELS);
    const int width = static_cast<int>(static_cast<float>(canvas_shown_width()) * scale + 0.5f);
    const int height = static_cast<int>(static_cast<float>(canvas_shown_height()) * scale + 0.5f);
    if (width > 0 && height > 0 && (width != GetScreenWidth() || height != GetScreenHeight())) {
        SetWindowSize(width, height);
    }
}

void wait_for_frame() {
    hidden_before_frame = await_next_animation_frame() != 0;
    follow_canvas_size();
    publish_game_state();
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
    // The window listens for pads now.
    announce_gamepads();
    // A tap started the game: the touch controls are up from the first frame.
    if (page_touched() != 0) touch_controls_on = true;
    for (;;) {
        try {
            run_screen_flow();
        } catch (const LeaveToTitle &) {
        }
        show_page_note("A web page cannot close itself: close the tab to quit.");
    }
}
