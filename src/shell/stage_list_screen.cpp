/*
 * Runs the stage list as a loop: each turn fills the shared `stage_list_view`, lets a frame pass,
 * then compares the inputs with those of the turn before. Choosing a row, dropping a stage and
 * retrying after a watched run all lead to `play_listed_stages`, which checks the stage, plays it
 * and follows the choice made at its summary. The index comes back through a pointer, so the list
 * reopens at the stage last played. After each such trip the held inputs are read afresh, so that
 * a key still down does not act on the list.
 */
#include "shell/stage_list_screen.h"

#include "draw/results.h"
#include "shell/best_runs.h"
#include "draw/stage_list_draw.h"
#include "player/input_device.h"
#include "raylib.h"
#include "shell/dropped_stage.h"
#include "shell/frame.h"
#include "shell/menu_inputs.h"
#include "shell/pause.h"
#include "shell/pointer.h"
#include "shell/stage_play.h"
#include "shell/watch_run.h"
#include "shell/seam.h"
#include "shell/share_link.h"
#include "shell/sound.h"
#include "shell/stage_files.h"
#include "shell/screen_state.h"
#include "world/custom_stage.h"

namespace {

ButtonEdge list_button = {GAMEPAD_BUTTON_RIGHT_FACE_UP, false};
ButtonEdge share_button = {GAMEPAD_BUTTON_RIGHT_FACE_LEFT, false};
ButtonEdge watch_button = {GAMEPAD_BUTTON_RIGHT_FACE_UP, false};
// Frames the word that a link was copied stays up.
constexpr int32_t COPIED_NOTE_FRAMES = 150;

// The list's two help lines, by device.
struct ListHelp {
    const char *list[2];
};
// Indexed directly by `input_device()`, so the rows must keep the order of its values: keyboard,
// gamepad, touch.
constexpr ListHelp LIST_HELP[] = {
    {{"UP/DOWN - CHOOSE   Z/ENTER - PLAY   W - WATCH BEST", "C - COPY ITS LINK   O/BACKSPACE - BACK"}},
    {{"D-PAD - CHOOSE   A - PLAY   Y - WATCH BEST", "X - COPY ITS LINK   B - BACK"}},
    {{"TAP A STAGE TO PLAY IT", "TAP OUTSIDE THE LIST TO GO BACK"}},
};

const char *source_name(StageSource source) {
    switch (source) {
        case StageSource::PACK: return "FROM THE GAME'S PACK";
        case StageSource::EXAMPLES: return "AN EXAMPLE STAGE";
        case StageSource::OWN: return "ONE OF YOUR STAGES";
    }
    return "";
}

void show_list(const std::vector<ListedStage> &list, int32_t chosen, const std::string &note) {
    StageListView &view = stage_list_view;
    view.rows.clear();
    for (const ListedStage &stage : list) view.rows.push_back({stage.title, size_label(stage), best_time_label(stage)});
    // The old `first_shown` is fed back in, so the window moves only when the choice would leave
    // it.
    view.first_shown = scrolled_first_row(view.first_shown, chosen, STAGE_LIST_ROWS_SHOWN);
    view.chosen = chosen;
    // A note takes the place of the source line while it lasts. The test for an empty list must
    // come before the indexing, because `chosen` is 0 even when there are no stages.
    view.about = !note.empty() ? note : (list.empty() ? "" : source_name(list[static_cast<size_t>(chosen)].source));
    const ListHelp &help = LIST_HELP[input_device()];
    view.help[0] = help.list[0];
    view.help[1] = help.list[1];
    view.problems.clear();
}

// A press and its release both outside the list's panel: how a finger (or
// the mouse) goes back.
bool clicked_outside_panel(bool *pressed_outside) {
    const bool outside = !CheckCollisionPointRec(pointer.at, stage_list_panel_rect());
    // Remembered across frames, so a drag that starts on the panel and ends outside it does not go
    // back. Storing the press before looking at the release lets a tap that does both in one frame
    // count.
    if (pointer.pressed) *pressed_outside = outside;
    if (!pointer.released) return false;
    const bool clicked = *pressed_outside && outside;
    *pressed_outside = false;
    return clicked;
}

// Checks the stage and plays it afresh; false (after showing the problems)
// when it cannot be played.
bool play_listed(const ListedStage &stage, bool has_next, ResultChoice *choice) {
    std::vector<std::string> lines;
    // The stage is read again here, since its files may have changed after the list was gathered.
    // A check that passes also sets `custom_stage_checksum`, under which the run and its best time
    // are kept.
    if (!check_stage_files(stage.map_path, ProblemNames::FILE_NAMES, &lines, nullptr)) {
        new_game_reset();   // the check leaves the stage's remains in the world
        show_stage_problems(stage.title, lines);
        return false;
    }
    // The reset sets `stage_index` to 0, so the custom stage must be selected after it, not
    // before.
    new_game_reset();
    stage_index = CUSTOM_STAGE;
    results_offer = {has_next, true, RESULT_LIST};
    begin_stage_run(stage.map_path, custom_stage_checksum);
    *choice = play_stage();
    return true;
}

// Puts the chosen stage's link on the clipboard; what the list then says.
std::string copy_stage_link(const ListedStage &stage) {
    std::string link, error;
    if (!stage_files_link(stage.map_path, page_address, &link, &error)) return "ITS FILES CANNOT BE READ";
    seam.copy_text(link.c_str());
    play_sound(SFX_CONFIRM);
    return page_address.empty() ? "LINK COPIED: PUT IT AFTER THE PAGE'S ADDRESS" : "LINK COPIED";
}

// The rows shown, for the mouse and a finger: hovering lights a row, a
// click or a tap on it plays it. True when one was chosen.
bool pick_listed_row(RowPicker &picker, int32_t *chosen) {
    const StageListView &view = stage_list_view;
    Rectangle rows[STAGE_LIST_ROWS_SHOWN];
    int32_t shown = 0;
    while (shown < STAGE_LIST_ROWS_SHOWN && view.first_shown + shown < static_cast<int32_t>(view.rows.size())) {
        rows[shown] = stage_list_row_rect(shown);
        ++shown;
    }
    // Rows are counted from the top of the window: with `first_shown` 5, stage 7 is row 2. A key
    // step earlier in the same turn may have put the choice one row outside the window, as
    // scrolling waits for the next `show_list`; the choice stays as it is unless `pick_row`
    // changes `lit`.
    int32_t lit = *chosen - view.first_shown;
    const int32_t picked = pick_row(picker, rows, shown, &lit);
    if (lit + view.first_shown != *chosen) {
        *chosen = lit + view.first_shown;
        play_sound(SFX_MENU_MOVE);
    }
    if (picked < 0) return false;
    *chosen = picked + view.first_shown;
    return true;
}

}  // namespace

