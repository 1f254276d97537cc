#include "sim/game_record.h"

GameRecord game = [] {
    GameRecord g{};
    g.pumpkin_slot = -1;
    g.smile_slot = -1;
    g.tutorial_cop = -1;
    g.tutorial_thug = -1;
    g.tutorial_rock = -1;
    return g;
}();

Camera2D camera = {{512, 512}, {512, 512}, 0.0f, 1.0f};
int32_t screen_shake = 0;
