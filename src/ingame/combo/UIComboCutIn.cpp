/*
 * Feeds character actions, controller events and failed skills to a queue of two banners whose
 * front is the one handed out last. Register or RegisterPlayerEvents connects the sources, and the
 * handlers that call Next check CanShowItem first, so the queue is not empty there. Until
 * Initialize has filled the queue, nothing shows. The scheduler's start and finish signals switch
 * the flag that CanShowItem reads.
 */
#include "ingame/combo/UIComboCutIn.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/systemui/UIManager.h"
#include "app/utility/coordination/NotifierScheduleController.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/Instantiate.h"
#include "ingame/combo/UIComboCutInItem.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(UIComboCutIn) {
    VELK_FIELDS(m_ComboCutInItem);
}

namespace {

// Null without a valid UI manager, so both set-up and destruction test the result before touching
// its events.
Handle<NotifierScheduleController> Scheduler() {
    return UIManager::IsValid() ? UIManager::I()->GetNotifierScheduleController() : nullptr;
}

bool IsFlick(ComboCommandType type) {
    return type == ComboCommandType::FlickForward || type == ComboCommandType::FlickLeft ||
           type == ComboCommandType::FlickRight || type == ComboCommandType::FlickBack;
}

} // namespace

void UIComboCutIn::Initialize() {
    if (m_IsInitialized)
        return;
    // Set before the work, so a second call adds neither another subscription nor a third banner.
    m_IsInitialized = true;
    if (const Handle<NotifierScheduleController> scheduler = Scheduler()) {
        scheduler->onStartShowEffect.Add(this, &UIComboCutIn::Invalidate);
        scheduler->onFinishedShowEffect.Add(this, &UIComboCutIn::Validate);
    }
    if (!GetSceneObject()->IsActiveSelf())
        GetSceneObject()->SetActive(true);
    if (!m_ComboCutInItem)
        return;
    // The original goes in front, so the first Next rotates it to the back and hands out the copy.
    m_ComboCutInItemQueue.push_back(m_ComboCutInItem);
    const Handle<SceneObject> copy = Instantiate(m_ComboCutInItem->GetSceneObject(), GetTransform());
    const Handle<UIComboCutInItem> second = copy->GetComponent<UIComboCutInItem>();
    m_ComboCutInItemQueue.push_back(second);
    // Each banner hides itself when it starts.
    copy->SetActive(true);
}

void UIComboCutIn::WhenDestroyed() {
    Unregister();
    if (const Handle<NotifierScheduleController> scheduler = Scheduler()) {
        scheduler->onStartShowEffect.RemoveAll(this);
        scheduler->onFinishedShowEffect.RemoveAll(this);
    }
}

float UIComboCutIn::CurrentSpRate() const {
    return m_Target && m_Target->Status() ? m_Target->Status()->SpRate() : 0;
}

void UIComboCutIn::Register(const Handle<Character>& character) {
    // Dropping the old subscriptions first keeps a repeated call for the same character from
    // handling its events twice. A null character just ends the following.
    Unregister();
    if (!character)
        return;
    m_Target = character;
    character->onReset.Add(this, &UIComboCutIn::OnReset);
    character->onPlayActionWithModel.Add(this, &UIComboCutIn::OnPlayAction);
    m_PlayerCtl = character->GetPlayerController();
    if (m_PlayerCtl)
        m_PlayerCtl->onCtrlEvent.Add(this, &UIComboCutIn::OnControllEvent);
    // Gives the first flick a starting rate even if no tap comes before it.
    m_PrevSpRate = CurrentSpRate();
}

void UIComboCutIn::Unregister() {
    if (m_Target) {
        m_Target->onReset.RemoveAll(this);
        m_Target->onPlayActionWithModel.RemoveAll(this);
    }
    m_Target = nullptr;
    if (m_PlayerCtl)
        m_PlayerCtl->onCtrlEvent.RemoveAll(this);
    m_PlayerCtl = nullptr;
    // A held banner has no timer, and the controller event that would end it no longer arrives
    // after this. A timed banner is left to run out by itself.
    if (!m_ComboCutInItemQueue.empty() && m_ComboCutInItemQueue.front()->IsHoldShow())
        m_ComboCutInItemQueue.front()->Hide();
}

bool UIComboCutIn::IsValidate() const {
    return m_IsValidate && GetSceneObject()->IsActiveInHierarchy();
}

void UIComboCutIn::Invalidate() {
    HideImmediately();
    m_IsValidate = false;
}

