#pragma once

#include "actors/assembly/VelkRandom.h"
#include "actors/character/CharacterModule.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/CommandQueue.h"
#include "actors/character/EventTimer.h"
#include "actors/character/ModuleRoles.h"
#include "actors/targeting/ITargetable.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Recycled.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/animation/RootMotionHandler.h"

namespace Engine {
class Animator;
class CharacterController;
} // namespace Engine

namespace Velk {

class AttackCollision;
class CharacterEffectPlayer;
class CharacterHitHandler;
class CharacterOptionalModule;
class CharacterPhysics;
class CharacterRenderer;
class CharacterResource;
class CharacterStatus;
class CharacterTransform;
class Damage;
class DamageCut;
class Dead;
class Down;
class EnchantStatus;
class Fall;
class IGrantEnchant;
class HateModule;
class Heal;
class IBulletLauncher;
class InvincibleModule;
class LookDirection;
class LoopEndHandle;
class MoveToAnimationCurve;
class PlayerController;
class RootMotion;
class SequenceEndCallbackRegistry;
class SequencePlayer;
class Speed;
class Stagger;
class SuperArmor;
class Targeting;
class ISkillModel;
struct PlayerSkillModel;
struct PlayerSkillStatusModel;

/// What a character is doing, derived from its modules and its current motion.
VELK_ENUM(CharacterState, Idle = 0, Move = 1, Attack = 2, Dead = 3, Wince = 4, BigWince = 5, Blow = 6, Fall = 7,
          Down = 8, Step = 9, Change = 10);

/// The battle or the town variant of a motion.
enum class MotionVariation : int32_t {
    Battle = 0,
    Normal = 1
};

/// An actor: a player character, a monster, an enemy, a townsperson or a battle object. All outside work reaches it
/// through its command queue; each frame step runs the commands, the tick modules, the transforms, the timer, the
/// status effects and the renderer, in that order.
/// Its memory starts a line of the cache, so that what its passes read together stays together on one line.
class alignas(64) Character : public Component, public ITargetable, public IRootMotionHandler, public Recycled {
    // What the passes over every character of a frame read (the distance cache, the target selection, the battle and
    // hate checks, an AI's frame), kept together with the component's switches on the character's second line so that
    // a pass over many characters touches few lines of each.
    /// Whether the status has body parts to aim at, as of this status revision.
    mutable std::uint64_t m_DetailPartsRevision = 0;
    /// Mirrors the death module's switch, set by its activation and deactivation.
    bool m_IsDead = false;

public:
    /// Set and cleared by sequence events. An AI asks it on every frame that its schedule skips, right after the
    /// death flag, in whose line it lies.
    bool canTransitionToNextAttack = false;

private:
    /// Mirrors whether the status effects forbid flick skills, kept by the restriction module that counts them: an AI
    /// asks it on every frame, in this line.
    bool m_IsFlickSkillForbidden = false;
    mutable bool m_HasDetailParts = false;
    CharacterGroup m_GroupType = CharacterGroup::Player;
    /// The parameter's, kept as it was given: an AI's target list reads it beside the group on every frame.
    int32_t m_UniqueId = 0;
    MotionKey m_CurrentSequenceType = MotionKey::Idle;
    Ptr<CharacterStatus> m_Status;
    Ptr<Targeting> m_Targeting;
    /// An AI's target list reads its rows beside the targeting, on every frame that it searches.
    Ptr<HateModule> m_Hate;
    // What the character's own frame reads (its commands, ticks, transforms, timer, status effects and renderer, its
    // root motion and its move and state checks), next, so that the frame touches few lines of it; the events and
    // the parts that only assembly or rare notices read come after.
    /// The scene object's own transform, reached without going through the scene object; on the third line, whole.
    Handle<Transform> m_RootTransform;
    std::unique_ptr<CharacterOptionalModule> m_Module;
    Handle<Engine::CharacterController> m_CharacterController;
    Ptr<Velk::SequencePlayer> m_SequencePlayer;
    Ptr<Velk::RootMotion> m_RootMotion;
    Ptr<CharacterPhysics> m_Physics;
    Ptr<Velk::LookDirection> m_Look;
    Ptr<Velk::Speed> m_Speed;
    Ptr<Velk::Stagger> m_Stagger;
    Ptr<Velk::EnchantStatus> m_EnchantStatus;
    Ptr<CharacterTransform> m_CharacterTransform;
    Ptr<CharacterRenderer> m_CharacterRenderer;
    CharacterCommandQueue m_CommandQueue;
    TickModule<ITickModule> m_TickModule;
    EventTimer m_EventTimer;

public:
    // Set and cleared by sequence events.
    bool canTransitionToNextSkillAttack = false;
    bool canTransitionToNextSameDirectionFlickSkillAttack = false;
    bool canTransitionToMove = false;
    bool canPrecedeAttackInput = false;
    /// Set by the blow module: the character is about to lose control.
    bool willUnControllable = false;

private:
    /// Whether the renderer's face blinks, which it alone tells: only then has its per-frame update work to do.
    bool m_RendererBlinks = false;
    /// Whether the status effects have lists to update, which they tell: raised as a list gains an entry, lowered by
    /// the update that finds all three empty.
    bool m_HasEnchantWork = false;
    /// The status revision at which the frame step has nothing to do but note where the root stands and step the
    /// blink: no lines to gather, no command, no tick module that would run, no wait and no status effect work. Worked
    /// out at the end of each frame step that looked, and 0, never current, as soon as any of that work may have come,
    /// so that most frames test this one word where they would ask each part.
    std::uint64_t m_QuietAtRevision = 0;

public:
    /// Zeroes the grounding slope module's slope, when one is attached.
    void ResetGroundingSlope();
    /// Settles the renderer's bones in their pose.
    void DoStableBone();
    /// Plays the idle motion at once.
    void PlayIdleImmediate() { PlayAnimationImmediate(MotionKey::Idle, -1, 0, 0, nullptr, nullptr); }
    /// Plays the extreme skill when the character has that module.
    /// Fires the extreme skill when the character has one and may.
    void PlayExtremeSkill();
    Character();
    ~Character() override;

