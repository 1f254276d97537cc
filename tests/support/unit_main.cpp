// The unit tests' main: before and after every test, each global of the game
// is put back as the program starts it, so a test sees the same state
// whatever ran before it and in whichever order the tests run. Anything the
// game saves goes to a folder of the test's own, removed when it ends.
#include <gtest/gtest.h>

#include <memory>

#include "draw/panels.h"
#include "draw/results.h"
#include "draw/screens.h"
#include "draw/stage_list_draw.h"
#include "draw/world_draw.h"
#include "player/actions.h"
#include "player/cat.h"
#include "player/input_device.h"
#include "player/key_bindings.h"
#include "replay/bot.h"
#include "shell/replay.h"
#include "shell/assets.h"
#include "shell/best_runs.h"
#include "shell/data_folder.h"
#include "shell/frame.h"
#include "shell/frame_time.h"
#include "shell/options_screen.h"
#include "shell/pause.h"
#include "shell/pointer.h"
#include "shell/progress.h"
#include "shell/saved_files.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/share_link.h"
#include "shell/stage_files.h"
#include "shell/stage_list_screen.h"
#include "shell/touch_input.h"
#include "shell/watch_run.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/navigation.h"
#include "sim/rng.h"
#include "sim/stage_results.h"
#include "sim/tentacles.h"
#include "sim/text_boxes.h"
#include "support/temp_folder.h"
#include "support/test_seam.h"
#include "world/custom_stage.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

void reset_every_global() {
    // World and simulation.
    reset_entity_pool();
    reset_map_grid();
    reset_game_record();
    reset_stage_results();
    reset_rng();
    reset_tile_kinds();
    reset_block_zones();
    reset_stage_table();
    remove_custom_stage();
    forget_custom_stage_checksum();
    // What is stepped for the picture.
    reset_animation_state();
    reset_text_boxes();
    free_tentacles();
    // The player.
    reset_action_latches();
    reset_joystick_mode();
    reset_menu_latches();
    reset_input_device();
    reset_key_bindings();
    // The screens and the frame driver.
    reset_screen_state();
    reset_frame_driver();
    reset_frame_time();
    reset_pause_watch();
    reset_options_screen();
    reset_panels();
    reset_title_best();
    reset_results_view();
    reset_results_offer();
    reset_stage_list_view();
    reset_stage_list_screen();
    reset_stage_banner_text();
    reset_draw_pass();
    // The platform, the catalogue and the saved files.
    seam = raylib_seam();
    forget_pointer();
    forget_touches();
    platform = TestPlatform{};
    forget_frame_source();
    reset_bot();
    forget_catalogue();
    forget_data_folder();
    reset_settings();
    reset_progress();
    take_saved_folder_change();
    forget_shared_link();
    reset_best_runs();
    reset_watched_run();
}

class FreshGlobals : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override {
        reset_every_global();
        saved_files_ = std::make_unique<TempFolder>();
        use_saved_files_folder(saved_files_->path.string());
    }
    void OnTestEnd(const ::testing::TestInfo &) override {
        reset_every_global();
        use_saved_files_folder("");
        saved_files_.reset();
    }

    std::unique_ptr<TempFolder> saved_files_;
};

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGlobals);
    return RUN_ALL_TESTS();
}
