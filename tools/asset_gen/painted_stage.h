// A custom stage painted as text, one character per block, with its stage
// file: how the example stages and the stage pack are written down.
#pragma once

#include <string>
#include <vector>

namespace gen {

struct PaintedStage {
    const char *name;
    // '#' road, 'H' house, 'K' crack shack, 'P' pumpkin patch (its first
    // pixel counts; the rest shows its size), 'g' park, '.' open ground
    // (which the game leaves undrawn, so the stages have none).
    std::vector<std::string> rows;
    const char *stage_file;
};

// Each stage through the game's own stage file reader and stage checker,
// then written to `dir` as NAME.png and NAME.stage; false when one does not
// pass or cannot be written.
bool write_painted_stages(const std::vector<const PaintedStage *> &stages, const std::string &dir);

}  // namespace gen