    // Parts and modules.
    const Ptr<CharacterTransform>& Transforms() const { return m_CharacterTransform; }
    const Ptr<CharacterEffectPlayer>& EffectPlayer() const { return m_EffectPlayer; }
    const Ptr<CharacterRenderer>& GetCharacterRenderer() const { return m_CharacterRenderer; }
    const Ptr<Velk::SequencePlayer>& GetSequencePlayer() const { return m_SequencePlayer; }
    const Ptr<CharacterPhysics>& Physics() const { return m_Physics; }
    const Ptr<Velk::RootMotion>& GetRootMotion() const { return m_RootMotion; }
    /// That of the sequence player's main animation player.
    Handle<Animator> MainAnimator() const;
    Handle<Engine::CharacterController> GetCharacterController() const { return m_CharacterController; }
    /// The scene object's own transform, as Component::GetTransform gives it, held for the frame's passes.
    const Handle<Transform>& RootTransform() const { return m_RootTransform; }
    const Ptr<CharacterStatus>& Status() const { return m_Status; }
    const Ptr<Velk::EnchantStatus>& GetEnchantStatus() const { return m_EnchantStatus; }
    const Ptr<CharacterParameter>& Parameter() const { return m_Parameter; }
    CharacterParameter::CharacterType CharacterType() const;
    /// The parameter's unique id when it was given, or 0 without one.
    int32_t UniqueId() const { return m_UniqueId; }
    CharacterGroup GroupType() const { return m_GroupType; }
    void SetGroupType(CharacterGroup group);
    Handle<PlayerController> GetPlayerController() const;
    const Ptr<Targeting>& GetTargeting() const { return m_Targeting; }
    CharacterOptionalModule& Optional() const { return *m_Module; }
    const Ptr<HateModule>& Hate() const { return m_Hate; }
    const Ptr<Velk::LookDirection>& Look() const { return m_Look; }
    const Ptr<Velk::Speed>& GetSpeed() const { return m_Speed; }
    const Ptr<Velk::AttackCollision>& GetAttackCollision() const { return m_AttackCollision; }
    const Ptr<Velk::Damage>& GetDamage() const { return m_Damage; }
    const Ptr<Velk::DamageCut>& GetDamageCut() const { return m_DamageCut; }
    const Ptr<Velk::Heal>& GetHeal() const { return m_Heal; }
    /// The granting module of the damage chain, or whatever a preview put in its place.
    const Ptr<IGrantEnchant>& GetGrantEnchant() const { return m_GrantEnchant; }
    const Ptr<Velk::Down>& GetDown() const { return m_Down; }
    const Ptr<Velk::Fall>& GetFall() const { return m_Fall; }
    const Ptr<Velk::SuperArmor>& GetSuperArmor() const { return m_SuperArmor; }
    const Ptr<Velk::MoveToAnimationCurve>& GetMoveToAnimationCurve() const { return m_MoveToAnimationCurve; }
    /// The death module of the actor's kind.
    const Ptr<Velk::Dead>& GetDead() const { return m_Dead; }
    const Ptr<Velk::Stagger>& GetStagger() const { return m_Stagger; }
    const Ptr<Velk::InvincibleModule>& GetInvincibleModule() const { return m_InvincibleModule; }
    const Ptr<CharacterHitHandler>& CharacterHit() const { return m_CharacterHitHandler; }
    const Ptr<IBulletLauncher>& Bullet() const { return m_Bullet; }
    void SetBulletLauncher(Ptr<IBulletLauncher> bulletLauncher) { m_Bullet = std::move(bulletLauncher); }
    VelkRandom& Random() const { return *m_Random; }
    const Ptr<ISkillModel>& NowAttackSkill() const { return m_NowAttackSkill; }
    void SetNowAttackSkill(Ptr<ISkillModel> skill) { m_NowAttackSkill = std::move(skill); }
    const Ptr<CharacterResource>& Resource() const { return m_Resource; }
    /// The assets the builder loaded, kept for the character's lifetime.
    void SetResource(Ptr<CharacterResource> resource);
    bool IsGrounded() const;
    bool IsBattle() const { return m_Battle; }
    /// Whether its status has body parts to aim at.
    bool HasDetailParts() const;

