#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Velk {

struct SimpleAnimationEntry {
    Ptr<AnimationClip> clip;
};

class SimpleAnimationController : public Component {
public:
    std::vector<SimpleAnimationEntry> GetEntries() const {
        VELK_PENDING("SimpleAnimationController::GetEntries");
        return {};
    }
};

} // namespace Velk
