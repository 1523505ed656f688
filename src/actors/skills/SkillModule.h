#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"
#include "actors/control/PlayerControlTypes.h"
#include "data/skills/PlayerSkillBase.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

class ActionSelector;
class Character;
class SkillModule;
template <class T>
class OptionalModule;
struct PlayerSkillModel;
struct PlayerSkillModuleModel;
struct PlayerSkillStatusModel;

VELK_ENUM(LongTapState, Off = 0, Keep = 1, On = 2);

/// One status of a module skill, played as a skill action: "attack_" and its attack id. Playing it never takes SP;
/// the module pays.
class SkillModuleStatusModel final : public Object, public PlayerSkillBase {
public:
    SkillModuleStatusModel(Ptr<PlayerSkillStatusModel> status, Ptr<PlayerSkillModel> skill);

    ComboCommandType comboCommandType = ComboCommandType::None;

    Ptr<PlayerSkillStatusModel> PlayerSkillStatus() const override { return m_Status; }
    ComboCommandType GetCommandType() const override { return comboCommandType; }
    SkillModelType GetSkillModelType() const override { return SkillModelType::PlayerSkill; }
    int64_t SkillModelId() const override;
    bool IsSpConsumeManually() const override { return true; }
    std::string GetName() const override;
    bool IsAttackSpeedUp() const override;
    bool IsForceAttackerElement() const override { return comboCommandType == ComboCommandType::LongTap; }
    const Ptr<PlayerSkillModel>& Skill() const { return m_Skill; }

private:
    Ptr<PlayerSkillStatusModel> m_Status;
    Ptr<PlayerSkillModel> m_Skill;
};

/// A controller module of a skill that has rules of its own for the input, asked before the long-tap conversion.
class IPlayerSkillControllerModule : public IPlayerControllerModule {
public:
    virtual void Initialize(const Handle<Character>& character, SkillModule& module) = 0;
};

/// The extra controller module of one module class, asked before the generic long-tap conversion: it keeps the
/// character and its module, which is gone when it is not of that class.
template <class TModule>
class SkillModuleControl : public Object, public IPlayerSkillControllerModule {
public:
    void Initialize(const Handle<Character>& character, SkillModule& module) final {
        m_Character = character;
        m_Module = Weak<TModule>(dynamic_cast<TModule*>(&module));
    }

protected:
    Handle<Character> m_Character;
    Weak<TModule> m_Module;
};

/// A command that one module class's control queues on the character, carrying the module.
template <class TModule>
class SkillModuleCommand : public CharacterCommand {
public:
    explicit SkillModuleCommand(Ptr<TModule> module) : m_Module(std::move(module)) {}

    Ptr<TModule> m_Module;
};

/// Turns a long press on the action channel into the long-tap commands of its skill module.
class PlayerSkillControllerModule final : public Object, public IPlayerControllerModule {
public:
    void Initialize(const Handle<Character>& character, SkillModule& module,
                    const Ptr<IPlayerSkillControllerModule>& advancedCtrl);
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;
    /// The character can attack, or may go on to a skill attack, and the module can be used.
    bool CanSkillAttack() const;

private:
    Handle<Character> m_Character;
    Weak<SkillModule> m_Module;
    Vector3 m_CurrentInputVec;
    Ptr<IPlayerSkillControllerModule> m_AdvancedCtrl;
};

/// The base of the modules of skills with behaviour of their own: the skill's records, its long-tap state, and the
/// plays of its statuses. A long-tap module is driven by its controller module through the long-tap commands.
class SkillModule : public CharacterModule {
public:
    explicit SkillModule(Starts starts = Starts::On) : CharacterModule(starts) {}

    void Initialize(const Ptr<PlayerSkillModel>& skill, const Ptr<PlayerSkillModuleModel>& module, bool isLongTap,
                    const Ptr<IPlayerSkillControllerModule>& advancedCtrl);

    /// No bounds check: a record shorter than its module is refused when the module is made.
    int GetSkillModuleValue(int index) const;
    bool TryGetSkillModuleValue(int index, int& value) const;
    /// What the player controller must ask: the long-tap control, else the extra control; may be none.
    Ptr<IPlayerControllerModule> GetCtrlModule() const;
    ComboCommandType GetCommandType() const;
    const Ptr<PlayerSkillModel>& GetPlayerSkillModel() const { return m_PlayerSkillModel; }
    LongTapState CurrentLongTapState = LongTapState::Off;
    bool IsLongTap() const { return m_IsLongTap; }
    const std::vector<Ptr<SkillModuleStatusModel>>& StatusModels() const { return m_SkillModuleStatusModels; }

