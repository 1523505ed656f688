#pragma once

#include "assets/AssetPathCategory.h"

namespace Engine {
class AnimationClip;
} // namespace Engine

namespace Velk {

class Character;
class CharacterAnimationClipPlayer;
struct CharacterModel;
struct CharacterProfileModel;

/// Gives a human character shown in the UI the idle loop of its gender and body shape. A clip that fails to load
/// leaves the character as it was.
class UIHumanAnimationController final : public Object, public IDisposable {
public:
    ~UIHumanAnimationController() override { Dispose(); }

    /// "pm_00_NN_ui_idle_lp" for a male profile, "pf_00_NN_ui_idle_lp" for any other, NN its body shape.
    static AssetPath::AssetPathData CreateAssetPath(const CharacterProfileModel& profile);

    /// Ends the idle of the character before, then loads the new one's and plays it at once; `onComplete` comes
    /// once it plays.
    void SetAndLoadAnimation(const Handle<Character>& character, const CharacterModel& characterModel,
                             const Action<>& onComplete);
    /// Hands the character back to its sequences, if it still exists.
    void Dispose() override;

    const Ptr<CharacterAnimationClipPlayer>& ClipPlayer() const { return m_ClipPlayer; }

private:
    void Play(const Ptr<CharacterAnimationClipPlayer>& player, const Ptr<AnimationClip>& clip,
              const Action<>& onComplete);

    Handle<Character> m_Character;
    Ptr<CharacterAnimationClipPlayer> m_ClipPlayer;
};

} // namespace Velk
