/*
 * Runs the screen that changes the skill on one input of a unit. Creation builds a list model for
 * that input and a view model over it, then waits for the layout and header to load. A submitted
 * skill is sent as an event, and the scene completes when the receiver invokes the callback inside
 * it.
 */
#include "outgame/party/unitchange/PartyUnitChangeFlickSkillScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/party/edit/PartyEditSceneEvent.h"
#include "outgame/party/unitchange/PartyUnitChangeSkillViewModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyUnitEditChangeSkill_New";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

} // namespace

VELK_REGISTER(PartyUnitChangeFlickSkillScene) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, ClickBack);
}
VELK_REGISTER(PartyUnitChangeFlickSkillSceneParameter) {
    // The unit model is not among the listed fields, only the input and the home button flag.
    VELK_FIELDS(targetCommandType, IsActiveHomebutton);
}
VELK_REGISTER(PartyUnitChangeFlickSkillSceneSubmitParameter) {}

std::string PartyUnitChangeFlickSkillScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::FlickSkillChange);
}

Routine PartyUnitChangeFlickSkillScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    // Without a parameter the defaults apply: the FlickForward input and an active home button.
    const Ptr<Parameter> param = Param() ? Param() : Make<Parameter>();
    m_ListModel = Make<PartyUnitChangeListSkillModel>(param->model, param->targetCommandType);
    m_ListModel->onSubmitChange.Add(this, &PartyUnitChangeFlickSkillScene::Submit);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<PartyUnitChangeSkillViewModel>());
    // The screen's own home button is passed on as the header's CLICK_HOME event, so both share
    // one route.
    m_ViewModel->OnClickHome.Add(this, [] {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
    });
    m_ViewModel->Setup(param->model, m_ListModel);
    m_ViewModel->SetActiveHomeButton(param->IsActiveHomebutton);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void PartyUnitChangeFlickSkillScene::Submit(const Ptr<PlayerSkillInfo>& info) {
    const auto submit = Make<SubmitParameter>();
    submit->selectedInfo = info;
    submit->unit = Param() ? Param()->model : nullptr;
    // Taken from the list model, so the skill is submitted for the same input the list was built
    // for.
    submit->commandType = m_ListModel->TargetCommandType();
    submit->onComplete = {this, [this] { Complete(); }};
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditSceneEvent::SubmitChangeUnitSkill, Value(submit));
}

} // namespace Velk
