#pragma once

#include "framework/futures/Future.h"

namespace Velk {

class Character;
class CharacterAnimationClipPlayer;
class FarmAnimationAsset;
class FarmAnimationEventAssetLoader;
class FarmAnimationEventPlayer;
class FarmAnimationExclusiveEventLock;

namespace TownDeparturePerformance {

/// Plays one departure clip on one character together with the effects, sounds and voices timed to it.
class CharacterMotionPlayer final : public Object, public IDisposable {
public:
    CharacterMotionPlayer();

    /// Loads "departure_<name>" and then its event assets for the event parameter: a mount monster's parameter or
    /// the rider's user character record. Completes with the asset, or none when it did not load.
    Ptr<IFuture<Ptr<FarmAnimationAsset>>> LoadAnimation(const std::string& assetName, Ptr<Object> eventParam);
    /// Makes the clip and event players for the character; the events advance as the clip does.
    void Setup(const Handle<Character>& character, const Ptr<Object>& eventParam);
    void Play();
    /// The loaded clip's length; 0 without one.
    float ClipLength() const;
    void Release();
    void Dispose() override { Release(); }

    /// The clip player once set up: its completion tells when the clip has ended.
    const Ptr<CharacterAnimationClipPlayer>& Player() const { return m_Player; }

private:
    Ptr<FarmAnimationAsset> m_AnimationAsset;
    Ptr<FarmAnimationEventAssetLoader> m_EventAssetLoader;
    Ptr<FarmAnimationExclusiveEventLock> m_ExclusiveEventLock;
    Ptr<CharacterAnimationClipPlayer> m_Player;
    Ptr<FarmAnimationEventPlayer> m_EventPlayer;
};

} // namespace TownDeparturePerformance
} // namespace Velk
