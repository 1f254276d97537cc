/*
 * Turns the offer set before a stage into a row of entries, shows it through results_view and runs
 * frames until one entry is taken. The offer is read once, on entry to choose_result, so a later
 * change to it does not alter a row already showing. choose_result leaves the row marked as shown;
 * hide_results_choices has to be called afterwards.
 */
#include "shell/results_choices.h"

#include <algorithm>

#include "draw/results.h"
#include "shell/frame.h"
#include "shell/menu_inputs.h"
#include "shell/pointer.h"
#include "shell/sound.h"

ResultsOffer results_offer{false, false, RESULT_TITLE};

std::vector<ResultChoice> offered_results(const ResultsOffer &offer) {
    std::vector<ResultChoice> entries = {RESULT_RETRY};
    if (offer.next) entries.push_back(RESULT_NEXT);
    if (offer.list) entries.push_back(RESULT_LIST);
    entries.push_back(RESULT_TITLE);
    return entries;
}

const char *result_label(ResultChoice choice) {
    switch (choice) {
        case RESULT_RETRY: return "RETRY";
        case RESULT_NEXT: return "NEXT";
        case RESULT_LIST: return "STAGE LIST";
        case RESULT_TITLE: return "TITLE";
    }
    return "";
}

ResultChoice choose_result() {
    const std::vector<ResultChoice> entries = offered_results(results_offer);
    const auto resting = std::find(entries.begin(), entries.end(), results_offer.resting);
    // A resting choice that is not offered falls back to the last entry, TITLE: with next and list
    // false and resting RESULT_LIST, the entries are RETRY and TITLE, so chosen is 1.
    int32_t chosen = resting == entries.end() ? static_cast<int32_t>(entries.size()) - 1
                                              : static_cast<int32_t>(resting - entries.begin());
    results_view.labels.clear();
    for (ResultChoice c : entries) results_view.labels.push_back(result_label(c));
    results_view.shown = true;
    // A direction already held here counts as old, so it must be let go and pressed again to move
    // the highlight.
    MenuInputs before = held_inputs();
    RowPicker on_choice, anywhere;
    do {
        results_view.chosen = chosen;
        next_frame();
        // The mouse or a finger: hovering a choice lights it, a click on it
        // takes it, a click elsewhere takes the lit one.
        std::vector<Rectangle> rows;
        for (size_t i = 0; i < entries.size(); ++i) rows.push_back(result_choice_rect(static_cast<int32_t>(i)));
        const int32_t lit = chosen;
        const int32_t clicked = pick_row(on_choice, rows.data(), static_cast<int32_t>(rows.size()), &chosen);
        if (chosen != lit) play_sound(SFX_MENU_MOVE);
        const bool clicked_elsewhere = pointer_clicked(anywhere);
        if (clicked >= 0) chosen = clicked;
        if (clicked >= 0 || clicked_elsewhere) break;
        const MenuInputs now = held_inputs();
        // Left and right going down in the same frame cancel to 0, and the bounds check below
        // stops the highlight at either end without wrapping.
        const int32_t by = (now.right && !before.right ? 1 : 0) - (now.left && !before.left ? 1 : 0);
        if (by != 0 && chosen + by >= 0 && chosen + by < static_cast<int32_t>(entries.size())) {
            chosen += by;
            play_sound(SFX_MENU_MOVE);
        }
        before = now;
    } while (!confirm_down());
    return entries[static_cast<size_t>(chosen)];
}

void hide_results_choices() { results_view.shown = false; }

void reset_results_offer() { results_offer = ResultsOffer{false, false, RESULT_TITLE}; }
