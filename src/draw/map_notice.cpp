/*
 * Collects the notices to show, then draws a dark band just tall enough for them with one centred
 * line each. Notices are packed at the front of the list, so stages without one leave no gap, and
 * with none at all nothing is drawn.
 */
#include "draw/map_notice.h"

#include "draw/screens.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "sim/game_record.h"

namespace {

constexpr float BAND_MARGIN = 8.0f;
constexpr Color BAND_COLOUR = {0, 0, 0, 200};

}  // namespace

void draw_map_notices() {
    const char *lines[BUILT_IN_MAP_COUNT] = {};
    int count = 0;
    for (int32_t stage = 0; stage < BUILT_IN_MAP_COUNT; ++stage) {
        const bool shown = screen_state == SCREEN_TITLE || (screen_state == SCREEN_PLAYING && stage == stage_index);
        if (const char *notice = map_notice(stage); shown && notice != nullptr) lines[count++] = notice;
    }
    if (count == 0) return;
    // Two notices give 2 * 24 + 2 * 8 = 64 pixels.
    const float height = MAP_NOTICE_LINE * static_cast<float>(count) + 2.0f * BAND_MARGIN;
    DrawRectangle(0, static_cast<int>(MAP_NOTICE_Y), SCREEN_PIXELS, static_cast<int>(height), BAND_COLOUR);
    for (int i = 0; i < count; ++i) {
        const float y = MAP_NOTICE_Y + BAND_MARGIN + MAP_NOTICE_LINE * static_cast<float>(i);
        draw_text_centred(lines[i], y, font_16x_bubble, MAP_NOTICE_COLOUR, 1, 1.0f);
    }
}
