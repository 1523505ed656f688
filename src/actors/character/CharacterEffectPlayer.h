#pragma once

#include "engine/core/Recycled.h"
#include "presentation/effects/IEffectPlayer.h"

namespace Velk {

class Character;

/// The effects played on a character, and everything it started: one-shots that give themselves back when their
/// particles end, effects owned by sequence events until they stop them, and handled effects the caller keeps.
/// Each record holds the lease it got, so an instance already back in the pool is skipped.
class CharacterEffectPlayer : public Object, public IEffectPlayer, public Recycled {
public:
    CharacterEffectPlayer() { playingEffects.reserve(KEPT_EFFECTS); }

    // One-shots: none when the effect is not loaded. Started paused while the player is held.
    EffectLease PlayOneShot(int hash, const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale) override;
    /// Following the node entirely.
    EffectLease PlayOneShotAndTrack(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                    const Handle<Transform>& node) override;
    /// Following the node by the chosen channels.
    EffectLease PlayOneShotAndSelectTrack(int hash, const EffectHandler::Channels& channels, const Vector3& offset,
                                          const Quaternion& rotation, const Vector3& scale,
                                          const Handle<Transform>& node) override;

    // Owned by a sequence event, one at a time.
    void Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position, const Quaternion& rotation,
              const Vector3& scale) override;
    void PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3& position, const Quaternion& rotation,
                      const Vector3& scale, const Handle<Transform>& node) override;
    void PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash, const EffectHandler::Channels& channels,
                            const Vector3& offset, const Quaternion& rotation, const Vector3& scale,
                            const Handle<Transform>& node) override;
    /// Stops the owner's effect, at once while the player is held; ends the hold in any case.
    void Stop(const Ptr<SequenceEvent>& owner) override;

    /// A child of the node, which the caller keeps; `onRelease` when it goes back to the pool.
    EffectLease PlayHandledEffect(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                  const Handle<Transform>& node, Action<> onRelease = nullptr);

    void Pause();
    void Resume();
    /// Stops every effect with its particles, keeping the records; `PlayAll` plays them again.
    void StopAll();
    void PlayAll();
    /// Gives every effect back to the pool and forgets them all, the reservations too.
    void Clear();
    bool IsCurrentPause() const { return m_IsCurrentPause; }
    std::size_t PlayingCount() const { return playingEffects.size(); }

    /// The owner's effect stops at the next change to a motion that is no attack.
    void SetReservedRemoveOnChangeSequenceEffect(const Ptr<SequenceEvent>& owner);
    void AddRemoveOnChangeSequenceEffect(const EffectLease& effect);
    /// Follows the character's changes of motion.
    void SetChangeSequenceEvent(Character& character);

private:
    struct SequenceEffect {
        Ptr<SequenceEvent> owner;
        EffectLease effect;
    };

    EffectLease Start(int hash);
    void TrackOneShot(const EffectLease& effect);
    void Record(const Ptr<SequenceEvent>& owner, const EffectLease& effect);
    void Forget(const EffectLease& effect);
    void OnChangeSequence();

    /// Room made with the character for what plays on it at once in a fight (the hits that land on it, its own
    /// attack's), so that the first blows it takes allocate nothing; more takes memory once.
    static constexpr std::size_t KEPT_EFFECTS = 8;

    bool m_IsCurrentPause = false;
    std::vector<SequenceEffect> playingSequenceEffects;
    std::vector<EffectLease, RecycledAllocator<EffectLease>> playingEffects;
    std::vector<EffectLease> reservedRemoveOnChangeSequenceEffects;
    Handle<Character> m_Character;
};

} // namespace Velk
