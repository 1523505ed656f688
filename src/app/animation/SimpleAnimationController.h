#pragma once

#include "app/animation/SimpleAnimationEntry.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/animation/IAnimationClipSource.h"

namespace Velk {

/// Plays clips by name on the player beside it. An unknown name changes nothing.
class SimpleAnimationController : public Component, public IAnimationClipSource {
public:
    const std::vector<SimpleAnimationEntry>& Entries() const { return m_Entries; }
    /// Added if the object has none.
    const Handle<SimpleAnimationPlayer>& Player();

    RoutineHandle Play(const std::string& name);
    /// From the clip's beginning, with these settings in place of the entry's.
    RoutineHandle Play(const std::string& name, float fadeTime, float speed, const Action<>& onEnd = {});

    /// Jumps to the end of the entry that was played last.
    void ImmediateEnd();
    /// Whether an entry has been played by name, so that `ImmediateEnd()` has one to end.
    bool HasCurrentEntry() const { return m_CurrentEntry.has_value(); }
    void ImmediateEnd(const std::string& name, bool isReverse = false);

    /// Whether the player holds that entry's clip, running or frozen.
    bool IsPlaying(const std::string& name);

    void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const override;

protected:
    void WhenCreated() override { Player(); }

private:
    VELK_REFLECT(SimpleAnimationController);

    std::vector<SimpleAnimationEntry> m_Entries;

    Handle<SimpleAnimationPlayer> m_Player;
    std::optional<SimpleAnimationEntry> m_CurrentEntry;
};

} // namespace Velk
