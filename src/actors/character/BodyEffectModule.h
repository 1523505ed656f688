#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

/// Lasting effects on body nodes, counted by use: an effect shows from its first use to the removal of its last, and
/// hides with the character.
class BodyEffectModule final : public CharacterModule {
public:
    /// The first request plays the effect on the node of the main model, or of the rider with `isSub`.
    void AddEffect(int effectHash, const std::string& nodeName, bool isSub);
    /// A hash never added is ignored.
    void SubEffect(int effectHash);
    void ForceReleaseAllEffect();
    int EffectCount(int effectHash) const;
    bool IsPlaying(int effectHash) const;

protected:
    void OnAttach(Character& character) override;
    void OnReset() override { ForceReleaseAllEffect(); }
    void OnDestroy() override { ForceReleaseAllEffect(); }

private:
    void OnChangeVisible(bool visible);

    Handle<Character> m_Character;
    std::map<int, int> m_ActiveEffectCounts;
    std::map<int, EffectLease> m_ActiveEffects;
};

} // namespace Velk
