/*
 * Shows one party unit in tabs over a 3D stage and pages between the units that hold a character.
 * The selected slot lives in m_UnitProvider, which feeds the view model and, through ShownUnit,
 * the popups and the model viewer. ChangeUnit is the one path for paging, whether from the
 * layout's buttons or from popup events: it picks the number, lets the stage move, then updates
 * the provider. The stage is either handed in by party editing or loaded here, and its models are
 * shown only on the Parameter tab.
 */
#include "outgame/units/unitdetail/PartyUnitDetailScene.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/party/UserPartyUnitModel.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/stage/UIPartyBackground.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/unitdetail/IPartyUnitDetails.h"
#include "outgame/units/unitdetail/PartyUnitStatusDetailScene.h"
#include "outgame/units/unitdetail/UnitDetailPages.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIDetailUnitStatus2";
constexpr const char* BACKGROUND_LAYOUT = "New/Party/New/UIPartyBackground";
// The stage at -40 and the header at 100 leave the layout, at 50, between them.
constexpr int HEADER_PRIORITY = 100;
constexpr int BACKGROUND_PRIORITY = -40;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(PartyUnitDetailScene) {
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Next, OnNext);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Prev, OnPrev);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Zoom, OnZoom);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnUpdateNickName);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, OnDetailPopOptionMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnDetailPopAccessory);
    // The window's close event and the header's back button share one handler, so both end in
    // Escape.
    VELK_SCENE_EVENT(UIScene<>::UI_WINDOW_CLOSE, OnClose);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_BACK, OnClose);
}
VELK_REGISTER(PartyUnitDetailSceneParameter) {
    VELK_FIELDS(targetUnitNo);
}

std::string PartyUnitDetailScene::Title() const {
    return TextHolder::StatusTxt(TextIdStatus::UnitInfo);
}

Routine PartyUnitDetailScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<Parameter> param = Param();
    const Ptr<IPartyUnitDetails> model = param->model;
    m_SelectedUnitNo = param->targetUnitNo;
    // Must be read before the stage loaded below is stored in the same parameter field, or this
    // screen would take its own stage for one from party editing.
    m_IsPartyEditChild = static_cast<bool>(param->backgroundUI);
    if (!m_IsPartyEditChild) {
        const Ptr<UIInstance> stage = UI()->Load(BACKGROUND_LAYOUT, /*isABLoad=*/false, BACKGROUND_PRIORITY);
        // The stage component is looked up and zoomed only once its instance has loaded.
        co_await WaitUntil([stage] { return stage->IsLoaded(); });
        if (const Handle<UIPartyBackground> background = stage->GetComponent<UIPartyBackground>()) {
            background->ZoomEnd(m_SelectedUnitNo);
            // Kept in the parameter so that paging, tabs and zoom reach the stage the same way in
            // both cases.
            param->backgroundUI = background;
            if (model)
                background->SetupEditPartyUnit3DModels(model->GetIncludedUserPartyUnits());
        }
    }
    // The provider gets its slot before the view model is set up with it; without a model the slot
    // is null and the unit count 0.
    m_UnitProvider->Update(model ? model->GetUnit(m_SelectedUnitNo) : nullptr);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<PartyUnitDetailViewModel>());
    m_ViewModel->Setup(model ? model->GetAssignedUnitCount() : 0, m_UnitProvider);
    m_ViewModel->onChangeTab.Add(this, &PartyUnitDetailScene::OnChangeTab);
    m_ViewModel->onPrev.Add(this, [this] { ChangeUnit(m_SelectedUnitNo - 1); });
    m_ViewModel->onNext.Add(this, [this] { ChangeUnit(m_SelectedUnitNo + 1); });
    m_ViewModel->onShowStatusDetail.Add(this, &PartyUnitDetailScene::ShowStatusDetail);
    m_ViewModel->onClickPassiveSkill().Add(this, &PartyUnitDetailScene::ShowPassiveSkillDetail);
    layout->SetViewModel(m_ViewModel);
    // Registered under this scene as the key, which FinishImpl uses to remove it again.
    if (const Handle<UIPadInput> padInput = UIPadInputController::FindUIPadInput())
        padInput->AddGamePadEditGuide(
            this, {this, [this](const Ptr<GamePadControllInfo>& info) { EditGamePadGuide(*info); }});
    // The header may be null; then only the layout is waited for.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void PartyUnitDetailScene::FinishImpl() {
    if (const Handle<UIPadInput> padInput = UIPadInputController::FindUIPadInput())
        padInput->RemoveGamePadEditGuide(this);
    UIScene::FinishImpl();
}

