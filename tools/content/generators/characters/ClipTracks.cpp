/*
 * Builds the JSON of a rotation track from three keys, whose times and angles pair up by position.
 */
#include "content/generators/characters/ClipTracks.h"

namespace ContentBuilder::Characters {

using namespace Engine;

// A peak between 0 and `seconds` keeps the key times rising.
Json TurnAndBack(const char* path, float degrees, float peak, float seconds) {
    return Json::Members{
        {"path", path},
        {"rotation", Json::Members{{"times", Json::Elements{0, peak, seconds}},
                                   {"values", Json::Elements{Json::Elements{0, 0, 0}, Json::Elements{degrees, 0, 0},
                                                             Json::Elements{0, 0, 0}}}}}};
}

} // namespace ContentBuilder::Characters
