// The shared palette of the town: every sheet picks its colours from these
// ramps (dark to light) so that all pictures sit in one autumn-evening light.
#pragma once

#include <vector>

#include "canvas.h"

namespace pal {

using art::rgb;

inline const std::vector<Color> asphalt = {rgb(27, 27, 39), rgb(34, 34, 48), rgb(41, 41, 56), rgb(50, 49, 65)};
inline const std::vector<Color> pavement = {rgb(122, 112, 110), rgb(146, 137, 131), rgb(166, 157, 146),
                                            rgb(186, 177, 161)};
inline const Color kerb_light = rgb(206, 198, 182);
inline const Color gutter = rgb(21, 20, 30);
inline const Color lane = rgb(198, 170, 92);
inline const std::vector<Color> grass = {rgb(50, 66, 38), rgb(63, 82, 44), rgb(78, 98, 50), rgb(96, 114, 56)};
inline const std::vector<Color> leaves = {rgb(170, 62, 30), rgb(202, 100, 36), rgb(228, 150, 52),
                                          rgb(236, 196, 86)};
// Earth: every walkable pixel of the pumpkin patch is one of these.
inline const std::vector<Color> soil = {rgb(40, 28, 21), rgb(52, 37, 27), rgb(64, 46, 33), rgb(78, 57, 40)};
inline const std::vector<Color> path = {rgb(84, 62, 44), rgb(98, 73, 52), rgb(112, 84, 60), rgb(124, 95, 68)};
// Weathered grey wood (kept greyer than the soil on purpose).
inline const std::vector<Color> wood = {rgb(58, 50, 50), rgb(84, 73, 66), rgb(112, 98, 84), rgb(140, 124, 104),
                                        rgb(170, 153, 126)};
inline const std::vector<Color> stone = {rgb(62, 62, 72), rgb(88, 88, 98), rgb(116, 114, 122), rgb(146, 143, 148),
                                         rgb(178, 174, 174)};
inline const std::vector<Color> foliage = {rgb(24, 44, 30), rgb(34, 64, 36), rgb(52, 88, 40), rgb(80, 116, 46),
                                           rgb(118, 148, 60)};
inline const std::vector<Color> pumpkin = {rgb(96, 34, 14), rgb(150, 58, 16), rgb(200, 90, 20), rgb(234, 124, 30),
                                           rgb(252, 164, 52), rgb(255, 206, 104)};
inline const std::vector<Color> glow = {rgb(120, 40, 8), rgb(210, 100, 20), rgb(255, 170, 40), rgb(255, 226, 120),
                                        rgb(255, 250, 210)};
inline const Color ink = rgb(26, 18, 28);        // outlines of sprites and props
inline const Color ink_soft = rgb(44, 32, 40);

}  // namespace pal