bool stage_list_requested(RowPicker &picker) {
    // All three are read before they are combined, because `||` would skip the later calls, and
    // those are handed state of their own that has to follow the button and the pointer.
    const bool key = seam.key_pressed(KEY_L);
    const bool button = button_pressed(list_button);
    const Rectangle line = stage_list_line_rect();
    const bool clicked = pick_row(picker, &line, 1, nullptr) == 0;
    return key || button || clicked;
}

// Reads every listed stage from disk to answer, so it is too heavy to ask each frame.
bool stage_list_has_stages() { return !gather_stage_list().empty(); }

// With 8 rows shown from row 3, choosing 2 scrolls to 2, choosing 11 scrolls to 4 (rows 4 to 11),
// and choosing 5 leaves the window at 3.
int32_t scrolled_first_row(int32_t first, int32_t chosen, int32_t rows_shown) {
    if (chosen < first) return chosen;
    if (chosen >= first + rows_shown) return chosen - rows_shown + 1;
    return first < 0 ? 0 : first;
}

ResultChoice play_listed_stages(const std::vector<ListedStage> &list, size_t *index) {
    ResultChoice choice = RESULT_LIST;
    while (*index < list.size()) {
        // A stage that fails its check ends the chain with `*index` still on it, so the list
        // reopens at that row. `play_listed` has already reset the game in that case, so the reset
        // below is not needed.
        if (!play_listed(list[*index], *index + 1 < list.size(), &choice)) return RESULT_LIST;
        // Next moves on one entry and goes round again, a retry goes round with the same index,
        // and every other choice leaves the loop.
        if (choice == RESULT_NEXT) ++*index;
        if (choice != RESULT_RETRY && choice != RESULT_NEXT) break;
    }
    new_game_reset();
    return choice == RESULT_TITLE ? RESULT_TITLE : RESULT_LIST;
}

namespace {

// Compares the path's text exactly, so a path spelt differently from the way `stages_in_folder`
// builds it is not found and gives -1.
int32_t index_of(const std::vector<ListedStage> &list, const std::string &map_path) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].map_path == map_path) return static_cast<int32_t>(i);
    }
    return -1;
}

// Plays a dropped stage: from the list, where its copy has joined it, or on
// its own when it could not be kept. Returns where its summary led.
ResultChoice play_dropped(const std::string &map_path, std::vector<ListedStage> *list, int32_t *chosen) {
    *list = gather_stage_list();
    const int32_t at = index_of(*list, map_path);
    if (at < 0) {
        // Playing needs only the path and the title, so size and checksum keep their defaults. As
        // the list has a single entry, its summary is offered no next stage.
        const std::vector<ListedStage> alone = {ListedStage{map_path, title_from_file_name(map_path), StageSource::OWN}};
        size_t index = 0;
        return play_listed_stages(alone, &index);
    }
    size_t index = static_cast<size_t>(at);
    const ResultChoice choice = play_listed_stages(*list, &index);
    *chosen = static_cast<int32_t>(index);
    return choice;
}

}  // namespace

