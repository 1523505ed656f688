/*
 * Fills the tabs of a unit's detail and switches between them. The constructor makes the child
 * view models once, and each new unit refills them instead of replacing them. A party's unit
 * arrives through the bound provider in UpdateUnitStatus, a profile's unit directly through the
 * other Setup, which also feeds the model renderer. Both ways end in SetTab, which stops the
 * previews, raises the flags of one tab and then announces the change.
 */
#include "outgame/units/unitdetail/PartyUnitDetailViewModel.h"

#include "actors/character/Character.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/Transform.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/units/unitdetail/UnitDetailSkillTabViewModels.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(PartyUnitDetailViewModel) {}

PartyUnitDetailViewModel::PartyUnitDetailViewModel() {
    m_Status.Set(Make<PartyUnitDetailStatusViewModel>());
    m_Minion.Set(Make<PartyUnitDetailMinionViewModel>());
    m_Flick.Set(Make<PartyUnitDetailFlickViewModel>());
    m_Passive.Set(Make<PartyUnitDetailPassiveViewModel_Outgame>());
    m_OmegaDrive.Set(Make<OmegaDriveViewModel>());
    m_Model.Set(Make<UIModelRendererViewModel>());
    // One subscription is enough, because the status child is not replaced after this constructor.
    Status()->onShowStatusDetail.Add(this, &PartyUnitDetailViewModel::ForwardStatusDetail);
}

Ptr<PartyUnitDetailStatusViewModel> PartyUnitDetailViewModel::Status() const {
    return m_Status.Get().As<PartyUnitDetailStatusViewModel>();
}

Ptr<PartyUnitDetailMinionViewModel> PartyUnitDetailViewModel::Minion() const {
    return m_Minion.Get().As<PartyUnitDetailMinionViewModel>();
}

Ptr<PartyUnitDetailFlickViewModel> PartyUnitDetailViewModel::Flick() const {
    return m_Flick.Get().As<PartyUnitDetailFlickViewModel>();
}

Ptr<PartyUnitDetailPassiveViewModel_Outgame> PartyUnitDetailViewModel::Passive() const {
    return m_Passive.Get().As<PartyUnitDetailPassiveViewModel_Outgame>();
}

Ptr<OmegaDriveViewModel> PartyUnitDetailViewModel::OmegaDrive() const {
    return m_OmegaDrive.Get().As<OmegaDriveViewModel>();
}

Ptr<UIModelRendererViewModel> PartyUnitDetailViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

// Hands out the child's own action, so a listener subscribes to the ability tab directly. The
// reference points into the object that m_Passive holds and is good only as long as that object
// lives.
Action<Ptr<Object>, int32_t>& PartyUnitDetailViewModel::onClickPassiveSkill() {
    return Passive()->OnClickSkill;
}

Action<Ptr<PlayerSkillInfo>>& PartyUnitDetailViewModel::onClickFlickSkill() {
    return Flick()->OnClickSkill;
}

void PartyUnitDetailViewModel::ForwardStatusDetail() {
    onShowStatusDetail.Invoke();
}

void PartyUnitDetailViewModel::Setup(int32_t unitCount, const Ptr<IModelProvider<Ptr<PartyEditUnitModel>>>& provider) {
    m_IsActivePaging.Set(unitCount > 1);
    ModelBind(provider, {this, &PartyUnitDetailViewModel::UpdateUnitStatus});
    SetTab(Tab::Parameter);
}

// A null unit skips the filling but still opens the parameter tab.
void PartyUnitDetailViewModel::Setup(const Ptr<UserPartyUnitModel>& unit) {
    if (unit) {
        Status()->Setup(*unit);
        Minion()->Setup(*unit);
        Flick()->Setup(*unit);
        Passive()->Setup(*unit);
        SetupSpecialSkill(*unit);
        // The renderer places and frames the model itself.
        const auto renderData = Make<UIModelRenderData>();
        renderData->SetRenderData(unit);
        Model()->Setup(renderData);
    }
    SetTab(Tab::Parameter);
}

// Refills the tabs when the provider announces a unit. It leaves the open tab alone, so paging to
// the next unit stays on, say, the flick skills, and it does not touch Model(). Without a unit
// inside, the tabs keep what they showed.
void PartyUnitDetailViewModel::UpdateUnitStatus(const Ptr<PartyEditUnitModel>& unit) {
    if (!unit || !unit->Unit())
        return;
    Status()->Setup(*unit);
    Minion()->Setup(*unit);
    Flick()->Setup(*unit);
    Passive()->Setup(*unit);
    SetupSpecialSkill(*unit->Unit());
}

void PartyUnitDetailViewModel::SetupSpecialSkill(const UserPartyUnitModel& unit) {
    // Each link may be missing, and a missing one makes the rest null. Both calls below run even
    // then, so the special skill tab also hears of a unit without such a skill.
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<PlayerSkillModel> skill = playable ? playable->ExtremeSkill() : nullptr;
    OmegaDrive()->SetupPreviewModel(playable, unit.GetMountMonsterOrDefault(), skill);
    OmegaDrive()->Setup(skill);
}

bool PartyUnitDetailViewModel::IsActive(Tab tab) const {
    switch (tab) {
    case Tab::Parameter:
        return m_IsActiveStatus.Get();
    case Tab::Ability:
        return m_IsActivePassive.Get();
    case Tab::FlickSkill:
        return m_IsActiveFlick.Get();
    case Tab::OmegaDrive:
        return m_IsActiveOmegaDrive.Get();
    case Tab::Minimon:
        return m_IsActiveMinion.Get();
    }
    return false;
}

// Stops both previews before the flags fall, whichever tab is open, so that none plays on behind
// another tab.
void PartyUnitDetailViewModel::HideAllTab() {
    Flick()->StopPreview();
    OmegaDrive()->StopPreview();
    for (Property<bool>* flag : {&m_IsActiveStatus, &m_IsActivePassive, &m_IsActiveFlick, &m_IsActiveOmegaDrive,
                                 &m_IsActiveMinion, &m_IsActiveSkills})
        flag->Set(false);
}

// Starts from everything hidden, so the cases only raise flags. The three skill tabs also raise a
// shared flag: for OmegaDrive, m_IsActiveOmegaDrive and m_IsActiveSkills end up true and the other
// four false.
void PartyUnitDetailViewModel::SetTab(Tab tab) {
    HideAllTab();
    switch (tab) {
    case Tab::Parameter:
        m_IsActiveStatus.Set(true);
        break;
    case Tab::Ability:
        m_IsActivePassive.Set(true);
        break;
    case Tab::FlickSkill:
        m_IsActiveFlick.Set(true);
        m_IsActiveSkills.Set(true);
        Flick()->PlayPreview();
        break;
    case Tab::OmegaDrive:
        m_IsActiveOmegaDrive.Set(true);
        m_IsActiveSkills.Set(true);
        OmegaDrive()->PlayPreview();
        break;
    case Tab::Minimon:
        m_IsActiveMinion.Set(true);
        m_IsActiveSkills.Set(true);
        break;
    }
    // Comes last, so that listeners read the new flags. It fires even when the tab was already
    // open.
    onChangeTab.Invoke(tab);
}

} // namespace Velk
