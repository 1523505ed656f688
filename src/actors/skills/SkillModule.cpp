/*
 * Carries a long press from the touch input to a skill module. The controller module converts
 * touches into start, keep and end commands, and a lifted touch queues an abort; when the
 * character executes a command, the module changes its long-tap state and calls the hook of the
 * concrete class. ConvertInput reads that state to choose the next command, and the commands test
 * conditions again because things can change while they wait in the queue. A module has to be
 * attached before Initialize, which hands its character on to the controllers.
 */
#include "actors/skills/SkillModule.h"

#include "actors/character/Character.h"
#include "actors/control/ActionSelector.h"
#include "actors/control/PlayerController.h"
#include "actors/targeting/Targeting.h"
#include "app/input/InputManager.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

// SkillModuleStatusModel.

SkillModuleStatusModel::SkillModuleStatusModel(Ptr<PlayerSkillStatusModel> status, Ptr<PlayerSkillModel> skill)
    : m_Status(std::move(status)), m_Skill(std::move(skill)) {}

int64_t SkillModuleStatusModel::SkillModelId() const {
    return m_Skill ? m_Skill->PlayerSkillId : 0;
}

std::string SkillModuleStatusModel::GetName() const {
    return m_Skill ? std::string(m_Skill->Name) : std::string();
}

bool SkillModuleStatusModel::IsAttackSpeedUp() const {
    return m_Skill && m_Skill->IsAttackSpeedUpEnable;
}

// PlayerSkillControllerModule.

bool CanStartSkill(const Character& character) {
    return character.CanAttack() || character.canTransitionToNextSkillAttack;
}

void PlayerSkillControllerModule::Initialize(const Handle<Character>& character, SkillModule& module,
                                             const Ptr<IPlayerSkillControllerModule>& advancedCtrl) {
    m_Character = character;
    // Held weakly because the module itself owns this controller; a strong pointer back would keep
    // both alive for good.
    m_Module = Weak<SkillModule>(&module);
    m_AdvancedCtrl = advancedCtrl;
    if (m_AdvancedCtrl)
        m_AdvancedCtrl->Initialize(character, module);
}

bool PlayerSkillControllerModule::CanSkillAttack() const {
    return m_Character && m_Module && CanStartSkill(*m_Character) && m_Module->CanUseSkill();
}

// The advanced control goes first, and a command or forceDisable from it ends the conversion.
// Otherwise a plain press runs like this: an attack touch of type LongTap with the state Off gives
// a start command, later calls with the touch still enabled give keep commands, and a missing or
// disabled touch gives the end command.
Ptr<CharacterCommand> PlayerSkillControllerModule::ConvertInput(PlayerTouchInfo& info, bool& forceDisable) {
    if (m_AdvancedCtrl) {
        Ptr<CharacterCommand> command = m_AdvancedCtrl->ConvertInput(info, forceDisable);
        if (command || forceDisable)
            return command;
    }
    if (!m_Module)
        return nullptr;
    if (info.controllType == ControllType::Move) {
        // A move touch makes no command here; its direction is kept and travels with the long-tap
        // commands made afterwards.
        m_CurrentInputVec = info.currentPlayerDirection;
        return nullptr;
    }
    if (info.controllType != ControllType::Attack)
        return nullptr;
    const Ptr<SkillModule> module(m_Module.Get());
    if (module->CurrentLongTapState != LongTapState::Off) {
        if (info.currentTouchInfo && info.currentTouchInfo->enable())
            return Make<LongTapSkillKeepCommand>(module, m_CurrentInputVec);
        return Make<LongTapSkillEndCommand>(module, m_CurrentInputVec);
    }
    if (info.currentInputType != InputType::LongTap)
        return nullptr;
    if (CanSkillAttack())
        return Make<LongTapSkillStartCommand>(module, m_CurrentInputVec);
    // Reported when the module itself refuses. If the module could be used and the character is
    // merely not free to start, the press passes without an event.
    if (!module->CanUseSkill())
        info.eventState = PlayerControllerEvent::ShortOfSp;
    return nullptr;
}