void run_stage_list(int32_t play_first, const std::string &dropped) {
    std::vector<ListedStage> list = gather_stage_list();
    int32_t chosen = 0;
    stage_list_view.first_shown = 0;
    bool played = false;
    bool to_title = false;
    // A dropped stage takes precedence over `play_first`, which is ignored when it lies outside
    // the list.
    if (!dropped.empty()) {
        to_title = play_dropped(dropped, &list, &chosen) == RESULT_TITLE;
        played = true;
    } else if (play_first >= 0 && static_cast<size_t>(play_first) < list.size()) {
        size_t index = static_cast<size_t>(play_first);
        to_title = play_listed_stages(list, &index) == RESULT_TITLE;
        chosen = static_cast<int32_t>(index);
        played = true;
    }
    // Whatever is held on arrival counts as already down, so the press that opened the list does
    // not move the choice or go back.
    MenuInputs before = held_inputs();
    bool confirm_latch = false;
    RowPicker picker;
    std::string note;
    int32_t note_frames = 0;
    bool pressed_outside = false;
    while (!to_title) {
        screen_state = SCREEN_STAGE_LIST;
        if (note_frames > 0 && --note_frames == 0) note.clear();
        show_list(list, chosen, note);
        next_frame();
        const bool share = seam.key_pressed(KEY_C);
        // The button is asked first, so its edge is kept up to date even when C was pressed or the
        // list is empty. The watch button below is placed first for the same reason.
        if ((button_pressed(share_button) || share) && !list.empty()) {
            note = copy_stage_link(list[static_cast<size_t>(chosen)]);
            note_frames = COPIED_NOTE_FRAMES;
        }
        if (const std::string stage = take_dropped_stage(); !stage.empty()) {
            to_title = play_dropped(stage, &list, &chosen) == RESULT_TITLE;
            played = true;
            before = held_inputs();
            continue;
        }
        const bool watch = seam.key_pressed(KEY_W);
        if ((button_pressed(watch_button) || watch) && !list.empty() &&
            has_best_run(list[static_cast<size_t>(chosen)].checksum)) {
            const ResultChoice after = watch_best_run(list[static_cast<size_t>(chosen)]);
            played = true;
            to_title = after == RESULT_TITLE;
            // A retry chosen after watching plays the stage, and from there the summary may lead
            // on through the list as usual.
            if (after == RESULT_RETRY) {
                size_t index = static_cast<size_t>(chosen);
                to_title = play_listed_stages(list, &index) == RESULT_TITLE;
                chosen = static_cast<int32_t>(index);
            }
            before = held_inputs();
            continue;
        }
        const int32_t count = static_cast<int32_t>(list.size());
        MenuInputs now = held_inputs();
        // W watches here, so it does not move the choice up as in the other menus.
        if (seam.key_down(KEY_W)) now.up = before.up;
        if ((now.back && !before.back) || clicked_outside_panel(&pressed_outside)) break;
        // Up and Down pressed together cancel out. The choice stops at both ends instead of
        // wrapping, and an empty list fails the range test, so `chosen` stays 0.
        const int32_t by = (now.down && !before.down ? 1 : 0) - (now.up && !before.up ? 1 : 0);
        if (by != 0 && chosen + by >= 0 && chosen + by < count) {
            chosen += by;
            play_sound(SFX_MENU_MOVE);
        }
        before = now;
        const bool clicked = pick_listed_row(picker, &chosen);
        // While confirm is held the turn ends here with the latch set; the first turn without it
        // falls through and plays. The choice has been moved by then, so the row chosen at the
        // release is the one played.
        if (now.confirm && !clicked) {
            confirm_latch = true;
            continue;
        }
        // A click needs no latch, since it already includes its own release.
        if ((!confirm_latch && !clicked) || count == 0) continue;
        confirm_latch = false;
        // A new picker forgets any press begun before the stage was played.
        picker = RowPicker{};
        play_sound(SFX_CONFIRM);
        size_t index = static_cast<size_t>(chosen);
        to_title = play_listed_stages(list, &index) == RESULT_TITLE;
        chosen = static_cast<int32_t>(index);
        played = true;
        before = held_inputs();
    }
    // Keeps the key that left the list from acting on the title as well. A stage's summary waits
    // for its own confirm to be let go.
    if (!to_title) wait_for_menu_release();
    if (played) new_game_reset();
    screen_state = SCREEN_TITLE;
}

void reset_stage_list_screen() {
    list_button.was_down = false;
    share_button.was_down = false;
    watch_button.was_down = false;
}
