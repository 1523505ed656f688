#pragma once

#include "actors/assembly/BuildParams.h"
#include "data/farm/FarmEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"

namespace Velk {

class Character;
class FarmAnimationAsset;
class FarmAnimationEventAssetLoader;
class FarmAnimationEventPlayer;
class FarmAnimationExclusiveEventLock;
class FarmCharacterController;
class FarmMountMonsterParam;
struct UserCharacterModel;

/// One member of a farm motion area: an actor or a prop, with its clip and the events timed to it.
class FarmMotionObjectBase : public Object {
public:
    /// The member's placement; none before it is built.
    virtual Handle<Transform> GetTransform() const = 0;
    virtual void Play(float startTime) = 0;
    virtual void Pause() = 0;
    /// Disposes its events and destroys what it built.
    virtual void Release() = 0;

    void SetExclusiveEventLock(Ptr<FarmAnimationExclusiveEventLock> eventLock) {
        m_ExclusiveEventLock = std::move(eventLock);
    }
    void SetOverrideClip(Ptr<AnimationClip> clip) { m_OverrideClip = std::move(clip); }
    /// Shows or hides it when that changes anything.
    void SetActive(bool isActive);
    /// The animation asset's clip when it has one, else the override clip.
    Ptr<AnimationClip> Clip() const;
    const Ptr<FarmAnimationAsset>& AnimationAsset() const { return m_AnimationAsset; }
    /// Plays from a moment drawn evenly over the clip.
    void PlayRandomStartTime();

    /// The event player: absent until the member is built with an animation asset.
    Ptr<FarmAnimationEventPlayer> EventPlayer;
    /// The clip started over: its events are due again.
    void ResetEvents();
    void ForwardEvents(float deltaTime);

protected:
    /// Loads the animation asset "{prefix}_{name}" and its events' assets for `eventParam`; completes with none when
    /// it is missing.
    Ptr<IFuture<Ptr<FarmAnimationAsset>>> LoadAnimation(const std::string& prefix, const std::string& name,
                                                        Ptr<Object> eventParam);
    void CreateEventPlayer(const Handle<SceneObject>& obj, const Ptr<Object>& eventParam);
    void DisposeEventPlayer();

    Ptr<FarmAnimationAsset> m_AnimationAsset;
    Ptr<FarmAnimationEventAssetLoader> m_EventAssetLoader;
    Ptr<FarmAnimationExclusiveEventLock> m_ExclusiveEventLock;
    Ptr<AnimationClip> m_OverrideClip;
};

/// An actor of a motion area: a human, a mount monster or a rider on its mount, driven by its farm controller.
class FarmMotionCharacter final : public FarmMotionObjectBase {
public:
    using SetupFuture = IFuture<Ptr<FarmMotionCharacter>>;

    /// A human without animation asset, anchored.
    Ptr<SetupFuture> Setup(const Ptr<UserCharacterModel>& character);
    /// A human with its animation asset, whose events may speak the character's voice lines; anchored.
    Ptr<SetupFuture> Setup(const Ptr<UserCharacterModel>& character, const std::string& animPrefix,
                           const std::string& animName);
    /// A mount monster with its animation asset; anchored.
    Ptr<SetupFuture> Setup(const Ptr<FarmMountMonsterParam>& monster, const std::string& animPrefix,
                           const std::string& animName);
    Ptr<SetupFuture> SetupMonster(const Ptr<FarmMountMonsterParam>& monster, const std::string& animPrefix,
                                  const std::string& animName) {
        return Setup(monster, animPrefix, animName);
    }
    /// A mount monster without animation asset; anchored.
    Ptr<SetupFuture> SetupMonster(const Ptr<FarmMountMonsterParam>& monster);
    /// A rider on its mount, free to move, without animation asset.
    Ptr<SetupFuture> Setup(const PlayerBuildParam& param);

    Handle<Transform> GetTransform() const override;
    const Handle<FarmCharacterController>& Controller() const { return m_Controller; }
    /// Plays the clip as the controller's loose clip.
    void Play(float startTime) override;
    void Pause() override;
    void Release() override;

    Ptr<IFuture<Handle<Character>>> CreateHuman(const Ptr<UserCharacterModel>& character);
    Ptr<IFuture<Handle<Character>>> CreateMonster(const Ptr<FarmMountMonsterParam>& monster, bool isFreezeObj);
    Ptr<IFuture<Handle<Character>>> CreateUnit(const PlayerBuildParam& param, bool isFreezeObj);
    /// Fixes the actor where its area puts it, with a collider of the gimmick layer about its hips.
    void InitAnchoredHuman(const Handle<Character>& character);
    /// The same about its "c_move" node.
    void InitAnchoredMonster(const Handle<Character>& character);

private:
    /// Completes once the actor and, with a name, its animation asset are in; the event player is then made.
    Ptr<SetupFuture> Complete(const Ptr<IFuture<Handle<Character>>>& actor,
                              const Ptr<IFuture<Ptr<FarmAnimationAsset>>>& animation, const Ptr<Object>& eventParam);
    Ptr<IFuture<Handle<Character>>> Build(const Ptr<class CharacterBuilder>& builder, bool anchorHuman,
                                          bool anchorMonster);

    Handle<FarmCharacterController> m_Controller;
    /// The running build, which goes unmade once nobody holds it.
    Ptr<IFuture<Handle<Character>>> m_Building;
};

/// A prop of a motion area, such as a ball, playing its clip on its own animation player.
class FarmMotionObject final : public FarmMotionObjectBase {
public:
    using SetupFuture = IFuture<Ptr<FarmMotionObject>>;
    /// Where a new prop waits until its area places it.
    static constexpr Vector3 CreatePositionValue{1000, 0, 1000};

    Ptr<SetupFuture> Setup(const std::string& prefabName, const std::string& animPrefix, const std::string& animName);
    /// Loads the prop's template and places a copy at `CreatePositionValue`.
    Ptr<IFuture<Handle<SceneObject>>> LoadObject(const std::string& name);

    Handle<Transform> GetTransform() const override;
    const Handle<SceneObject>& GetObject() const { return m_Object; }
    void Play(float startTime) override;
    void Pause() override;
    void Release() override;

private:
    Handle<SceneObject> m_Object;
};

/// Kinds of farm motion.
namespace FarmMotionExtension {
bool IsTraining(FarmMotionType type);
bool IsFeeding(FarmMotionType type);
} // namespace FarmMotionExtension

} // namespace Velk
