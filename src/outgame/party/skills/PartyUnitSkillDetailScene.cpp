/*
 * Opens the skill popup of one party unit and answers its buttons. OnCreateSceneImpl fills a view
 * model from the scene's parameter and joins it to the layout; from there a frame's change button
 * comes back through OnChange and pushes the change screen, while its detail button arrives as the
 * ShowSkillPop scene event. A missing parameter is allowed throughout: the home button is then
 * active and there is no unit.
 */
#include "outgame/party/skills/PartyUnitSkillDetailScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/skills/PartyUnitSkillDetailViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeFlickSkillScene.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UISimpleUnitSkill";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(PartyUnitSkillDetailScene) {
    VELK_SCENE_EVENT(PartyEditScene::Event::ShowSkillPop, ShowSkillPop);
}
VELK_REGISTER(PartyUnitSkillDetailSceneParameter) {
    VELK_FIELDS(IsActiveHomeButton);
}

Routine PartyUnitSkillDetailScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<PartyUnitSkillDetailViewModel>());
    m_ViewModel->OnClickHome.Add(this, [] {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
    });
    m_ViewModel->OnChange.Add(this, &PartyUnitSkillDetailScene::ShowUnitSkillChange);
    const Ptr<Parameter> param = Param();
    m_ViewModel->SetActiveHomeButton(!param || param->IsActiveHomeButton);
    // The conditional has the type of param->model, so the overload that follows the edited unit
    // is chosen even without a parameter.
    m_ViewModel->Setup(param ? param->model : nullptr);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void PartyUnitSkillDetailScene::ShowUnitSkillChange(ComboCommandType commandType) {
    const Ptr<Parameter> param = Param();
    const auto change = Make<PartyUnitChangeFlickSkillScene::Parameter>();
    change->targetCommandType = commandType;
    // The change screen gets the same unit model, so a change announced through its onValueChanged
    // refills the frames here.
    change->model = param ? param->model : nullptr;
    change->IsActiveHomebutton = !param || param->IsActiveHomeButton;
    Push<PartyUnitChangeFlickSkillScene>(Value(change));
}

// Returns true in both outcomes, also for a value that is ignored.
bool PartyUnitSkillDetailScene::ShowSkillPop(const Value& value) {
    // An empty frame's info names no skill: there is nothing to detail.
    if (!value.Is<Ptr<PlayerSkillInfo>>() || !value.As<Ptr<PlayerSkillInfo>>() ||
        !value.As<Ptr<PlayerSkillInfo>>()->Skill)
        return true;
    // A missing parameter, model or unit, or an empty UserCharacterId, leaves both the character
    // and the mount monster null in the call below.
    const Ptr<Parameter> param = Param();
    const Ptr<UserPartyUnitModel> unit = param && param->model ? param->model->Unit() : nullptr;
    const Ptr<UserCharacterModel> character = unit && !unit->UserCharacterId.empty() ? unit->UserCharacter() : nullptr;
    // A unit without a mount monster previews its skill on its mount type's default one.
    OpenFlickSkillDetail(value.As<Ptr<PlayerSkillInfo>>(), character ? character->PlayableCharacter() : nullptr,
                         character ? unit->GetMountMonsterOrDefault() : nullptr);
    return true;
}

} // namespace Velk
