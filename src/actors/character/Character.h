#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/CharacterParameter.h"
#include "actors/targeting/ITargetable.h"
#include "presentation/animation/MotionKey.h"

namespace Engine {
class Animator;
}

namespace Velk {

class CharacterEffectPlayer;
class CharacterRenderer;
class CharacterTransform;
class CharacterCommand;
class CharacterStatus;
class AttackCollision;
class CharacterHitHandler;
class Damage;
class Dead;
class EnchantStatus;
class GrantEnchant;
class HateModule;
class IBulletLauncher;
class LookDirection;
class Speed;
class PlayerController;
class Targeting;
struct HitProcessInfo;
struct PlayerSkillModel;
class ISkillModel;
class CharacterPhysics;
class SequencePlayer;
class CharacterModuleBackupValue;

/// What a character is doing, derived from its modules and its current motion.
enum class CharacterState : int32_t {
    Idle = 0,
    Move = 1,
    Attack = 2,
    Dead = 3,
    Wince = 4,
    BigWince = 5,
    Blow = 6,
    Fall = 7,
    Down = 8,
    Step = 9,
    Change = 10,
};

/// An actor: a player character, a monster, an enemy, a townsperson or a battle object. All outside work reaches it
/// through its command queue; each frame step runs the commands, the tick modules, the transforms, the timer, the
/// status effects and the renderer, in that order.
class Character : public Component, public ITargetable {
public:
    // Parts and modules.
    Ptr<CharacterTransform> Transforms() const;
    Ptr<CharacterEffectPlayer> EffectPlayer() const;
    Ptr<CharacterRenderer> GetCharacterRenderer() const;
    /// That of the sequence player's main animation player.
    Handle<Animator> MainAnimator() const;
    Ptr<CharacterStatus> Status() const;
    Ptr<Velk::EnchantStatus> GetEnchantStatus() const;
    Ptr<CharacterParameter> Parameter() const;
    CharacterParameter::CharacterType CharacterType() const;
    int32_t UniqueId() const;
    CharacterGroup GroupType() const;
    Handle<PlayerController> GetPlayerController() const;
    Ptr<Targeting> GetTargeting() const;
    /// None when no hate module is attached.
    Ptr<HateModule> Hate() const;
    Ptr<Velk::LookDirection> Look() const;
    Ptr<Velk::Speed> GetSpeed() const;
    Ptr<Velk::AttackCollision> GetAttackCollision() const;
    Ptr<Velk::Damage> GetDamage() const;
    Ptr<Velk::GrantEnchant> GetGrantEnchant() const;
    /// The death module of the actor's kind.
    Ptr<Velk::Dead> GetDead() const;
    Ptr<CharacterHitHandler> CharacterHit() const;
    Ptr<IBulletLauncher> Bullet() const;
    Ptr<CharacterPhysics> Physics() const;
    Ptr<Velk::SequencePlayer> GetSequencePlayer() const;
    bool IsGrounded() const;

    /// Keeps the status and the parameter, and the given status effects or new ones; may be called again on a live
    /// character.
    void SetParameter(const Ptr<CharacterStatus>& status, const Ptr<CharacterParameter>& parameter,
                      const Ptr<Velk::EnchantStatus>& enchantStatus);

    /// Registers the module by its roles, appends it to the module list and sends it the attach notice.
    void AttachModule(const Ptr<CharacterModule>& module);
    /// Removes the module from its lists, then sends it the detach notice.
    void DetachModule(const Ptr<CharacterModule>& module);
    /// The first attached module that is a `T`, in attach order; none without one.
    template <class T>
    Ptr<T> GetModule() const {
        for (const Ptr<CharacterModule>& module : m_ModuleList)
            if (Ptr<T> found = module.template As<T>())
                return found;
        return nullptr;
    }
    template <class T>
    bool HasModule() const {
        return GetModule<T>() != nullptr;
    }

