/*
 * Lets a timeline drive an animation by setting its time. The asset has the bound object's
 * animator play the clip and wraps the resulting mixer in a behaviour, which copies each frame's
 * time into the mixer's input and evaluates it.
 */
#include "engine/timeline/AnimationClipAsset.h"

#include "engine/animation/Animator.h"
#include "engine/timeline/TimelineDirector.h"

namespace Engine {

VELK_REGISTER(AnimationClipAsset) {
    VELK_FIELDS(clip);
}

namespace {

class AnimationClipBehaviour final : public ClipBehaviour {
public:
    explicit AnimationClipBehaviour(Ptr<AnimationMixer> mixer) : m_Mixer(std::move(mixer)) { m_Mixer->Stop(); }

    void FrameStep(const ClipFrame& frame) override { Show(frame); }
    // The time is clamped to the clip, so leaving it forwards shows its very end, even if the last
    // step fell short of that.
    void WhenStopped(const ClipFrame& frame) override { Show(frame); }
    void WhenDestroyed() override { m_Mixer->Destroy(); }

private:
    void Show(const ClipFrame& frame) {
        const Ptr<ClipInstance> instance = m_Mixer->Input(0);
        if (!instance) {
            return;
        }
        // Only playing onwards raises events: from 0.5 to 0.6 does, while a jump, or playing back
        // to 0.2, sets the time silently.
        if (frame.isPlaying && frame.time >= instance->Time()) {
            instance->SetTimeRaisingEvents(frame.time);
        } else if (frame.time != instance->Time()) {
            instance->SetTime(frame.time);
        }
        m_Mixer->Evaluate();
    }

    Ptr<AnimationMixer> m_Mixer;
};

} // namespace

Ptr<ClipBehaviour> AnimationClipAsset::CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) {
    const Handle<SceneObject> target = director.BoundObject(track.name);
    if (!target || !clip) {
        return nullptr;
    }
    return Make<AnimationClipBehaviour>(target->GetOrAddComponent<Animator>()->PlayClip(clip));
}

} // namespace Engine
