#include "shell/audio_start.h"

#include <cstdio>

#include "raylib.h"
#include "shell/assets.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void ignore_alsa_message(const char *, int, const char *, int, const char *, ...) {}

// ALSA prints every failed probe of a device with its own handler; the sound
// library loads ALSA at run time, so the handler is replaced the same way.
void silence_alsa() {
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler != nullptr) set_handler(ignore_alsa_message);
    // The library stays loaded: the handler must outlive every later call.
}
#else
void silence_alsa() {}
#endif

// Runs `work` with raylib's log cut down to errors, then restores it.
void with_errors_only(const std::function<void()> &work) {
    SetTraceLogLevel(LOG_ERROR);
    work();
    SetTraceLogLevel(GAME_LOG_LEVEL);
}

}  // namespace

void open_audio_device() {
    silence_alsa();
    with_errors_only([] { InitAudioDevice(); });
    if (!IsAudioDeviceReady()) {
        std::printf("No sound device found: playing without sound.\n");
        std::fflush(stdout);
    }
}

void load_sounds_quietly(const std::function<void()> &load) {
    if (IsAudioDeviceReady()) {
        load();
    } else {
        with_errors_only(load);
    }
}