    // Commands and timer.
    /// It runs at the start of the character's next frame step, unless the queue's rule refuses it.
    void EnqueueCommand(const Ptr<CharacterCommand>& command);
    /// Disposes and drops every queued command.
    void ClearCommand();
    /// Calls the action after that many seconds of game time, counted only while the character runs.
    void RegisterEvent(float afterSec, std::function<void()> action);

    /// Every module stores its state in a new record, and takes it back.
    Ptr<CharacterModuleBackupValue> CreateCharacterModuleBackupValue();
    void ReturnCharacterModuleBackupValue(const Ptr<CharacterModuleBackupValue>& backupValue);

    /// Pauses the sequence and effect players, the frame step and the status effects; false resumes them.
    void SetStop(bool stop);
    /// Returns every module to its default state, clears effects and the sequence player, raises `onReset`.
    void Reset();

    // State.
    CharacterState State() const;
    /// While the death module is on.
    bool IsDead() const;
    bool CanAttack() const;
    bool CanMove() const;
    bool IsControllableState() const;
    /// False without an invincibility module; otherwise that module's or the status effects' answer.
    bool IsInvincible() const;
    /// HP to 0, the command queue cleared, and the death module switched on for damage.
    void Kill();
    void FullRecoverHp();
    void FullRecoverSp();
    int GetCurrentMaxHp() const;
    void ResetEnchant();

    // Motion, actions, speed and facing.
    MotionKey CurrentSequenceType() const { return m_CurrentSequenceType; }
    /// Stores the key and raises `onChangeCurrentSequence`.
    void SetCurrentSequenceType(MotionKey key);
    bool IsPlayingSequence(MotionKey key) const { return m_CurrentSequenceType == key; }
    /// False when the sequence player refuses the motion.
    bool PlayAnimation(MotionKey key, int parameter, int startSequenceIndex, bool immediate, float startTime,
                       std::function<void()> onComplete, std::function<void()> onCancel);
    void PlayAction(MotionKey motionKey, int parameter, bool isImmediate, std::function<void()> onComplete);
    void PlayAttackAction(MotionKey motionKey, int attackIndex, int startSequenceIndex, const Ptr<ISkillModel>& skill);
    void MoveStart(bool run);
    void MoveUpdate(bool run);
    void MoveEnd();
    /// Ends the looping motion now playing.
    void LoopEnd();
    /// The battle or town variant of idle and run.
    void SetBattleState(bool battle);
    float GetAttackSpeed() const;
    float GetMoveSpeed() const;
    void LookAt(const Vector3& targetPos);
    void LookDirection(const Vector3& direction, bool forceLook);
    void LookDirectionImmediately(const Vector3& direction, bool forceLook);
    void LookToTargetDirection();

    // Targetable.
    Handle<Transform> GetTransform() const override;
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override;
    Handle<Character> GetCharacter() const override;
    bool CanTarget() const override;
    bool CanLookAt() const override;
    float GetSqrMagnitude(const Vector3& point) const override;
    float GetTargetRadius() const override;
    float GetTargetUIRadius() const override;

    /// The current attack lets the next attack of a chain start now.
    bool canTransitionToNextAttack = false;

    // Own events.
    Action<> onChangeCurrentSequence;
    Action<> onMoveStart;
    Action<> onMoveEnd;
    Action<MotionKey> onPrePlayAction;
    Action<Ptr<PlayerSkillModel>> onPrePlayAttack;
    Action<MotionKey, int> onPlayAction;
    Action<Ptr<PlayerSkillModel>> onPlayActionWithModel;
    Action<> onReset;
    // Raised by the physics, the damage, heal and death modules and the hit handler.
    Action<> onGrounded;
    Action<> onUnGround;
    Action<Handle<Character>> onContactCharacter;
    Action<const HitProcessInfo&> onDamage;
    Action<> onDied;
    Action<> onRevive;
    Action<const HitProcessInfo&> onHitAttack;

private:
    VELK_REFLECT(Character);

    std::vector<Ptr<CharacterModule>> m_ModuleList;
    MotionKey m_CurrentSequenceType = MotionKey::Idle;
};

} // namespace Velk