    // Assembly, in this order.
    /// Creates the optional slots and attaches the fixed modules every actor has.
    void InitFields();
    /// Once the sequence player has its animation players and sequences: wires the parts together.
    void Initialize();
    /// Keeps the status and the parameter, and the given status effects or new ones; may be called again on a live
    /// character.
    void SetParameter(const Ptr<CharacterStatus>& status, const Ptr<CharacterParameter>& parameter,
                      const Ptr<Velk::EnchantStatus>& enchantStatus);

    // Module registry.
    /// Registers the module by its roles (tick, pre-damage, damage, heal, status effect), appends it to the module
    /// list and sends it the attach notice; returns the module given, which the caller copies to keep.
    template <class T>
        requires std::derived_from<T, CharacterModule>
    [[gnu::always_inline]] const Ptr<T>& AttachModule(const Ptr<T>& module) {
        // Only the roles are worked out here, often into constants: the rest is one body for every class.
        T& attached = *module;
        AttachModule(*module.GetObject(), attached, ModuleRoles::For(attached));
        return module;
    }
    /// The same for the module `owner` keeps, seen as one, its roles known.
    void AttachModule(const Object& owner, CharacterModule& module, const ModuleRoles& roles);
    /// Removes the module from the same lists, then sends it the detach notice.
    void DetachModule(const Ptr<CharacterModule>& module);
    /// For a tick module whose tick would do nothing until it says otherwise: see `TickModuleBase::SetDormant`.
    void SetTickDormant(const CharacterModule& module, bool dormant) {
        m_TickModule.SetDormant(module, dormant);
        MarkFrameLinesStale();
    }
    /// See `TickModuleBase::SleepUntilStatusChanges`. The lines that the frame step asks ahead for are left as they
    /// are: a module may fall asleep and wake on every frame whose status moved.
    void SleepTickUntilStatusChanges(const CharacterModule& module) { m_TickModule.SleepUntilStatusChanges(module); }
    /// The first attached module that is a `T`, in attach order; none without one.
    template <class T>
    Ptr<T> GetModule() const {
        // Asked on every tick of the same few module classes: each class's answer is kept until a module comes or
        // goes, so that a search of the list, whose casts of thirty classes collide, is made once.
        const std::type_info* const type = &typeid(T);
        for (const ModuleLookup& kept : m_ModuleLookups)
            if (kept.type == type)
                return kept.index < 0 ? nullptr
                                      : Ptr<T>(m_ModuleList[static_cast<std::size_t>(kept.index)].GetObject(),
                                               static_cast<T*>(kept.found));
        for (std::size_t i = 0; i < m_ModuleList.size(); ++i)
            if (T* found = Engine::CachedCast<T>(m_ModuleList[i].Get())) {
                m_ModuleLookups.push_back({type, static_cast<int32_t>(i), const_cast<std::remove_cv_t<T>*>(found)});
                return Ptr<T>(m_ModuleList[i].GetObject(), found);
            }
        m_ModuleLookups.push_back({type, -1, nullptr});
        return nullptr;
    }
    template <class T>
    bool TryGetModule(Ptr<T>& module) const {
        module = GetModule<T>();
        return static_cast<bool>(module);
    }
    template <class T>
    bool HasModule() const {
        return static_cast<bool>(GetModule<T>());
    }
    const auto& Modules() const { return m_ModuleList; }
    /// Replaces the death module, and runs the died handler when the new one switches on.
    void AttachDead(const Ptr<Velk::Dead>& deadModule);
    void AttachHate(const Ptr<HateModule>& hate);
    void AttachStagger(const Ptr<Velk::Stagger>& staggerModule);
    void AttachInvincibleModule(const Ptr<Velk::InvincibleModule>& invincibleModule);
    /// Only the reference, for skill previews; no registration.
    void ReplaceGrantEnchantForSkillView(Ptr<IGrantEnchant> grantEnchant) { m_GrantEnchant = std::move(grantEnchant); }
    /// Every module's state to keep over a de-spawn, and back.
    Ptr<CharacterModuleBackupValue> CreateCharacterModuleBackupValue();
    void ReturnCharacterModuleBackupValue(const Ptr<CharacterModuleBackupValue>& backup);