// With A shown and B waiting, A starts to hide, the order becomes B, A, and B is returned for the
// caller to fill. The next call returns A again, even if its hide animation is still running.
Handle<UIComboCutInItem> UIComboCutIn::Next() {
    if (m_ComboCutInItemQueue.empty())
        return nullptr;
    const Handle<UIComboCutInItem> head = m_ComboCutInItemQueue.front();
    m_ComboCutInItemQueue.pop_front();
    // An inactive banner is skipped, as there is nothing on screen to hide.
    if (head->IsShow())
        head->Hide();
    m_ComboCutInItemQueue.push_back(head);
    return m_ComboCutInItemQueue.front();
}

// Touches the front banner only, since Next has already hidden the one behind it. Hide still plays
// the hide animation while the banner is active in the hierarchy.
void UIComboCutIn::HideImmediately() {
    if (!m_ComboCutInItemQueue.empty() && m_ComboCutInItemQueue.front()->IsShow())
        m_ComboCutInItemQueue.front()->Hide();
}

void UIComboCutIn::OnPlayAction(const Ptr<ISkillModel>& skill) {
    if (!CanShowItem() || !skill)
        return;
    const ComboCommandType type = skill->GetCommandType();
    // Taps show no banner and only record the SP rate. If a tap records 0.8 and the following
    // flick reads 0.5, the flick passes on 0.8 and 0.5, and 0.5 becomes the next starting rate.
    // Other commands leave the stored rate alone.
    if (type == ComboCommandType::Tap || type == ComboCommandType::LongTap) {
        m_PrevSpRate = CurrentSpRate();
    } else if (IsFlick(type)) {
        const float current = CurrentSpRate();
        Next()->Show(skill, m_PrevSpRate, current, false);
        m_PrevSpRate = current;
    }
}

void UIComboCutIn::OnControllEvent(PlayerControllerEvent event, ComboCommandType commandType) {
    if (commandType == ComboCommandType::Tap || !CanShowItem())
        return;
    // Handled before the message look-up, which has no text for this event and would return early.
    // Rotating hides the held banner, and the one returned is left unfilled, so nothing new
    // appears.
    if (event == PlayerControllerEvent::HeavyMagicWarpSkillEnd) {
        Next();
        return;
    }
    const std::optional<std::string> message = GetAlertMessage(event, commandType);
    if (!message || message->empty())
        return;
    // The start of the warp holds its tip until the end event rotates it away, while the other two
    // messages time out.
    if (event == PlayerControllerEvent::HeavyMagicWarpSkillStart)
        Next()->ShowHoldAlert(*message);
    else if (event == PlayerControllerEvent::ShortOfSp || event == PlayerControllerEvent::NoneExistsSkill)
        Next()->ShowAlert(*message);
}

std::optional<std::string> UIComboCutIn::GetAlertMessage(PlayerControllerEvent event, ComboCommandType commandType) {
    if (commandType == ComboCommandType::Tap)
        return std::string();
    switch (event) {
    case PlayerControllerEvent::ShortOfSp:
        return TextHolder::SystemTxt(TextIdSystem::NotSPGauge);
    case PlayerControllerEvent::NoneExistsSkill:
        return TextHolder::SystemTxt(TextIdSystem::NotEquippedSkill);
    case PlayerControllerEvent::HeavyMagicWarpSkillStart:
        return TextHolder::SystemTxt(TextIdSystem::HeavyMagicWarpTips);
    default:
        return std::nullopt;
    }
}

UIComboCutIn::AlertBehaviourType UIComboCutIn::GetAlertBehaviour(PlayerControllerEvent event) {
    switch (event) {
    case PlayerControllerEvent::HeavyMagicWarpSkillEnd:
        return AlertBehaviourType::HoldEnd;
    case PlayerControllerEvent::HeavyMagicWarpSkillStart:
        return AlertBehaviourType::HoldStart;
    default:
        return AlertBehaviourType::OneShot;
    }
}

void UIComboCutIn::RegisterPlayerEvents() {
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (!party)
        return;
    // Empty slots and units without a character are skipped.
    for (const Ptr<PlayerUnit>& unit : party->Units())
        if (unit && unit->Player)
            unit->Player->onPlayActionWithModel.Add(this, &UIComboCutIn::OnPlayAction);
}

// A direct way to the same message as the NoneExistsSkill event, with None filtered out as well as
// Tap.
void UIComboCutIn::OnFailedSkillToNoneExists(ComboCommandType commandType) {
    if (commandType != ComboCommandType::None && commandType != ComboCommandType::Tap && CanShowItem())
        Next()->ShowAlert(TextHolder::SystemTxt(TextIdSystem::NotEquippedSkill));
}

} // namespace Velk
