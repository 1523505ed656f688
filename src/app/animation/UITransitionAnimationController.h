/*
 * Defines a component with one query, which passes its name to VELK_PENDING before an empty entry
 * list.
 */
#pragma once

#include "app/animation/SimpleAnimationController.h"

namespace Velk {

class UITransitionAnimationController : public Component {
public:
    std::vector<SimpleAnimationEntry> GetEntries() const {
        VELK_PENDING("UITransitionAnimationController::GetEntries");
        return {};
    }
};

} // namespace Velk
