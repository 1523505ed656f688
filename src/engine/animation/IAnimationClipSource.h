#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// A component that can tell tools which clips it may play.
class IAnimationClipSource {
public:
    /// Appends them.
    virtual void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const = 0;

protected:
    ~IAnimationClipSource() = default;
};

} // namespace Engine