    // Commands and timer.
    /// It runs at the start of the character's next frame step, unless the queue's rule refuses it.
    void EnqueueCommand(const Ptr<CharacterCommand>& command) {
        m_CommandQueue.Enqueue(command);
        StirFrameStep();
    }
    /// Disposes and drops every queued command.
    void ClearCommand() { m_CommandQueue.Clear(); }
    std::size_t QueuedCommandCount() const { return m_CommandQueue.Count(); }
    /// What the next frame step will run, oldest first.
    std::span<const Ptr<CharacterCommand>> QueuedCommands() const { return m_CommandQueue.Commands(); }
    /// Calls the action after that many seconds of game time, counted only while the character runs.
    Ptr<EventTimer::Reservation> RegisterEvent(float afterSec, Action<> action) {
        StirFrameStep();
        return m_EventTimer.Register(afterSec, std::move(action));
    }

    /// Whether the next frame step, were it now, would pass its commands, tick modules, timer and status effects by
    /// without asking them.
    bool FrameStepIsQuiet() const { return m_QuietAtRevision == StatusRevision::Current(); }
    /// Whether any of those, asked, has work for a frame step now; never while the step is quiet.
    bool FrameStepPartsHaveWork() const { return HasWorkBesidesTicks() || m_TickModule.HasRunnable(); }

    /// Pauses the sequence and effect players, the frame step and the status effects; false resumes them.
    void SetStop(bool stop);
    /// Returns every module to its default state, clears effects and the sequence player, raises `onReset`.
    void Reset();

