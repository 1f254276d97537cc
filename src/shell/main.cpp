// VORNASH: a cat herds a town's crowd to a hungry pumpkin.
#include "shell/assets.h"
#include "shell/screen_flow.h"
#include "sim/rng.h"

int main(int, char **) {
    seed_rng();
    start_up();
    return run_screen_flow();
}
