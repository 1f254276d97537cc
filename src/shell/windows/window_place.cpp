#include "shell/windows/window_place.h"

#include <windows.h>

// raylib's window handle, an HWND on Windows; raylib.h and windows.h cannot
// share a file, as both name CloseWindow, ShowCursor and more.
extern "C" void *GetWindowHandle(void);

namespace {

RECT remembered{};
bool remembered_once = false;

HWND game_window() { return static_cast<HWND>(GetWindowHandle()); }

}  // namespace

void remember_window_place() {
    const HWND window = game_window();
    remembered_once = window != nullptr && GetWindowRect(window, &remembered);
}

void restore_window_place() {
    const HWND window = game_window();
    if (window == nullptr || !remembered_once) return;
    SetWindowPos(window, nullptr, remembered.left, remembered.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void window_client_size(int *width, int *height) {
    RECT client{};
    const HWND window = game_window();
    if (window == nullptr || !GetClientRect(window, &client)) return;
    *width = client.right - client.left;
    *height = client.bottom - client.top;
}
