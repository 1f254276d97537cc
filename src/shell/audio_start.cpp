#include "shell/audio_start.h"

#include <cstdio>
#include <future>

#include "raylib.h"
#include "shell/game_log.h"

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

void open_quietly() {
    silence_alsa();
    with_errors_only([] { InitAudioDevice(); });
}

#if !defined(__EMSCRIPTEN__)
std::future<void> device_opening;
#endif

}  // namespace

void start_opening_audio_device() {
    // The browser build has no threads: there the device opens when asked.
#if !defined(__EMSCRIPTEN__)
    device_opening = std::async(std::launch::async, open_quietly);
#endif
}

void finish_opening_audio_device() {
#if !defined(__EMSCRIPTEN__)
    const bool started = device_opening.valid();
    if (started) device_opening.get();
#else
    const bool started = false;
#endif
    if (!started) open_quietly();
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
