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
