#include "shell/windows/console.h"

#include <windows.h>

#include <cstdio>

namespace {

bool output_reaches_someone = false;

// A stream redirected to a file or a pipe arrives as a usable handle.
bool has_stream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attach_parent_console() {
    const bool has_output = has_stream(STD_OUTPUT_HANDLE);
    const bool has_error = has_stream(STD_ERROR_HANDLE);
    output_reaches_someone = has_error;
    if (has_output && has_error) return;
    // Started from Explorer there is no console to attach to, and nothing is printed.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    output_reaches_someone = true;
    if (!has_output) std::freopen("CONOUT$", "w", stdout);
    if (!has_error) std::freopen("CONOUT$", "w", stderr);
}

void tell_player_without_console(const std::string &text) {
    if (output_reaches_someone) return;
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
    MessageBoxW(nullptr, wide.c_str(), L"VORNASH", MB_OK | MB_ICONERROR);
}
