/*
 * Ignores SIGPIPE where the platform defines it, so such writes return an error.
 */
#include "shell/process.h"

#include <csignal>

void ignore_broken_pipe() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}
