#include "ingame/hud/UIInGamePartyStatus.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/enchant/EnchantStatus.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/hud/UIExSkillGaugeEffectController.h"
#include "ingame/hud/UILockStatusEffect.h"
#include "ingame/map/MapManager.h"
#include "ingame/statuswindows/UIPlayerStatus.h"

namespace Velk {

VELK_REGISTER(UIInGamePartyStatus) {
    VELK_FIELDS(m_MainPlayerStatus, m_SubPlayer1Status, m_SubPlayer2Status, m_ExSkillEffectController,
                m_ExSkillEffectToTransform);
}

void UIInGamePartyStatus::WhenCreated() {
    UIWindowBase::WhenCreated();
    for (const Handle<UIPlayerStatus>& sub : {m_SubPlayer1Status, m_SubPlayer2Status})
        if (sub)
            sub->GetSceneObject()->SetActive(false);
    if (m_ExSkillEffectController)
        m_ExSkillEffectController->Setup(m_ExSkillEffectToTransform);
}

std::vector<Handle<UIPlayerStatus>> UIInGamePartyStatus::AllStatus() const {
    std::vector<Handle<UIPlayerStatus>> all;
    for (const Handle<UIPlayerStatus>& status : {m_MainPlayerStatus, m_SubPlayer1Status, m_SubPlayer2Status})
        if (status)
            all.push_back(status);
    return all;
}

Routine UIInGamePartyStatus::Init() {
    if (m_MainPlayerStatus)
        m_MainPlayerStatus->onClick.Add(this, [this] { onClickMain(); });
    if (m_SubPlayer1Status)
        m_SubPlayer1Status->onClick.Add(this, [this] { onClickSub1(); });
    if (m_SubPlayer2Status)
        m_SubPlayer2Status->onClick.Add(this, [this] { onClickSub2(); });
    return {};
}

void UIInGamePartyStatus::SetParameter(const Ptr<PlayerUnitSet>& party) {
    const Ptr<PlayerUnit> current = party ? party->Current() : nullptr;
    const bool inTown = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    if (!current || inTown) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // Shown, so that the panels run: hidden at home before, the panel would otherwise stay paused in the field.
    SetActiveUI(true);
    if (m_MainPlayerStatus) {
        m_MainPlayerStatus->SetPlayerUnit(current, m_ExSkillEffectController);
        m_MainPlayerStatus->SetEnchantStatusChangeEvent(
            current->Player, {this, [this](const EnchantStatus& status) { OnUpdateMainPlayerEnchantStatus(status); }});
    }
    if (m_ExSkillEffectController)
        m_ExSkillEffectController->SetPlayerUnit(current);
    const std::pair<Handle<UIPlayerStatus>, Ptr<PlayerUnit>> subs[] = {{m_SubPlayer1Status, party->SubUnit(0)},
                                                                       {m_SubPlayer2Status, party->SubUnit(1)}};
    for (const auto& [status, unit] : subs) {
        if (!status)
            continue;
        status->GetSceneObject()->SetActive(static_cast<bool>(unit));
        if (unit)
            status->SetPlayerUnit(unit, nullptr);
    }
    if (current->Player)
        if (const Ptr<EnchantStatus> enchant = current->Player->GetEnchantStatus())
            OnUpdateMainPlayerEnchantStatus(*enchant);
}

void UIInGamePartyStatus::OnUpdateMainPlayerEnchantStatus(const EnchantStatus& status) {
    const bool canPartyChange = status.CanPartyChange();
    for (const Handle<UIPlayerStatus>& sub : {m_SubPlayer1Status, m_SubPlayer2Status})
        if (sub && sub->GetSceneObject()->IsActiveSelf())
            if (const Ptr<UILockStatusEffectController>& locks = sub->LockEffectController())
                canPartyChange ? locks->UnLockPartyChange() : locks->LockPartyChange();
    const Ptr<UILockStatusEffectController> locks =
        m_MainPlayerStatus ? m_MainPlayerStatus->LockEffectController() : nullptr;
    if (!locks)
        return;
    status.CanFlickSkill() ? locks->UnLockSkill() : locks->LockSkill();
    status.CanExSkill() ? locks->UnLockExSkill() : locks->LockExSkill();
    status.CanSpRecover() ? locks->UnLockSkillGauge() : locks->LockSkillGauge();
}

void UIInGamePartyStatus::OnUpdateUserFlag() {
    for (const Handle<UIPlayerStatus>& status : AllStatus())
        status->OnUpdateUserFlag();
}

void UIInGamePartyStatus::ForceUpdatePosition() {
    for (const Handle<UIPlayerStatus>& status : AllStatus())
        status->ForceUpdatePosition();
}

Routine UIInGamePartyStatus::Show() {
    co_await UIWindowBase::Show();
    m_IsShow = true;
    ApplyVisibleState();
}

Routine UIInGamePartyStatus::Hide() {
    co_await UIWindowBase::Hide();
    m_IsShow = false;
    ApplyVisibleState();
}

void UIInGamePartyStatus::ShowImmediately() {
    UIWindowBase::ShowImmediately();
    m_IsShow = true;
    ApplyVisibleState();
}

void UIInGamePartyStatus::SetActiveUI(bool active) {
    m_IsShow = active;
    GetSceneObject()->SetActive(active);
    ApplyVisibleState();
}

bool UIInGamePartyStatus::IsVisible() const {
    return m_IsShow && GetSceneObject()->IsActiveInHierarchy() && IsEnabled();
}

void UIInGamePartyStatus::ApplyVisibleState() {
    const bool visible = IsVisible();
    for (const Handle<UIPlayerStatus>& status : AllStatus())
        visible ? status->Resume() : status->Pause();
    if (m_ExSkillEffectController)
        visible ? m_ExSkillEffectController->Resume() : m_ExSkillEffectController->Pause();
}

} // namespace Velk
