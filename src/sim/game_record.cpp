#include "sim/game_record.h"

namespace {

// The record before any stage is loaded: no pumpkin and no tutorial entities.
GameRecord starting_record() {
    GameRecord g{};
    g.pumpkin_slot = -1;
    g.smile_slot = -1;
    g.tutorial_cop = -1;
    g.tutorial_thug = -1;
    g.tutorial_rock = -1;
    return g;
}

constexpr Camera2D STARTING_CAMERA = {{512, 512}, {512, 512}, 0.0f, 1.0f};

}  // namespace

GameRecord game = starting_record();
Camera2D camera = STARTING_CAMERA;
int32_t screen_shake = 0;

void reset_game_record() {
    game = starting_record();
    camera = STARTING_CAMERA;
    screen_shake = 0;
}