// The commands.

void LongTapSkillStartCommand::Execute(Character& character) {
    // Asked again at execution, since the character may have lost its chance to attack after the
    // input was converted.
    if (m_Module && CanStartSkill(character))
        m_Module->StartLongTap(m_MoveVec);
}

void LongTapSkillKeepCommand::Execute(Character& /*character*/) {
    if (m_Module && m_Module->CurrentLongTapState != LongTapState::Off)
        m_Module->KeepLongTap(m_MoveVec);
}

void LongTapSkillEndCommand::Execute(Character& /*character*/) {
    if (m_Module && m_Module->CurrentLongTapState != LongTapState::Off)
        m_Module->EndLongTap(m_MoveVec);
}

void LongTapSkillAbortCommand::Execute(Character& /*character*/) {
    if (m_Module && m_Module->CurrentLongTapState != LongTapState::Off)
        m_Module->AbortLongTap();
}

// SkillModule.

void SkillModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_Untouch = InputManager::onUnTouch.Subscribe(this, &SkillModule::OnUntouch);
    OnAttachModule(character);
}

void SkillModule::OnDestroy() {
    // onUnTouch belongs to the input manager's class and goes on without this module, so the
    // subscription must end here or it would call a destroyed object.
    m_Untouch = {};
    m_SequenceChange = {};
}

// Null without a character or a player controller; StartLongTap then simply counts no action. The
// pointer leads into the controller, so use it at once and do not keep it.
ActionSelector* SkillModule::Selector() const {
    if (!m_Character)
        return nullptr;
    const Handle<PlayerController> controller = m_Character->GetPlayerController();
    return controller ? &controller->ActionSelector() : nullptr;
}

void SkillModule::Initialize(const Ptr<PlayerSkillModel>& skill, const Ptr<PlayerSkillModuleModel>& module,
                             bool isLongTap, const Ptr<IPlayerSkillControllerModule>& advancedCtrl) {
    m_PlayerSkillModel = skill;
    m_PlayerSkillModuleModel = module;
    m_IsLongTap = isLongTap;
    m_AdvancedCtrl = advancedCtrl;
    if (m_IsLongTap) {
        m_CtrlModule = Make<PlayerSkillControllerModule>();
        m_CtrlModule->Initialize(m_Character, *this, m_AdvancedCtrl);
    } else if (m_AdvancedCtrl) {
        m_AdvancedCtrl->Initialize(m_Character, *this);
    }
    // Cleared first, so a second Initialize replaces the status models instead of adding to them.
    m_SkillModuleStatusModels.clear();
    if (skill) {
        for (const Ptr<PlayerSkillStatusModel>& status : skill->Statuses) {
            const auto model = Make<SkillModuleStatusModel>(status, skill);
            // This also makes IsForceAttackerElement true for the model.
            if (m_IsLongTap)
                model->comboCommandType = ComboCommandType::LongTap;
            m_SkillModuleStatusModels.push_back(model);
        }
    }
    // Must stay last: the hook may read the module values and the status models set up above.
    OnInitSkillModel();
}

int SkillModule::GetSkillModuleValue(int index) const {
    return m_PlayerSkillModuleModel->Values.at(static_cast<std::size_t>(index));
}

bool SkillModule::TryGetSkillModuleValue(int index, int& value) const {
    // Set before the checks, so a failed call leaves 0. With three values, index 2 succeeds, while
    // 3 and -1 fail.
    value = 0;
    if (!m_PlayerSkillModuleModel || index < 0 || index >= static_cast<int>(m_PlayerSkillModuleModel->Values.size()))
        return false;
    value = m_PlayerSkillModuleModel->Values[static_cast<std::size_t>(index)];
    return true;
}

Ptr<IPlayerControllerModule> SkillModule::GetCtrlModule() const {
    // The advanced control is not lost here: the long-tap controller received it in Initialize and
    // asks it first.
    if (m_IsLongTap)
        return m_CtrlModule;
    return m_AdvancedCtrl;
}

