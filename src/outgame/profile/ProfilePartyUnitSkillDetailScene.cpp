/*
 * Shows the flick skills of a single party unit, which the scene's parameter carries in. StartImpl
 * loads the layout, gives the unit to a PartyUnitSkillDetailViewModel and binds the two. The
 * ShowSkillPop scene event later reads the same parameter again to open the detail of one skill,
 * so list and preview describe the same unit.
 */
#include "outgame/profile/ProfilePartyUnitSkillDetailScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/skills/PartyUnitSkillDetailViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UISimpleUnitSkill";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(ProfilePartyUnitSkillDetailScene) {
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowSkillPop, ShowSkillPop);
}
VELK_REGISTER(ProfilePartyUnitSkillDetailSceneParameter) {}

void ProfilePartyUnitSkillDetailScene::StartImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<PartyUnitSkillDetailViewModel>());
    m_ViewModel->OnClickHome.Add(this, [] {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
    });
    // The profile only shows the skills; a change of one does nothing here.
    m_ViewModel->OnChange.Add(this, [](ComboCommandType) {});
    // Without a parameter the view model is still set up, with a null unit.
    const Ptr<Parameter> param = Param();
    m_ViewModel->Setup(param ? param->model : nullptr);
    layout->SetViewModel(m_ViewModel);
}

// Returns true whether or not a detail opens; a value that holds no PlayerSkillInfo is dropped
// here.
bool ProfilePartyUnitSkillDetailScene::ShowSkillPop(const Value& value) {
    if (!value.Is<Ptr<PlayerSkillInfo>>())
        return true;
    const Ptr<Parameter> param = Param();
    const Ptr<UserPartyUnitModel> unit = param ? param->model : nullptr;
    // An empty UserCharacterId means that the unit has no character, so the lookup is skipped and
    // the detail gets null for it.
    const Ptr<UserCharacterModel> character = unit && !unit->UserCharacterId.empty() ? unit->UserCharacter() : nullptr;
    OpenFlickSkillDetail(value.As<Ptr<PlayerSkillInfo>>(), character ? character->PlayableCharacter() : nullptr,
                         unit ? unit->GetMountMonsterOrDefault() : nullptr);
    return true;
}

} // namespace Velk
