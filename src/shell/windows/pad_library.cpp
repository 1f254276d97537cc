#include "shell/windows/pad_library.h"

#include <windows.h>

namespace {

// The XInput versions SDL looks for, whichever it took.
constexpr const char *XINPUT_LIBRARIES[] = {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll", "xinput1_2.dll",
                                            "xinput1_1.dll"};

}  // namespace

void keep_pad_library_loaded() {
    for (const char *name : XINPUT_LIBRARIES) {
        HMODULE library = nullptr;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library);
    }
}
