#pragma once

#include "app/animation/SimpleAnimationEntry.h"
#include "engine/animation/IAnimationClipSource.h"
#include "engine/scene/Component.h"

namespace Velk {

class UITransitionPlayer;

/// On a layout's root: shows and hides it with a clip and with all the transition players below it at once. On an
/// inactive object everything jumps to its end, and there is nothing to wait for.
class UITransitionAnimationController : public Component, public IAnimationClipSource {
public:
    /// The players on and under `root`, active or not, that are not independent.
    static std::vector<Handle<UITransitionPlayer>> CollectTransitions(const SceneObject& root);

    /// Happens by itself once. Call it again to pick up players that were added since.
    void Initialize();

    /// These start the motion within the call; the routine only waits for its end.
    Routine PlayShow();
    Routine PlayHide();

    /// Plays one of the further clips, leaving the transition players alone.
    RoutineHandle PlayEx(const std::string& name);
    RoutineHandle PlayEx(const std::string& name, float fadeTime, float speed);

    /// Show and hide, where they have a clip, then the further entries.
    std::vector<SimpleAnimationEntry> GetEntries() const;
    void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const override;

protected:
    void WhenCreated() override { EnsureInitialized(); }

private:
    VELK_REFLECT(UITransitionAnimationController);

    void EnsureInitialized();
    RoutineHandle PlayAnimation(const SimpleAnimationEntry& entry);
    Routine Play(const SimpleAnimationEntry& entry, RoutineHandle (UITransitionPlayer::*play)());
    Routine WaitForPlayEnd();

    SimpleAnimationEntry m_ShowEntry;
    SimpleAnimationEntry m_HideEntry;
    std::vector<SimpleAnimationEntry> m_ExtendedEntries;

    Handle<SimpleAnimationPlayer> m_AnimationPlayer;
    std::vector<Handle<UITransitionPlayer>> m_Players;
};

} // namespace Velk
