#pragma once

#include "outgame/tutorial/UITutorialElement.h"

#include <string>
#include <vector>

namespace Testing {

/// The names of the nodes of a layout that a highlight step lifts, active or not: a highlight leaves the player able to
/// tap only these.
std::vector<std::string> LiftedIn(const char* layout, Velk::UITutorialStep step);

} // namespace Testing
