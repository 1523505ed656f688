/*
 * Runs the part of a detail popup that does not depend on the kind of thing shown. StartImpl
 * prepares the header, the first index and the background, then lets the derived scene load and
 * fill its right side. Layout events reach the small bool handlers, which hand over to virtual
 * hooks or to paging. Paging changes only m_CurrentIndex and calls UpdateContents, so a derived
 * scene has to read its data through that index anew on each call.
 */
#include "outgame/units/details/PartyDetailPopupSceneBase.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "outgame/lists/icons/ElementValueViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {
namespace {

constexpr const char* BG_LAYOUT = "New/OutGameCommon/UIBG_03_Element";
constexpr const char* LEFT_LAYOUT = "New/Upgrade/UIItemDetailLeftWindow";
constexpr int HEADER_PRIORITY = 100;
constexpr int BG_PRIORITY = -1;

bool IsUITutorialRunning() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return tutorial && tutorial->IsUITutorialRunning();
}

void DestroyModelRenderers(const Ptr<UIInstance>& ui) {
    // A side that was not loaded is null here, as m_LeftUI is when LoadLeftUI was not called.
    if (!ui || !ui->Instance())
        return;
    // The renderer's whole scene object goes, not just the component, and renderers under inactive
    // objects count too.
    for (const Handle<UIModelRenderer>& renderer :
         ui->Instance()->GetComponentsInChildren<UIModelRenderer>(Inactive::Include))
        Destroy(renderer->GetSceneObject());
}

} // namespace

VELK_REGISTER(PartyDetailPopupSceneBase<>) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("HOME", Home);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::ChangeNickname, ChangeNickname);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Zoom, Zoom);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::GenerationDiagram, GenerationDiagram);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::ToggleFavorite, ToggleFavorite);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Next, OnNext);
    VELK_SCENE_EVENT(PartyDetailPopupSceneEvent::Prev, OnPrev);
}

bool PartyDetailPopupSceneBase<>::IsActiveHome() const {
    const DetailPopParameterBase* param = ParamBase();
    return !IsUITutorialRunning() && param && param->isExistHome;
}

bool PartyDetailPopupSceneBase<>::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return type == UIOutGameHeaderViewModel::FrameType::Title;
}

void PartyDetailPopupSceneBase<>::Next() {
    const int count = InfoCount();
    // Wraps to the start: with 3 things, index 2 gives 3 > 2 and so 0. An empty list ends at 0 as
    // well, because 1 > -1.
    m_CurrentIndex = m_CurrentIndex + 1 > count - 1 ? 0 : m_CurrentIndex + 1;
    UpdateContents();
}

void PartyDetailPopupSceneBase<>::Prev() {
    const int count = InfoCount();
    // Wraps to the end: with 3 things, index 0 gives -1 < 0 and so 2. The max keeps an empty list
    // at 0 instead of -1.
    m_CurrentIndex = m_CurrentIndex - 1 < 0 ? std::max(count - 1, 0) : m_CurrentIndex - 1;
    UpdateContents();
}

void PartyDetailPopupSceneBase<>::LoadLeftUI() {
    m_LeftUI = UI()->Load(LEFT_LAYOUT, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
}

void PartyDetailPopupSceneBase<>::StartImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    // Comes before UpdateBG, because Element() in the derived scenes reads the thing at this
    // index.
    m_CurrentIndex = InitialIndex();
    m_BGViewModel = Manage(Make<ElementValueViewModel>());
    UpdateBG();
    UI()->Load(BG_LAYOUT, /*isABLoad=*/false, BG_PRIORITY)->SetViewModel(m_BGViewModel);
    // SetupRightUI puts its view model on m_RightUI, so the layout has to be loaded first.
    LoadRightUI();
    SetupRightUI();
}

void PartyDetailPopupSceneBase<>::ResumeImpl() {
    if (!IsExistTargetInfo()) {
        Complete();
        return;
    }
    UpdateGenericStatus();
    SetupUI();
}

void PartyDetailPopupSceneBase<>::OnStartDestroyScene() {
    UIScene<>::OnStartDestroyScene();
    DestroyModelRenderers(m_RightUI);
    DestroyModelRenderers(m_LeftUI);
    DestroyModelRenderers(m_LeftCoverUI);
}

void PartyDetailPopupSceneBase<>::SetupPaging(DetailStatusViewModelBase& viewModel) const {
    viewModel.SetActivePaging(InfoCount() > 1);
}

void PartyDetailPopupSceneBase<>::UpdateBG() {
    m_BGViewModel->Setup(Element(), 0);
}

void PartyDetailPopupSceneBase<>::CompleteWithLastSelected(const Value& event, const Value& shown) {
    if (InfoCount() >= 2)
        Complete(event, shown);
    else
        Complete();
}

bool PartyDetailPopupSceneBase<>::ClickBack() {
    Escape();
    return true;
}

bool PartyDetailPopupSceneBase<>::Home() {
    Complete("HOME");
    return true;
}

bool PartyDetailPopupSceneBase<>::ChangeNickname() {
    OnClickChangeNickname();
    return true;
}

bool PartyDetailPopupSceneBase<>::Zoom() {
    OnZoom();
    return true;
}

bool PartyDetailPopupSceneBase<>::GenerationDiagram() {
    OnClickGenerationDiagram();
    return true;
}

bool PartyDetailPopupSceneBase<>::ToggleFavorite() {
    if (m_IsUpdateFavoriteNow)
        return true;
    // Set before the hook runs, because the hook may call its action at once. Set afterwards, the
    // flag would stay true and block later taps.
    m_IsUpdateFavoriteNow = true;
    // Released whatever the request's end, so that a refused or unsent toggle does not end the popup's favourites.
    OnToggleFavorite({this, [this] { m_IsUpdateFavoriteNow = false; }});
    return true;
}

bool PartyDetailPopupSceneBase<>::OnNext() {
    Next();
    return true;
}

bool PartyDetailPopupSceneBase<>::OnPrev() {
    Prev();
    return true;
}

} // namespace Velk
