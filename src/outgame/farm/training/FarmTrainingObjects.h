#pragma once

#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "outgame/farm/training/FarmTrainingObjectBase.h"
#include "presentation/effects/EffectHandler.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class SimpleAnimationController;

/// Hears the hits that reach an attack target.
class IFarmTrainingObjectAtkHitHandler {
public:
    virtual void OnHit(const Handle<SceneObject>& obj) = 0;

protected:
    ~IFarmTrainingObjectAtkHitHandler() = default;
};

/// The trigger of an attack target that the training monster's attacks hit.
class FarmTrainingObjectAtkHitArea : public Component, public ITriggerListener {
public:
    void SetHandler(IFarmTrainingObjectAtkHitHandler* handler, const Handle<Component>& owner) {
        m_Handler = handler;
        m_Owner = owner;
    }
    /// Passes on colliders of the player's attacks alone.
    void WhenTriggerEntered(Handle<Collider> other) override;

private:
    VELK_REFLECT(FarmTrainingObjectAtkHitArea);

    // The handler is the owner itself, a component of the same object tree: it is called only while the owner lives.
    IFarmTrainingObjectAtkHitHandler* m_Handler = nullptr;
    Handle<Component> m_Owner;
};

/// A target that the monster attacks in rounds: it waits a random time, attacks, and waits for the target's reaction
/// to the first hit before it rests and starts again.
class FarmTrainingObjectAtk : public FarmTrainingObjectBase, public IFarmTrainingObjectAtkHitHandler {
public:
    static constexpr float TRAINING_WAIT_TIME_MIN = 0.5f;
    static constexpr float TRAINING_WAIT_TIME_MAX = 3.0f;

    Ptr<FarmTrainingObjectFuture> LoadRequiredAssets(const FarmTrainingInfoSet& infoSet) override;
    /// Every bullet that hits vanishes; only the first hit of a round starts the reaction.
    void OnHit(const Handle<SceneObject>& obj) override;
    /// Whether the round waits for the reaction to end.
    bool IsCooldown() const { return m_IsCooldownObj; }
    bool IsReactionPlayed() const { return m_IsPlayedHitRection; }

protected:
    void WhenCreated() override;
    Routine TrainingFarmCharacterRoutine() override;
    void OnRelease() override;

private:
    VELK_REFLECT(FarmTrainingObjectAtk);

    void OnReactionEnd();

    Handle<SimpleAnimationController> m_AnimationController;
    float m_RoutineWaitTime = 0.8f;
    std::string m_HitEffectName;
    Vector3 m_HitEffectOffset;
    int32_t m_ReactionSeNo = 0;
    bool m_IsPlayedHitRection = false;
    bool m_IsCooldownObj = false;
    EffectLease m_HitFxHandler;
    Ptr<Object> m_HitEffectHolder;
};

/// A guard rig: its own clip with an effect and a sound, and the monster's clip with guard and smoke effects and
/// sounds, each timed to the clip it belongs to.
class FarmTrainingObjectDef : public FarmTrainingObjectBase {
public:
    /// An effect timed to a clip.
    struct HitEffectInfo {
        std::string effectName;
        Vector3 offset;
        /// Euler angles in degrees.
        Vector3 rotation;
        float playAt = 0;

        bool IsValid() const { return !effectName.empty(); }
        /// Whether the clip passed the moment between the two times.
        bool ShouldPlay(float prevTime, float currentTime) const {
            return IsValid() && prevTime < playAt && currentTime >= playAt;
        }
        Quaternion Rotation() const { return Quaternion::Euler(rotation); }
    };
    /// A sound timed to a clip.
    struct SeInfo {
        int32_t no = 0;
        float playAt = 0;

        bool IsValid() const { return no > 0; }
        bool ShouldPlay(float prevTime, float currentTime) const {
            return IsValid() && prevTime < playAt && currentTime >= playAt;
        }
    };
    /// Keeps the effect it played until the effect releases itself.
    struct FxHandler {
        EffectLease m_Handler;

        void Play(int hash, const Vector3& position, const Quaternion& rotation);
        void PlayFollowing(int hash, const Vector3& offset, const Handle<Transform>& target);
        void Release();
    };

    Ptr<FarmTrainingObjectFuture> LoadRequiredAssets(const FarmTrainingInfoSet& infoSet) override;

protected:
    Routine TrainingFarmCharacterRoutine() override;
    void OnRelease() override;

private:
    VELK_REFLECT(FarmTrainingObjectDef);

    Routine WatchObject();
    Routine WatchMonster();
    void PlaySe(const SeInfo& se) const;

    Handle<SimpleAnimationController> m_AnimationController;
    HitEffectInfo m_ActionFx;
    SeInfo m_ActionSe;
    HitEffectInfo m_GuardSuccess;
    HitEffectInfo m_SmokePush;
    SeInfo m_AvoidSe1;
    SeInfo m_AvoidSe2;
    SeInfo m_GuardSe;
    Ptr<AnimationClip> m_MonsterAnimationClip;
    FxHandler m_ActionFxHandler;
    FxHandler m_GuardSuccessFxHandler;
    FxHandler m_SmokePushFxHandler;
    RoutineHandle m_ObjectWatcher;
    RoutineHandle m_MonsterWatcher;
    std::vector<Ptr<Object>> m_Holders;
};

/// A running machine whose belt stays under the monster as it runs in place.
class FarmTrainingObjectHp : public FarmTrainingObjectBase {
public:
    static constexpr const char* ANIM_NAME_IDLE = "idle";
    static constexpr const char* ANIM_NAME_STRIKE = "strike";
    static constexpr const char* ANIM_NAME_POWER = "power";
    static constexpr const char* ANIM_NAME_WIDE = "wide";
    static constexpr const char* ANIM_NAME_HEAVY_MAGIC = "heavymagic";

    /// The machine's clip for a monster of that mount type.
    static const char* AnimationNameOf(MountType mountType);

protected:
    Routine TrainingFarmCharacterRoutine() override;
    void AfterFrameStep() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(FarmTrainingObjectHp);

    void PlaceNode();

    Vector3 m_OffsetPosFromCharacter;
    float m_OffsetAngleYFromCharacter = 0;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SceneObject> m_EffectObj;
    int32_t m_SeNo = 0;
    Ptr<Nivora::Sound::SoundPlayback> m_SePlayback;
};

/// A meditation seat: the monster sits in its meditation loop while the seat's own clip and sound go on.
class FarmTrainingObjectSp : public FarmTrainingObjectBase {
public:
    void ResetCharactersPosition() override;

protected:
    Routine TrainingFarmCharacterRoutine() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(FarmTrainingObjectSp);

    Handle<SimpleAnimationController> m_AnimationController;
    int32_t m_SeNo = 0;
    Ptr<Nivora::Sound::SoundPlayback> m_SePlayback;
};

} // namespace Velk
