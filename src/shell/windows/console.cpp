#include "shell/windows/console.h"

#include <windows.h>

#include <cstdio>

namespace {

// A stream redirected to a file or a pipe arrives as a usable handle.
bool has_stream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attach_parent_console() {
    const bool has_output = has_stream(STD_OUTPUT_HANDLE);
    const bool has_error = has_stream(STD_ERROR_HANDLE);
    if (has_output && has_error) return;
    // Started from Explorer there is no console to attach to, and nothing is printed.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!has_output) std::freopen("CONOUT$", "w", stdout);
    if (!has_error) std::freopen("CONOUT$", "w", stderr);
}