    // State.
    CharacterState State() const;
    /// While the death module is on.
    bool IsDead() const { return m_IsDead; }
    /// While a status effect forbids flick skills; an AI is held then.
    bool IsFlickSkillForbidden() const { return m_IsFlickSkillForbidden; }
    /// For the restriction module of the character's status effects, whenever its count of that ban changes.
    void SetFlickSkillForbidden(bool forbidden) { m_IsFlickSkillForbidden = forbidden; }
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
    MotionVariation GetDefaultMotionValiation() const {
        return m_Battle ? MotionVariation::Battle : MotionVariation::Normal;
    }
    /// A parameter of -1 is the default variation. The end callbacks are registered only once the play was
    /// accepted; false, with nothing registered, when the sequence player refuses it.
    bool PlayAnimation(MotionKey key, int parameter, int startSequenceIndex, bool immediate, float startTime,
                       Action<> onComplete, Action<> onCancel);
    bool PlayAnimationImmediate(MotionKey key, int parameter, int startSequenceIndex, float startTime,
                                Action<> onComplete, Action<> onCancel) {
        return PlayAnimation(key, parameter, startSequenceIndex, true, startTime, std::move(onComplete),
                             std::move(onCancel));
    }
    void PlayAction(MotionKey motionKey, int parameter, bool isImmediate, Action<> onComplete);
    void PlayAttackAction(MotionKey motionKey, int attackIndex, int startSequenceIndex, const Ptr<ISkillModel>& skill);
    /// A player skill, by the motion name of its status, turned to the target when asked, from a sequence index and
    /// a time into it; `onComplete` runs once, when it completes or is cancelled. Its SP is taken once it plays,
    /// unless the skill pays its own.
    void PlayAction(const Ptr<ISkillModel>& skillSlot, bool lookToTarget, bool isImmediate, int index, float startTime,
                    Action<> onComplete);
    /// A long tap's skill by the motion name of the given status, from its start; it takes no SP.
    void PlayLongTapAction(const Ptr<ISkillModel>& skillModel,
                           const Ptr<PlayerSkillStatusModel>& playerSkillStatusModel, Action<> onComplete);
    void MoveStart(bool run);
    void MoveUpdate(bool run);
    void MoveEnd();
    /// Ends the looping motion now playing.
    void LoopEnd();
    /// Ends it when a condition that the running sequence sets comes true.
    const Ptr<LoopEndHandle>& GetLoopEndHandle() const { return m_LoopEndHandle; }
    /// The battle or town variant of idle and run.
    void SetBattleState(bool battle);
    float GetAttackSpeed() const;
    float GetMoveSpeed() const;
    float GetBaseAnimationSpeed() const;
    void SetMoveSpeedrate(float rate);
    void ResetMoveSpeedrate();
    void LookAt(const Vector3& targetPos);
    void LookDirection(const Vector3& direction, bool forceLook);
    void LookDirectionImmediately(const Vector3& direction, bool forceLook);
    void LookToTargetDirection();

    // Targetable; every answer is safe on a destroyed character.
    const Handle<Transform>& GetTransform() const override;
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override;
    Handle<Character> GetCharacter() const override;
    bool CanTarget() const override;
    bool CanLookAt() const override;
    float GetSqrMagnitude(const Vector3& point) const override;
    float GetTargetRadius() const override;
    float GetTargetUIRadius() const override;

    /// The root motion of the main animator for this frame.
    void OnRootMotion() override;
    const Engine::PrefetchBatch* RootMotionLines() const override { return &m_FrameLines; }

    // Own events.
    Action<> onChangeCurrentSequence;
    Action<> onMoveStart;
    Action<> onMoveEnd;
    Action<MotionKey> onPrePlayAction;
    Action<Ptr<ISkillModel>> onPrePlayAttack;
    Action<MotionKey, int> onPlayAction;
    Action<Ptr<ISkillModel>> onPlayActionWithModel;
    Action<> onReset;
    // Raised for the physics, the damage, heal and death modules and the hit handler.
    Action<> onGrounded;
    Action<> onUnGround;
    Action<Handle<Character>> onContactCharacter;
    Action<HitProcessInfo> onDamage;
    Action<> onDied;
    /// The death module switched off: the character is revived, or reset while dead.
    Action<> onRevive;
    Action<HitProcessInfo> onHitAttack;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void UpdateStep() override;
    void AfterFrameStep() override;
    void PrefetchStep(Engine::ComponentStep step, int depth) const override;

private:
    VELK_REFLECT(Character);