// Null both for a missing slot and for a slot without a unit, so callers check one result.
Ptr<UserPartyUnitModel> PartyUnitDetailScene::ShownUnit() const {
    const Ptr<PartyEditUnitModel>& slot = m_UnitProvider->GetValue();
    return slot ? slot->Unit() : nullptr;
}

void PartyUnitDetailScene::ChangeUnit(int32_t unitNo) {
    const Ptr<Parameter> param = Param();
    const Ptr<IPartyUnitDetails> model = param ? param->model : nullptr;
    if (!model)
        return;
    // The range covers only units with a character. A highest of 0 means none was found, so unit
    // numbers must start at 1 or above.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    int32_t highest = 0;
    for (const Ptr<PartyEditUnitModel>& slot : model->Units()) {
        const Ptr<UserPartyUnitModel>& unit = slot ? slot->Unit() : nullptr;
        if (!unit || !unit->IsExistUserChara())
            continue;
        lowest = std::min(lowest, unit->No);
        highest = std::max(highest, unit->No);
    }
    if (highest == 0)
        return;
    // With characters in 1, 3 and 4, a request for 0 becomes 4 and a request for 5 becomes 1.
    if (unitNo < lowest)
        unitNo = highest;
    if (unitNo > highest)
        unitNo = lowest;
    // Slots between them that hold no character are passed over, in the direction of the step.
    const int32_t step = unitNo >= m_SelectedUnitNo ? 1 : -1;
    // With characters in 1, 3 and 4, next from 1 asks for 2, finds no character and goes on to 3;
    // previous from 3 goes over 2 to 1. The tries are limited to the size of the range, here 4, so
    // the search always ends.
    for (int32_t tries = highest - lowest + 1; tries > 0; --tries) {
        const Ptr<PartyEditUnitModel> slot = model->GetUnit(unitNo);
        if (slot && slot->Unit() && slot->Unit()->IsExistUserChara())
            break;
        unitNo += step;
        if (unitNo > highest)
            unitNo = lowest;
        if (unitNo < lowest)
            unitNo = highest;
    }
    // Changes at once, while the provider may follow only after the stage has moved; until then
    // ShownUnit still gives the previous unit, and a further step counts from the new number.
    m_SelectedUnitNo = unitNo;
    const Ptr<PartyEditUnitModel> slot = model->GetUnit(unitNo);
    // Captures the slot by value, so a delayed call shows the slot chosen here.
    const Action<> show(this, [this, slot] { m_UnitProvider->Update(slot); });
    // Without a stage, or with the stage already at this unit, there is no move to wait for and
    // the tabs update directly.
    if (const Handle<UIPartyBackground> background = param->backgroundUI;
        background && background->CurrentZoomUnitNo() != unitNo)
        background->ChangeUnit(unitNo, show);
    else
        show();
}

void PartyUnitDetailScene::OnChangeTab(Tab tab) {
    m_ActiveMenuType = tab;
    if (const Ptr<Parameter> param = Param(); param && param->backgroundUI)
        param->backgroundUI->SetRendererActive(tab == Tab::Parameter);
    if (const auto controller = UIPadInputController::Find())
        controller->InitalizeUIPadInput(*this, Inactive::Skip);
}

void PartyUnitDetailScene::ShowStatusDetail() {
    const auto param = Make<PartyUnitStatusDetailScene::Parameter>();
    param->model = ShownUnit();
    PushIfActive<PartyUnitStatusDetailScene>(Value(param));
}

