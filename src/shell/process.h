// Process-wide settings of the platform.
#pragma once

// A closed standard output (`vornash | head`) must not end the game: writes
// to it fail quietly instead of raising SIGPIPE.
void ignore_broken_pipe();