    void OnPlaySequence(MotionKey key);
    void OnDeadActivated();
    /// Drops this character's callbacks on its death module.
    void ReleaseDead();
    void ApplySequenceSpped(MotionKey motionKey, bool isAttackSpeedUp, bool isUpdate);
    /// The played action's skill, until it completes or is cancelled; `onEnd` is told of that end after it is cleared.
    void TakeAttackSkill(MotionKey key, const Ptr<ISkillModel>& skill, Action<> onEnd);
    bool PlaySkillByName(const Ptr<ISkillModel>& skill, const PlayerSkillStatusModel& status, int index,
                         bool isImmediate, float startTime, Action<> onComplete);
    void ChangeAttackSpped();
    void ChangeMoveSpeed();
    void ChangeSequenceSpeed();
    void RegisterRoles(const Ptr<CharacterModule>& module, const ModuleRoles& roles);
    /// The tick list's mirrored bits for a module that decides the state: the blow and step slots' and the stagger.
    std::uint8_t StatesOf(const CharacterModule& module) const;
    static constexpr std::uint8_t BLOW_STATE = 1;
    static constexpr std::uint8_t STAGGER_STATE = 2;
    static constexpr std::uint8_t STEP_STATE = 4;
    void UnregisterRoles(const Ptr<CharacterModule>& module);
    bool IsDestroyedOrGone() const;
    friend class CharacterRenderer;
    void SetRendererBlinks(bool blinks) { m_RendererBlinks = blinks; }
    friend class EnchantStatus;
    void SetEnchantWork(bool hasWork) {
        m_HasEnchantWork = hasWork;
        if (hasWork)
            StirFrameStep();
    }
    /// Lines to gather, a command, a wait or status effect work.
    bool HasWorkBesidesTicks() const {
        return m_FrameLinesStale || m_CommandQueue.Count() != 0 || m_EventTimer.Count() != 0 ||
               (m_HasEnchantWork && m_EnchantStatus);
    }
    /// The frame step looks at its parts again: some work may have come for it.
    void StirFrameStep() { m_QuietAtRevision = 0; }
    /// The frame step's parts, each asked whether it has work, and the quiet revision worked out anew.
    void UpdateStepParts();
    void MarkFrameLinesStale() {
        m_FrameLinesStale = true;
        StirFrameStep();
    }
    /// Gives the hate module the unique id and the group, whenever either or the module changes.
    void TellHateItsOwner();
    Ptr<CharacterModule> TargetableSetting() const;

    Ptr<CharacterEffectPlayer> m_EffectPlayer;
    Ptr<Velk::AttackCollision> m_AttackCollision;
    Ptr<ISkillModel> m_NowAttackSkill;
    Ptr<Velk::Damage> m_Damage;
    Ptr<Velk::DamageCut> m_DamageCut;
    Ptr<Velk::Heal> m_Heal;
    Ptr<IGrantEnchant> m_GrantEnchant;
    Ptr<Velk::Down> m_Down;
    Ptr<Velk::Fall> m_Fall;
    Ptr<Velk::Dead> m_Dead;
    Ptr<Velk::SuperArmor> m_SuperArmor;
    Ptr<CharacterParameter> m_Parameter;
    Ptr<Velk::InvincibleModule> m_InvincibleModule;
    Ptr<Velk::MoveToAnimationCurve> m_MoveToAnimationCurve;
    Ptr<CharacterHitHandler> m_CharacterHitHandler;
    Ptr<LoopEndHandle> m_LoopEndHandle;
    Ptr<IBulletLauncher> m_Bullet;
    /// Made once per actor and reserved large, so from the recycled lists.
    std::vector<Ptr<CharacterModule>, RecycledAllocator<Ptr<CharacterModule>>> m_ModuleList;
    /// GetModule's answers by class, none included, forgotten as a module is attached or detached. The same class
    /// may stand twice, as seen from two libraries; both answers agree.
    struct ModuleLookup {
        const std::type_info* type = nullptr;
        int32_t index = -1;
        void* found = nullptr;
    };
    mutable std::vector<ModuleLookup, RecycledAllocator<ModuleLookup>> m_ModuleLookups;
    /// Also the sequence player's object "Random".
    Ptr<VelkRandom> m_Random = Make<VelkRandom>();
    Ptr<CharacterResource> m_Resource;
    Handle<RootMotionHandler> m_RootMotionHandler;
    Ptr<SequenceEndCallbackRegistry> m_SequenceEndCallback;
    bool m_Battle = true;
    /// The sequence player's play notices so far, and the key of an immediate play told before its notice came.
    std::uint32_t m_PlayNotices = 0;
    MotionKey m_KeyToldAhead = MotionKey::None;
    /// Gathers the addresses of the lines that the frame reads in the parts the character holds, as they stand: the
    /// root motion's, which the animator asks for, and the frame step's.
    void GatherFrameLines();
    /// Those addresses, for the frame's passes to ask for them together a few characters ahead, so that their misses
    /// overlap rather than come one after another, each part reached through another. Gathered again at the next
    /// frame step once a module came or went; only prefetched, never read through, so that an address left from a
    /// part gone meanwhile is harmless. What is unused repeats the character's own address.
    Engine::PrefetchBatch m_FrameLines{};
    /// The same for what the frame step alone reads: its tick modules first, and last what their updates reach past
    /// them (ITickModule::AheadLines). One more than a batch, so that the flag below ends the same line.
    std::array<const void*, 13> m_StepLines{};
    bool m_FrameLinesStale = true;
};

} // namespace Velk
