/*
 * Turns button clicks into a level count and pushes what follows from it into bound properties.
 * Setup builds a controller for one character and works out two bounds, the limit's and the
 * pool's. Each click that changes the count goes through OnUpdateLevelCount, which first tells the
 * controller and then reads the levels and the cost back. The arrows run Setup again on a
 * neighbouring character. Confirming raises an event and spends nothing here.
 */
#include "outgame/upgrade/UpgradeCharaTopViewModel.h"

#include "outgame/units/status/EstimationValue.h"
#include "outgame/upgrade/CharacterUpgradeController.h"
#include "outgame/upgrade/UpgradeCharacterStatusViews.h"
#include "outgame/upgrade/UpgradeDataContainer.h"

namespace Velk {

VELK_REGISTER(UpgradeCharaTopViewModel) {}

void UpgradeCharaTopViewModel::Setup(const Ptr<UpgradeCharacterInfo>& info) {
    m_Controller = Make<CharacterUpgradeController>(info);
    m_LevelUpCount = 0;
    // At level 38 with a limit of 40 this is 2; the upgradable count below is lower when the pool
    // runs out first.
    m_MaxLevelUpCount = m_Controller->LimitLevel() - m_Controller->CurrentLevel();
    m_UpgradableLevelCount = m_Controller->GetLevelUpgradableLevelCount();
    m_Model = info;
    m_IsMaxLevel.Set(m_MaxLevelUpCount == 0);
    m_Currentlevel.Set(m_Controller->CurrentLevel());
    m_NextLevel.Set(m_Controller->NextLevel());
    m_IsIndexFirst.Set(!info || !info->LinkPrev);
    m_IsIndexLast.Set(!info || !info->LinkNext);
    // The choice to show the maximum is read from the old status before that is dropped, so it
    // survives a change of character.
    const Ptr<UpgradeCharacterStatusViewModel> previous = m_Status.Get();
    const bool visibleMax = previous && previous->VisibleMaxUpgradedValue();
    // Cleared first, because the block below makes a new one only if the controller has a status;
    // otherwise the old character's would remain.
    m_Status.Set(nullptr);
    if (m_Controller->HasStatus() && m_Controller->CharacterStatus()) {
        const auto status = Make<UpgradeCharacterStatusViewModel>();
        m_Status.Set(status);
        status->Setup(*m_Controller->CharacterStatus());
        status->SetVisibleMaxUpgradedValue(visibleMax);
        status->OnClickMaxUpgradeValue.Add(this, &UpgradeCharaTopViewModel::OnClickViewMaxLevel);
    }
    const auto flickSkill = Make<UpgradeFlickSkillFrameViewModel>();
    flickSkill->Setup(info ? info->Model() : nullptr);
    flickSkill->SetVisibleMax(visibleMax);
    m_FlickSkill.Set(flickSkill);
    // Has to be set before OnUpdateLevelCount, which compares it with the required experience.
    m_PossessionExp.Set(m_Controller->UserPossessionExp()->PrevValue());
    OnUpdateLevelCount();
}

int32_t UpgradeCharaTopViewModel::RequireCost() const {
    return m_Controller ? m_Controller->RequireCost() : 0;
}

void UpgradeCharaTopViewModel::OnUpdateLevelCount() {
    const int32_t count = m_LevelUpCount;
    // Comes first, because the levels and the cost read below follow from the controller's chosen
    // level.
    m_Controller->UpdateLevelCount(count);
    const bool canRaise = count < m_MaxLevelUpCount && count < m_UpgradableLevelCount;
    // The old states are compared before the new ones are set; the event is raised after, so a
    // listener reads the new states.
    const bool plusChanged = m_CanClickPlus.Get() != canRaise;
    const bool minusChanged = m_CanClickMinus.Get() != (count > 0);
    m_CanClickPlus.Set(canRaise);
    m_CanClickMax.Set(canRaise);
    m_CanClickMinus.Set(count > 0);
    if (plusChanged || minusChanged)
        OnChangeGuideButtonInteractable();
    m_IsLevelUp.Set(count > 0);
    m_Currentlevel.Set(m_Controller->CurrentLevel());
    m_NextLevel.Set(m_Controller->NextLevel());
    m_CanLevelUp.Set(m_Controller->CanLevelUp());
    m_RequireExp.Set(m_Controller->RequireCost());
    m_HasEnoughCost.Set(m_PossessionExp.Get() >= m_RequireExp.Get());
    if (const Ptr<UpgradeFlickSkillFrameViewModel> flickSkill = m_FlickSkill.Get())
        flickSkill->SetToCharacterLevel(m_NextLevel.Get());
}

bool UpgradeCharaTopViewModel::AlertIfStopped() {
    // The limit is told first, even when the pool could buy every level up to it.
    if (m_LevelUpCount == m_MaxLevelUpCount) {
        OnMaxLevelAlert();
        return true;
    }
    if (m_LevelUpCount == m_UpgradableLevelCount) {
        // NextValue is the pool left after the chosen levels: if the next level costs 200 and 50
        // is left, 150 is reported as missing.
        OnNotEnoughCostAlert(m_Controller->RequireNextLevelCost() - m_Controller->UserPossessionExp()->NextValue());
        return true;
    }
    return false;
}

void UpgradeCharaTopViewModel::OnClickPlus() {
    if (!m_Controller || AlertIfStopped())
        return;
    ++m_LevelUpCount;
    OnUpdateLevelCount();
}

void UpgradeCharaTopViewModel::OnClickMax() {
    if (!m_Controller || AlertIfStopped())
        return;
    // The upgradable count already stops at the limit, so this one assignment respects both
    // bounds.
    m_LevelUpCount = m_UpgradableLevelCount;
    OnUpdateLevelCount();
}

// At 0 the click does nothing and raises no alert, unlike plus and max at their bounds.
void UpgradeCharaTopViewModel::OnClickMinus() {
    if (!m_Controller || m_LevelUpCount == 0)
        return;
    --m_LevelUpCount;
    OnUpdateLevelCount();
}

void UpgradeCharaTopViewModel::ClickOk() {
    OnClickOk(Ptr<UpgradeCharaTopViewModel>(this));
}

void UpgradeCharaTopViewModel::ClickFlickSkillDetail() {
    OnClickFlickSkillDetail(m_Model);
}

void UpgradeCharaTopViewModel::ChangeTarget(const Ptr<UpgradeCharacterInfo>& info) {
    if (!info)
        return;
    // Setup puts the chosen count back to 0 and reads the pool again; the event comes after it, so
    // listeners find the new character in place.
    Setup(info);
    OnChangeTarget(Ptr<UpgradeCharaTopViewModel>(this));
}

void UpgradeCharaTopViewModel::ClickLeftArrow() {
    // Without a neighbour ChangeTarget gets null and the current character stays. The pinned
    // pointer lives until the call ends, so Setup can replace m_Model meanwhile.
    if (m_Model)
        ChangeTarget(m_Model->LinkPrev.Pin().As<UpgradeCharacterInfo>());
}

void UpgradeCharaTopViewModel::ClickRightArrow() {
    if (m_Model)
        ChangeTarget(m_Model->LinkNext.Pin().As<UpgradeCharacterInfo>());
}

// Setup attaches this to the status view model's event, so the flick skill frame follows the same
// switch as the status.
void UpgradeCharaTopViewModel::OnClickViewMaxLevel(bool isVisible) {
    if (const Ptr<UpgradeFlickSkillFrameViewModel> flickSkill = m_FlickSkill.Get())
        flickSkill->SetVisibleMax(isVisible);
}

} // namespace Velk