ComboCommandType SkillModule::GetCommandType() const {
    return m_PlayerSkillModel ? m_PlayerSkillModel->CommandType : ComboCommandType::None;
}

void SkillModule::PlayAction(int statusIndex, int sequenceIndex, float startTime, Action<> onComplete) {
    // An index outside the status models plays nothing, and onComplete is then not called.
    if (!m_Character || statusIndex < 0 || statusIndex >= static_cast<int>(m_SkillModuleStatusModels.size()))
        return;
    const Ptr<SkillModuleStatusModel>& status = m_SkillModuleStatusModels[static_cast<std::size_t>(statusIndex)];
    m_Character->PlayAction(status, false, false, sequenceIndex, startTime, std::move(onComplete));
}

void SkillModule::StartLongTap(const Vector3& moveVec) {
    // The state stays On until the first keep command, and CheckSequenceChange ignores it
    // meanwhile, so the sequence change from the skill's own starting motion cannot abort the
    // press.
    CurrentLongTapState = LongTapState::On;
    if (m_Character)
        m_SequenceChange = m_Character->onChangeCurrentSequence.Subscribe(this, &SkillModule::CheckSequenceChange);
    if (ActionSelector* selector = Selector())
        selector->CountAction(ComboCommandType::LongTap);
    OnStartLongTap(moveVec);
}

void SkillModule::KeepLongTap(const Vector3& moveVec) {
    CurrentLongTapState = LongTapState::Keep;
    OnKeepLongTap(moveVec);
}

void SkillModule::EndLongTap(const Vector3& moveVec) {
    // The state and the subscription are cleared before the hook, so a closing motion that the
    // hook plays cannot be taken for an interruption.
    CurrentLongTapState = LongTapState::Off;
    m_SequenceChange = {};
    OnEndLongTap(moveVec);
}

void SkillModule::AbortLongTap() {
    // Idle is forced only out of the attack state. When the press is aborted because something
    // else took the character over, that other motion is left to run.
    if (m_Character && m_Character->State() == CharacterState::Attack)
        m_Character->PlayIdleImmediate();
    CurrentLongTapState = LongTapState::Off;
    m_SequenceChange = {};
    OnAbortLongTap();
}

void SkillModule::CheckSequenceChange() {
    // A sequence change alone is no reason to stop, since a module may switch between its own
    // motions; the press is aborted once the character has left the attack state.
    if (CurrentLongTapState == LongTapState::Keep && m_Character && m_Character->State() != CharacterState::Attack)
        AbortLongTap();
}

void SkillModule::OnUntouch() {
    // Queued rather than run at once, so it keeps its place behind commands already waiting. If an
    // end command among them has set the state to Off, the abort does nothing when its turn comes.
    if (m_Character && CurrentLongTapState != LongTapState::Off)
        m_Character->EnqueueCommand(Make<LongTapSkillAbortCommand>(Ptr<SkillModule>(this)));
}

int SkillModule::Sp() const {
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    return status ? status->Sp() : 0;
}

int SkillModule::SpMax() const {
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    return status ? status->SpMax() : 0;
}

bool SkillModule::CanPaySp(float amount) const {
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    // Without a character or status nothing can be paid, so the answer is false even for an amount
    // of 0.
    return status && status->CanUseSp(amount);
}

// Makes no check of its own that the SP suffice; ask CanPaySp first. Without a status nothing is
// taken.
void SkillModule::PaySp(int amount) {
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->ConsumeSp(amount);
}

void SkillModule::TurnToTarget() {
    if (m_Character)
        m_Character->LookToTargetDirection();
}

bool SkillModule::CurrentClipIsLooping() const {
    return m_Character && m_Character->GetSequencePlayer()->CurrentClipIsLooping();
}

float SkillModule::CurrentAnimationTime() const {
    return m_Character ? m_Character->GetSequencePlayer()->GetCurrentAnimationTime() : 0;
}

void SkillModule::QueueAction(MotionKey key) {
    if (m_Character)
        m_Character->EnqueueCommand(Make<ActionCommand>(key, -1, false));
}

} // namespace Velk
