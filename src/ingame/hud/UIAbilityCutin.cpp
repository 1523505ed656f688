/*
 * Shows a banner with name and icon for passive skills of the current unit as they switch on, one
 * after another. Enqueue collects the skills, TryShow opens the next one, UpdateStep closes it
 * when its time is up, and the end of the hide animation calls TryShow again. m_IsBusy holds from
 * Open until the banner is hidden or cleared, m_IsAnimated only while it moves in or out. When
 * there is a shared popup queue, the cut-in asks it for a turn and shows banners only while it is
 * the current popup.
 */
#include "ingame/hud/UIAbilityCutin.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitAbility.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/animation/SimpleAnimationController.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "combat/passive/PassiveSkill.h"
#include "combat/passive/PassiveSkillModule.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/strings/Unicode.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "outgame/settings/IngameSaveData.h"

namespace Velk {

VELK_REGISTER(UIAbilityCutin) {
    VELK_FIELDS(m_Text, m_Animation, m_CutinIcon, m_CanvasGroup, m_ShortDuration, m_LongDuration, m_FastDuration);
}

namespace {

double Now() {
    return Engine::Clock::Time();
}

// Without a game manager the mode counts as single play, which picks the single-play clips.
bool IsSinglePlay() {
    return !InGameManager::IsValid() || InGameModeExtensions::IsSingle(InGameManager::I()->Mode());
}

} // namespace

Ptr<QueueingPopupController> UIAbilityCutin::PopupQueue() {
    if (!InGameManager::IsValid() || !InGameManager::I()->UI())
        return nullptr;
    const Ptr<InGamePopupUIController>& popups = InGameManager::I()->UI()->PopupUIController();
    return popups ? popups->QueueingPopupController : nullptr;
}

const char* UIAbilityCutin::ShowClip() const {
    return IsSinglePlay() ? SHOW : SHOW_MULTI;
}

const char* UIAbilityCutin::HideClip() const {
    return IsSinglePlay() ? HIDE : HIDE_MULTI;
}

// The unit

void UIAbilityCutin::Setup(const Ptr<PlayerUnitSet>& party) {
    // Unsubscribes from the old unit before the banner is reset, so none of its skills can arrive
    // in between. Skills that the new unit already has on are not announced here, unlike in
    // OnUnitChange.
    SetUnit(nullptr);
    if (m_Animation)
        m_Animation->ImmediateEnd(HideClip());
    if (m_Text)
        m_Text->SetText("");
    SetUnit(party ? party->Current() : nullptr);
}

void UIAbilityCutin::Dispose() {
    SetUnit(nullptr);
    m_Queue.clear();
}

void UIAbilityCutin::SetUnit(const Ptr<PlayerUnit>& unit) {
    // Has to run before m_Unit is replaced, since only the old unit leads to the module that holds
    // the subscription.
    if (m_Unit && m_Unit->PassiveSkill())
        m_Unit->PassiveSkill()->onEnablePassiveSkill.Remove(this, &UIAbilityCutin::OnEnablePassiveSkill);
    m_Unit = unit;
    if (m_Unit && m_Unit->PassiveSkill())
        m_Unit->PassiveSkill()->onEnablePassiveSkill.Add(this, &UIAbilityCutin::OnEnablePassiveSkill);
}

void UIAbilityCutin::OnUnitChange(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous) {
    SetUnit(current);
    // Without a previous unit nobody was swapped out, so there is no banner to clear and the
    // skills already on are not announced.
    if (!previous)
        return;
    Clear();
    ShowCurrentUnitEnabledSkill();
}

void UIAbilityCutin::ShowCurrentUnitEnabledSkill() {
    if (!m_Unit || !m_Unit->Player)
        return;
    const Ptr<PassiveSkillModule> module = m_Unit->Player->Optional().PassiveSkill.Module();
    if (!module)
        return;
    // A copy: enqueueing may open a banner, which changes nothing here, but the list is the module's.
    const std::vector<Ptr<PassiveSkill>> skills = module->PassiveSkills();
    // Permanent skills are left out; otherwise they would be announced again at each change of
    // unit.
    for (const Ptr<PassiveSkill>& skill : skills)
        if (skill && skill->IsEnable && !skill->IsPermanent())
            Enqueue(skill);
}

void UIAbilityCutin::OnEnablePassiveSkill(const Ptr<PassiveSkill>& skill) {
    if (skill && !skill->IsGlobalTime)
        Enqueue(skill);
}

// The queue

void UIAbilityCutin::Enqueue(const Ptr<PassiveSkill>& skill) {
    if (!skill || IngameSaveData::DisablePassiveSkillCutin() || skill->IsSilent)
        return;
    m_Queue.push_back(skill);
    // The count includes the skill just added. UpdateStep reads m_CurrentDuration on each step, so
    // this also shortens the banner now on screen.
    if (m_Queue.size() >= SHORTEN_SHOWN_FROM)
        m_CurrentDuration = m_FastDuration;
    // With a handler the cut-in already has its place among the popups, and the skill just waits
    // in m_Queue.
    if (m_PopupHandler)
        return;
    if (const Ptr<QueueingPopupController> queue = PopupQueue())
        queue->TryShow(this);
    else
        TryShow();
}

// Drops the waiting skills and cuts the open banner short. TryShow then finds nothing left and, if
// the cut-in is the current popup, reports it complete.
void UIAbilityCutin::Clear() {
    m_Queue.clear();
    if (!m_IsBusy)
        return;
    if (m_Animation)
        m_Animation->ImmediateEnd(HideClip());
    m_IsBusy = false;
    m_IsAnimated = false;
    TryShow();
}

// False means the cut-in holds no place in the popup queue, so there is nothing to stop. With
// `clear` the banner ends at once; otherwise it runs out and TryShow gives up the turn before the
// next one.
bool UIAbilityCutin::RequestStop(bool clear) {
    if (!m_PopupHandler)
        return false;
    if (clear)
        Clear();
    else
        m_IsRequestPendingStop = true;
    return true;
}

void UIAbilityCutin::TryShow() {
    for (;;) {
        if (m_PopupHandler && !PopupControllerHandlerExtensions::IsCurrent(m_PopupHandler, *this))
            return;
        if (m_Queue.empty()) {
            // The handler is taken out before it is notified, so a skill enqueued during that call
            // asks for a new turn and does not rely on the finished one.
            if (const Weak<IPopupControllerHandler> handler = std::exchange(m_PopupHandler, nullptr))
                handler->NotifyComplete(*this);
            return;
        }
        if (m_IsBusy || m_IsPaused)
            return;
        // Reached only between banners and with skills still waiting. They stay in m_Queue while
        // the cut-in goes back into the popup queue.
        if (m_IsRequestPendingStop && m_PopupHandler) {
            m_IsRequestPendingStop = false;
            if (const Ptr<QueueingPopupController> queue = PopupQueue())
                queue->Requeue(this);
            return;
        }
        const Ptr<PassiveSkill> skill = m_Queue.front();
        m_Queue.pop_front();
        // A skill may have switched off while it waited. With A off and B on in the queue, A is
        // dropped and the loop goes on to open B.
        if (!skill->IsEnable)
            continue;
        // Skips a skill that the current unit does not have, such as one left over from another
        // unit.
        if (m_Unit && m_Unit->PassiveSkill() &&
            std::ranges::find(m_Unit->PassiveSkill()->PassiveSkillList(), skill) ==
                m_Unit->PassiveSkill()->PassiveSkillList().end())
            continue;
        Open(skill);
        return;
    }
}

// The banner

void UIAbilityCutin::Open(const Ptr<PassiveSkill>& skill) {
    const std::string name = skill->Model ? skill->Model->GetName() : std::string();
    ShowIcon(skill->Model ? skill->Model->GetIconId() : 0);
    // The skill being opened has already been popped, so this counts only those behind it. A
    // crowded queue outweighs the length of the name.
    if (m_Queue.size() >= FAST_FROM)
        m_CurrentDuration = m_FastDuration;
    else if (Engine::Unicode::Utf16Length(name) >= SHORT_NAME_FROM)
        m_CurrentDuration = m_ShortDuration;
    else
        m_CurrentDuration = m_LongDuration;
    if (m_Text)
        m_Text->SetText(name);
    m_IsBusy = true;
    m_IsAnimated = true;
    m_StartTime = Now();
    // UpdateStep switches the component off when idle, so it has to be switched on again for the
    // time to be watched.
    SetEnabled(true);
    const Action<> onShown{this, [this] {
                               m_IsAnimated = false;
                               // The time starts anew once the banner is fully in, so the show
                               // animation does not use up any of it.
                               m_StartTime = Now();
                           }};
    if (m_Animation)
        m_Animation->Play(ShowClip(), 0, 1, onShown);
    else
        onShown();
}

void UIAbilityCutin::Close() {
    // Keeps UpdateStep from closing a second time during the hide animation. m_IsBusy stays set
    // until that ends, so no new banner opens over the old one.
    m_IsAnimated = true;
    const Action<> onHidden{this, [this] {
                                m_IsBusy = false;
                                m_IsAnimated = false;
                                TryShow();
                            }};
    if (m_Animation)
        m_Animation->Play(HideClip(), 0, 1, onHidden);
    else
        onHidden();
}

void UIAbilityCutin::ShowIcon(int32_t iconId) {
    // Remembered so that a texture that arrives late can be checked against the icon wanted by
    // then.
    m_IconId = iconId;
    if (!m_CutinIcon)
        return;
    // The last icon goes at once, so a new name is never shown beside an old picture while the
    // texture loads.
    m_CutinIcon->SetTexture(nullptr);
    m_CutinIcon->SetEnabled(false);
    if (iconId <= 0 || !ResourceManager::IsValid())
        return;
    const Handle<ResourceManager> resources = ResourceManager::I();
    const AssetPath::AssetPathData path = AssetPath::AbilityIcon::NameData(iconId);
    // An icon that the content lacks shows none, without asking.
    if (!resources->IsExistsAssetBundle(path.AssetBundleName))
        return;
    resources->Load<Texture>(path,
                             {this,
                              [this, iconId](const Ptr<Texture>& texture) {
                                  // If icon 7 is asked for and then 9, the texture of 7 finds
                                  // m_IconId at 9 and is thrown away.
                                  if (!texture || iconId != m_IconId || !m_CutinIcon)
                                      return;
                                  m_CutinIcon->SetTexture(texture);
                                  m_CutinIcon->SetEnabled(true);
                              }},
                             false, {this, [](const Ptr<ResourceManager::Holder>&, Error) {}});
}

void UIAbilityCutin::UpdateStep() {
    if (!m_IsBusy) {
        SetEnabled(false);
        return;
    }
    // The player may turn the cut-ins off while one is showing; it then ends at once and the
    // waiting ones go with it.
    if (IngameSaveData::DisablePassiveSkillCutin()) {
        Clear();
        return;
    }
    // With a start at 10.0 and a duration of 2.0, the first step at 12.0 or later closes the
    // banner. Nothing closes while it is animating or paused.
    if (!m_IsAnimated && !m_IsPaused && Now() >= m_StartTime + m_CurrentDuration)
        Close();
}

void UIAbilityCutin::WhenDisabled() {
    // When UpdateStep switches an idle component off, both flags are false and there is nothing to
    // tidy up.
    if (!m_IsBusy && !m_IsAnimated)
        return;
    // Brings whichever clip is running to its end, so the banner is not left halfway in or out.
    if (m_Animation && m_IsAnimated) {
        if (m_Animation->IsPlaying(ShowClip()))
            m_Animation->ImmediateEnd(ShowClip());
        else if (m_Animation->IsPlaying(HideClip()))
            m_Animation->ImmediateEnd(HideClip());
    }
    m_IsAnimated = false;
    m_Queue.clear();
}

// Pausing

void UIAbilityCutin::Pause() {
    // A second Pause would count the paused time as time shown.
    if (m_IsPaused)
        return;
    m_IsPaused = true;
    m_PauseTimeOffset = Now() - m_StartTime;
}

void UIAbilityCutin::Resume() {
    if (!m_IsPaused)
        return;
    m_IsPaused = false;
    // Moves the start so that only the time already shown counts. Started at 10.0 and paused at
    // 11.5, the offset is 1.5; resumed at 20.0, the start becomes 18.5, and a duration of 2.0 ends
    // at 20.5.
    m_StartTime = Now() - m_PauseTimeOffset;
    m_PauseTimeOffset = std::numeric_limits<float>::lowest();
    // Opens what was enqueued during the pause, when TryShow held it back.
    TryShow();
}

void UIAbilityCutin::OnBehind() {
    // Paused as well as made transparent, so a banner does not use up its time while nobody can
    // see it.
    Pause();
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
}

void UIAbilityCutin::OnFront() {
    Resume();
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
}

} // namespace Velk