void PartyUnitDetailScene::ShowPassiveSkillDetail(const Ptr<Object>& skill, int32_t index) {
    const Ptr<UserPartyUnitModel> unit = ShownUnit();
    if (!unit || !IsActive())
        return;
    // Nothing opens when no pages result for the tapped skill.
    if (auto pages = UnitDetailPages::OfTappedAbility(*unit, skill, index))
        UIScene::ShowPassiveSkillDetail(std::move(pages->infos), pages->index);
}

void PartyUnitDetailScene::EditGamePadGuide(GamePadControllInfo& info) const {
    info.isEnableDetail = m_ActiveMenuType == Tab::Ability || m_ActiveMenuType == Tab::Minimon;
}

// On its own stage, a request to switch the models off is not passed on to the base class; one to
// switch them on passes only on the Parameter tab.
void PartyUnitDetailScene::OnSetActiveModelRenderers(bool isActive) {
    if (m_IsPartyEditChild) {
        UIScene::OnSetActiveModelRenderers(isActive);
        return;
    }
    // The stage's models stay off while a skill tab shows.
    if (isActive && m_ActiveMenuType == Tab::Parameter)
        UIScene::OnSetActiveModelRenderers(true);
}

bool PartyUnitDetailScene::OnNext() {
    ChangeUnit(m_SelectedUnitNo + 1);
    return true;
}

bool PartyUnitDetailScene::OnPrev() {
    ChangeUnit(m_SelectedUnitNo - 1);
    return true;
}

// Returns true even when no viewer opens because there is no unit or the scene is not active.
bool PartyUnitDetailScene::OnZoom() {
    const Ptr<UserPartyUnitModel> unit = ShownUnit();
    if (!unit || !IsActive())
        return true;
    // The stage's models would stand in the viewer's camera: they hide until the viewer closes.
    if (const Ptr<Parameter> param = Param(); param && param->backgroundUI)
        param->backgroundUI->SetRendererActive(false);
    PushIfActive<FullModelViewerSceneUnit>(Value(unit));
    return true;
}

// Brings back the models hidden by OnZoom, but by tab, so that they stay hidden if another tab is
// open.
void PartyUnitDetailScene::ResumeImpl() {
    UIScene::ResumeImpl();
    if (const Ptr<Parameter> param = Param(); param && param->backgroundUI)
        param->backgroundUI->SetRendererActive(m_ActiveMenuType == Tab::Parameter);
}

// The slot is still the same and only a nickname in it has changed, so no new value is passed.
bool PartyUnitDetailScene::OnUpdateNickName() {
    m_UnitProvider->Update();
    return false;
}

// Fills the pages into the parameter object that came with the event, using the shown unit. The
// type is checked before the cast, and an inactive scene leaves the parameter alone.
bool PartyUnitDetailScene::OnDetailPopOptionMonster(const Value& value) {
    if (IsActive() && value.Is<Ptr<DetailPopParameterOptionMonster>>())
        UnitDetailPages::FillOptionMonsterPages(*value.As<Ptr<DetailPopParameterOptionMonster>>(), ShownUnit());
    return false;
}

// Works like the option monster handler, for the accessory's parameter type.
bool PartyUnitDetailScene::OnDetailPopAccessory(const Value& value) {
    if (IsActive() && value.Is<Ptr<DetailPopParameterAccessory>>())
        UnitDetailPages::FillAccessoryPages(*value.As<Ptr<DetailPopParameterAccessory>>(), ShownUnit());
    return false;
}

bool PartyUnitDetailScene::OnClose() {
    Escape();
    return true;
}

// While the scene is not active the request is answered with true and nothing closes.
bool PartyUnitDetailScene::Escape() {
    if (!IsActive())
        return true;
    Complete();
    // Only party editing is told to come back, and only after Complete has been called; a screen
    // with its own stage sends no event.
    if (m_IsPartyEditChild) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(PartyEditScene::Event::ComeBack, Value(Action<>()));
    }
    return true;
}

} // namespace Velk
