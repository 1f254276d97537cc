#include "shell/game_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Whether this thread's messages below errors are left out.
thread_local bool errors_only = false;

// raylib's own printer, but for the threads keeping to errors: one line a
// message, its kind first.
void print_log(int type, const char *text, va_list args) {
    if (errors_only && type < LOG_ERROR) return;
    static const char *const kinds[] = {"", "TRACE: ", "DEBUG: ", "INFO: ", "WARNING: ", "ERROR: ", "FATAL: "};
    const char *kind = type >= LOG_TRACE && type <= LOG_FATAL ? kinds[type] : "";
    // One call prints the whole line, so that two threads' lines do not mix.
    char line[512];
    std::snprintf(line, sizeof line, "%s%s\n", kind, text);
    std::vprintf(line, args);
    std::fflush(stdout);
    if (type == LOG_FATAL) std::exit(EXIT_FAILURE);
}

}  // namespace

void use_game_log() {
    SetTraceLogLevel(GAME_LOG_LEVEL);
    SetTraceLogCallback(print_log);
}

void with_errors_only(const std::function<void()> &work) {
    errors_only = true;
    work();
    errors_only = false;
}