    /// Plays the status at that index as the character's skill action, from the sequence and time given; the callback
    /// runs once when the action completes or is cancelled.
    void PlayAction(int statusIndex, int sequenceIndex = 0, float startTime = 0, Action<> onComplete = nullptr);

    void StartLongTap(const Vector3& moveVec = Vector3::Zero());
    void KeepLongTap(const Vector3& moveVec = Vector3::Zero());
    void EndLongTap(const Vector3& moveVec = Vector3::Zero());
    void AbortLongTap();

    virtual void LoadAssets() {}
    virtual bool CanUseSkill() const = 0;

    /// The least number of module values the module reads; a shorter record makes no module.
    virtual int RequiredValueCount() const { return 0; }
    /// The least number of statuses the module plays; a skill with fewer makes no module.
    virtual int RequiredStatusCount() const { return 0; }
    /// Empty when the module's own values are sound, else what is wrong with them.
    virtual std::string CheckValues() const { return {}; }

protected:
    void OnAttach(Character& character) override;
    void OnDestroy() override;
    virtual void OnAttachModule(Character& /*character*/) {}
    virtual void OnInitSkillModel() {}
    virtual void OnStartLongTap(const Vector3& /*moveVec*/) {}
    virtual void OnKeepLongTap(const Vector3& /*moveVec*/) {}
    virtual void OnEndLongTap(const Vector3& /*moveVec*/) {}
    virtual void OnAbortLongTap() {}

    /// The SP of the character now, and its maximum; 0 without a status.
    int Sp() const;
    int SpMax() const;
    bool CanPaySp(float amount) const;
    void PaySp(int amount);
    /// Faces the targeting's target, when there is one.
    void TurnToTarget();
    bool CurrentClipIsLooping() const;
    float CurrentAnimationTime() const;
    /// Queues the motion key on the character.
    void QueueAction(MotionKey key);

    Handle<Character> m_Character;
    std::vector<Ptr<SkillModuleStatusModel>> m_SkillModuleStatusModels;
    Ptr<PlayerSkillModel> m_PlayerSkillModel;
    Ptr<PlayerSkillModuleModel> m_PlayerSkillModuleModel;
    Ptr<PlayerSkillControllerModule> m_CtrlModule;
    Ptr<IPlayerSkillControllerModule> m_AdvancedCtrl;
    bool m_IsLongTap = false;

private:
    void OnUntouch();
    void CheckSequenceChange();
    ActionSelector* Selector() const;

    Subscription m_Untouch;
    Subscription m_SequenceChange;
};

/// Makes the skill module that a skill's module record names.
class SkillModuleHelper {
public:
    /// In the slot when one is given, else attached directly. None when the skill has no module record, its type is
    /// unknown, or the record or the statuses are too short for the module (logged, naming the skill).
    static Ptr<SkillModule> AttachSkillModule(const Ptr<PlayerSkillModel>& skill, Character& character,
                                              OptionalModule<SkillModule>* slot);
};

// The commands that carry a long press to the module at the character's next frame step; one is made every frame
// of a press, so their memory is used again.

class LongTapSkillStartCommand final : public CharacterCommand {
public:
    LongTapSkillStartCommand(Ptr<SkillModule> module, const Vector3& moveVec)
        : m_Module(std::move(module)), m_MoveVec(moveVec) {}
    void Execute(Character& character) override;

    Ptr<SkillModule> m_Module;
    Vector3 m_MoveVec;
};

class LongTapSkillKeepCommand final : public CharacterCommand {
public:
    LongTapSkillKeepCommand(Ptr<SkillModule> module, const Vector3& moveVec)
        : m_Module(std::move(module)), m_MoveVec(moveVec) {}
    void Execute(Character& character) override;

    Ptr<SkillModule> m_Module;
    Vector3 m_MoveVec;
};

class LongTapSkillEndCommand final : public CharacterCommand {
public:
    LongTapSkillEndCommand(Ptr<SkillModule> module, const Vector3& moveVec)
        : m_Module(std::move(module)), m_MoveVec(moveVec) {}
    void Execute(Character& character) override;

    Ptr<SkillModule> m_Module;
    Vector3 m_MoveVec;
};

class LongTapSkillAbortCommand final : public CharacterCommand {
public:
    explicit LongTapSkillAbortCommand(Ptr<SkillModule> module) : m_Module(std::move(module)) {}
    void Execute(Character& character) override;

    Ptr<SkillModule> m_Module;
};

/// Whether the character may start a skill now: it can attack, or a window lets a skill attack follow.
bool CanStartSkill(const Character& character);

} // namespace Velk
