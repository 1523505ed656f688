#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/timeline/TimelineAsset.h"

namespace Engine {

/// Plays an animation clip on the object that its track is bound to, adding an animator if there is none. The last
/// pose stays.
class AnimationClipAsset : public ClipAsset {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;

    Ptr<AnimationClip> clip;
};

} // namespace Engine
