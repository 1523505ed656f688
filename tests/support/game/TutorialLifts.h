#pragma once

#include "outgame/tutorial/UITutorialElement.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Testing {

/// The names of the nodes of a layout that a highlight step lifts, active or not: a highlight leaves the player able to
/// tap only these.
std::vector<std::string> LiftedIn(const char* layout, Velk::UITutorialStep step);

/// A highlight step of a tutorial, the layout that it shows over, and the names of the parts of it that it lifts.
struct HighlightLift {
    Velk::UITutorialStep step;
    const char* layout;
    std::vector<std::string> lifted;
};

/// Expects each step to lift just its parts of its layout, and each of the data sets to highlight exactly those steps,
/// in their order.
void ExpectHighlightsLift(std::span<const HighlightLift> steps, std::initializer_list<const char*> sets);

} // namespace Testing
