#pragma once

#include "actors/control/ActionSelector.h"
#include "actors/control/PlayerControlTypes.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class SkillModule;
class TargetingSelector;
struct PlayerSkillModel;
struct PlayerSkillSlotModel;
struct PlayerTapSkillModel;

/// Turns the player's input into commands on its character. Touch gestures come from the input hub while the
/// component is enabled; the pad and the keyboard come as requests from the action input handler, through two dummy
/// touches shared by all controllers. Each frame it refreshes the target, runs the move channel, then the action
/// channel, each asking its modules before the built-in movement, step and action selection.
class PlayerController : public Component {
public:
    using ControllType = Velk::ControllType;
    using MoveType = Velk::MoveType;
    using InteractType = ControllerInteractType;
    using Event = PlayerControllerEvent;

    /// A touch must have lasted this long before its stick movement moves the character.
    static constexpr float MOVE_START_TIME = 0.09f;

    /// Half the current screen width: touches that begin right of it belong to the action channel.
    static int SCREEN_CTRL_X();
    static TouchInfo& DummyMoveTouchInfo();
    static TouchInfo& DummyActionTouchInfo();

    void Initialize(const Handle<Character>& character, std::vector<Ptr<PlayerTapSkillModel>> tapSkills,
                    std::vector<Ptr<PlayerSkillSlotModel>> skillSlots, const Ptr<PlayerSkillModel>& longTapSkill,
                    const Ptr<PlayerSkillModel>& extremeSkill, int extremeSkillTime);
    void LoadAssets();

    void AddInputModule(const Ptr<IPlayerControllerModule>& module) { m_InputModules.push_back(module); }
    void AddBuffInputModule(const Ptr<IPlayerControllerModule>& module) { m_BuffModules.push_back(module); }
    template <class T>
    void RemoveInputModule() {
        std::erase_if(m_InputModules, [](const auto& module) { return dynamic_cast<T*>(module.Get()) != nullptr; });
    }
    template <class T>
    void RemoveBuffInputModule() {
        std::erase_if(m_BuffModules, [](const auto& module) { return dynamic_cast<T*>(module.Get()) != nullptr; });
    }
    void AddSkillControllerModule(const Ptr<IPlayerControllerModule>& module) {
        m_SkillControllerModules.push_back(module);
    }

    void ChangeSkillSlots(std::vector<Ptr<ISkillModel>> skillSlots);
    const std::vector<Ptr<ISkillModel>>& GetCurrentSkillSlots() const { return actionSelector.CurrentSkillSlots(); }
    Velk::ActionSelector& ActionSelector() { return actionSelector; }

    // Locks, for tutorials, scripted scenes and warps.
    void SetEnableControl(bool isEnabled);
    bool IsControlable() const { return m_IsControlable; }
    void SetCanMove(bool active) { m_CanMove = active; }
    void SetCanTapAttack(bool active) { m_CanTapAttack = active; }
    void SetCanFlickAttack(bool active, bool forwardOnly) {
        m_CanFlickAttack = active;
        m_CanFlickAttackForwardOnly = forwardOnly;
    }
    void SetCanLongTapAttack(bool active) { m_CanLongTapAttack = active; }
    void SetCanExSkill(bool active);
    void SetCanStep(bool active);
    void SetEnableModuleCtrl(bool enable) { m_EnableModuleCtrl = enable; }

    bool HasAction(ComboCommandType commandType) const;
    bool CanUseAttackCommand(ComboCommandType commandType) const;

    // Requests from the pad and the keyboard.
    void RequestMove(Vector2 direction);
    void RequestMoveEnd();
    void RequestStep(Vector2 direction);
    void RequestAttack();
    void RequestLongTapSkill();
    void RequestLongTapRelease();
    void RequestFlickSkill(Vector2 direction);
    void RequestExtremeSkill();
    void RequestUseOpmon1();
    void RequestUseOpmon2();
    void RequestInteractGimmick() { m_RequestInteractGimmick = m_RequestInteractGimmick | InteractType::Common; }
    void RequestInteractGimmickSub() { m_RequestInteractGimmick = m_RequestInteractGimmick | InteractType::NextFloor; }
    /// Places the two dummy touches on either side of the screen's middle.
    static void InitDummyTouchInfo();

    const Handle<Character>& GetCharacter() const { return m_Character; }
    const PlayerTouchInfo& MoveInfo() const { return m_MoveInfo; }
    const PlayerTouchInfo& ActionInfo() const { return m_ActionInfo; }

    MoveType RunOrWalk = MoveType::Run;
    /// (event, command type): HUD notices.
    Action<Event, ComboCommandType> onCtrlEvent;

    /// The controller's own step; the tests and the journey runner run frames through it.
    void Step();

private:
    VELK_REFLECT(PlayerController);

    /// Detaches the skill modules of an earlier initialisation, with their controls and its dodge.
    void DetachSkillModules(Character& character);
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenFocusChanged(bool hasFocus) override;
    void UpdateStep() override { Step(); }

    PlayerTouchInfo* GetTouchInfoByScreenPos(const TouchInfo& touch);
    void OnStick(const TouchInfo& touch);
    void OnTap(const TouchInfo& touch);
    void OnFlick(const TouchInfo& touch, const Vector2& flick);
    void OnLongFlick(const TouchInfo& touch, const Vector2& flick);
    void OnLongTouch(const TouchInfo& touch);
    void OnTouchOff(const TouchInfo& touch);
    void OnUntouch();
    bool CanInteract() const;

    bool TryInteractGimmick();
    void UpdateTarget();
    void UpdateTargetOnAction(bool updateList);
    bool Input(const std::vector<Ptr<IPlayerControllerModule>>& modules, PlayerTouchInfo& info);
    void Enqueue(const Ptr<CharacterCommand>& command, PlayerTouchInfo& info);
    void UpdateMoveCtrl();
    void UpdateActionCtrl();
    bool CanCommandAttack(InputType inputType, const PlayerTouchInfo& info) const;
    bool CanAttackOnTutorial(ComboCommandType commandType) const;
    void InvokeCtrlEvent(PlayerTouchInfo& info, ComboCommandType commandType);
    void ClearAction(PlayerTouchInfo& info);
    Ptr<TargetingSelector> Selector() const;

    PlayerTouchInfo m_MoveInfo;
    PlayerTouchInfo m_ActionInfo;
    InteractType m_RequestInteractGimmick = InteractType::None;
    Handle<Character> m_Character;
    std::vector<Ptr<IPlayerControllerModule>> m_BuffModules;
    std::vector<Ptr<IPlayerControllerModule>> m_InputModules;
    std::vector<Ptr<IPlayerControllerModule>> m_SkillControllerModules;
    std::vector<std::vector<Ptr<IPlayerControllerModule>>> m_ModuleSnapshots;
    std::vector<Ptr<SkillModule>> m_SkillModules;
    Ptr<SkillModule> m_LongTapSkillModule;
    Velk::ActionSelector actionSelector;
    bool m_EnableModuleCtrl = true;
    ComboCommandType m_PrevFlick = ComboCommandType::None;
    bool m_CanMove = true;
    bool m_CanTapAttack = true;
    bool m_CanFlickAttack = true;
    bool m_CanFlickAttackForwardOnly = true;
    bool m_CanLongTapAttack = true;
    bool m_IsControlable = true;
    std::vector<Subscription> m_InputHandlers;
};

} // namespace Velk
