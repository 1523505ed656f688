/*
 * Shows a profile's unit in the tabbed detail and opens further popups from it. OnCreateSceneImpl
 * loads the header, blur and layout, fills the view model from the scene's parameter and
 * subscribes to its events; scene events arrive through the table in the registration. Handlers
 * that need the unit read it anew through ShownUnit, which may return null. The tab stored by
 * OnChangeTab decides what the gamepad guide offers.
 */
#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/party/UserPartyUnitModel.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/unitdetail/PartyUnitStatusDetailScene.h"
#include "outgame/units/unitdetail/UnitDetailPages.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIDetailUnitStatus_Profile";
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -1;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(ProfilePartyUnitDetailScene) {
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Zoom, OnZoom);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, OnDetailPopOptionMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnDetailPopAccessory);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, OnClickBack);
}
VELK_REGISTER(ProfilePartyUnitDetailSceneParameter) {}

std::string ProfilePartyUnitDetailScene::Title() const {
    return TextHolder::StatusTxt(TextIdStatus::UnitInfo);
}

Ptr<UserPartyUnitModel> ProfilePartyUnitDetailScene::ShownUnit() const {
    const Ptr<Parameter> param = Param();
    return param ? param->UserPartyUnitModel : nullptr;
}

Routine ProfilePartyUnitDetailScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<PartyUnitDetailViewModel>());
    // The view model is filled before the handlers are added, so the tab change that Setup
    // announces is not heard here. m_ActiveMenuType already starts at that same Parameter tab.
    m_ViewModel->Setup(ShownUnit());
    m_ViewModel->onChangeTab.Add(this, &ProfilePartyUnitDetailScene::OnChangeTab);
    m_ViewModel->onShowStatusDetail.Add(this, &ProfilePartyUnitDetailScene::ShowStatusDetail);
    m_ViewModel->onClickPassiveSkill().Add(this, &ProfilePartyUnitDetailScene::ShowPassiveSkillDetail);
    layout->SetViewModel(m_ViewModel);
    // The pad input may be absent. The callback reads m_ActiveMenuType when it runs, so the guide
    // follows later tab changes: detail is enabled on Ability and Minimon, not on the other three.
    if (const Handle<UIPadInput> padInput = UIPadInputController::FindUIPadInput())
        padInput->AddGamePadEditGuide(this, {this, [this](const Ptr<GamePadControllInfo>& info) {
                                                 info->isEnableDetail = m_ActiveMenuType == Tab::Ability ||
                                                                        m_ActiveMenuType == Tab::Minimon;
                                             }});
    // Creation ends once the layout is loaded and the header too; a null header is not waited for.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void ProfilePartyUnitDetailScene::FinishImpl() {
    // Takes back the guide added at creation, whose callback captures this scene.
    if (const Handle<UIPadInput> padInput = UIPadInputController::FindUIPadInput())
        padInput->RemoveGamePadEditGuide(this);
    UIScene::FinishImpl();
}

void ProfilePartyUnitDetailScene::OnChangeTab(Tab tab) {
    // The tab is stored first, so that it is already current while the pad input is initialized
    // again.
    m_ActiveMenuType = tab;
    if (const auto controller = UIPadInputController::Find())
        controller->InitalizeUIPadInput(*this, Inactive::Skip);
}

void ProfilePartyUnitDetailScene::ShowStatusDetail() {
    const auto param = Make<PartyUnitStatusDetailScene::Parameter>();
    param->model = ShownUnit();
    PushIfActive<PartyUnitStatusDetailScene>(Value(param));
}

// Opens the popup only for something the unit holds, as OfTappedAbility returns none otherwise.
// The base class's method of the same name is called with its qualifier, because this one hides
// it.
void ProfilePartyUnitDetailScene::ShowPassiveSkillDetail(const Ptr<Object>& skill, int32_t index) {
    const Ptr<UserPartyUnitModel> unit = ShownUnit();
    if (!unit || !IsActive())
        return;
    if (auto pages = UnitDetailPages::OfTappedAbility(*unit, skill, index))
        UIScene::ShowPassiveSkillDetail(std::move(pages->infos), pages->index);
}

// Returns true even when there is no unit to show.
bool ProfilePartyUnitDetailScene::OnZoom() {
    if (const Ptr<UserPartyUnitModel> unit = ShownUnit())
        PushIfActive<FullModelViewerSceneUnit>(Value(unit));
    return true;
}

// Fills the sender's parameter in place, but only while this scene is active and the value holds
// the expected type. The result is false in either case.
bool ProfilePartyUnitDetailScene::OnDetailPopOptionMonster(const Value& value) {
    if (IsActive() && value.Is<Ptr<DetailPopParameterOptionMonster>>())
        UnitDetailPages::FillOptionMonsterPages(*value.As<Ptr<DetailPopParameterOptionMonster>>(), ShownUnit());
    return false;
}

bool ProfilePartyUnitDetailScene::OnDetailPopAccessory(const Value& value) {
    if (IsActive() && value.Is<Ptr<DetailPopParameterAccessory>>())
        UnitDetailPages::FillAccessoryPages(*value.As<Ptr<DetailPopParameterAccessory>>(), ShownUnit());
    return false;
}

bool ProfilePartyUnitDetailScene::OnClickBack() {
    Escape();
    return true;
}

} // namespace Velk
