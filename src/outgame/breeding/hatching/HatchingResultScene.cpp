/*
 * Shows the monsters of one hatching and leads from there to their details, renaming and sale. The
 * scene builds a HatchingResult from its parameter, hands it to the view model for the rows, and
 * passes the same object to the sell scene, so a sale there shortens this list as well. Detail and
 * rename requests go out as InGameScene events. The return button, the home event and the sell
 * scene's ExitResult all end in Complete, and the caller's OnComplete runs when the scene has been
 * destroyed.
 */
#include "outgame/breeding/hatching/HatchingResultScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/hatching/HatchingResult.h"
#include "outgame/breeding/hatching/HatchingResultSellScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {

VELK_REGISTER(HatchingResultSceneParam) {}
VELK_REGISTER(HatchingResultScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnUpdateNickName);
    VELK_SCENE_EVENT(HatchingResultSellScene::SceneEvent::ExitResult, OnExitResult);
    VELK_SCENE_EVENT("ClickHome", OnExitResult);
}

namespace {

constexpr int BLUR_PRIORITY = -2;

// Drops the event when there is no scene manager.
void Dispatch(InGameScene::Event event, Value value) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

} // namespace

Routine HatchingResultScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const Ptr<SceneParam> param = Param();
    // A missing parameter gives an empty result, so m_Result is set for the handlers that use it
    // unchecked.
    m_Result = Make<HatchingResult>(param ? param->bornResultModels : std::vector<Ptr<MountMonsterBornResultModel>>());
    m_Result->OnClickChangeNickName.Add(this, &HatchingResultScene::OnClickChangeNickName);
    m_Result->OnClickDetail.Add(this, &HatchingResultScene::OnClickDetail);
    m_ViewModel = Manage(Make<HatchingResultViewModel>());
    m_ViewModel->Setup(m_Result);
    m_ViewModel->OnClickSell = {this, &HatchingResultScene::OnClickSell};
    m_ViewModel->OnClickReturnHome = {this, [this] { Complete(); }};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // The lambda holds its own pointer to the layout, which stays alive while the wait polls it.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Favourites may have changed while another scene was on top, so the thumbnails and the sell
// button are brought up to date on the way back.
void HatchingResultScene::ResumeImpl() {
    m_ViewModel->UpdateFavorite();
}

void HatchingResultScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (const Ptr<SceneParam> param = Param())
        param->OnComplete.Invoke();
}

// Completes a detail request on its way: the parameter object is shared with the sender, so
// filling its page list and start index here lets the detail page through the whole hatching.
// OnClickDetail itself sets just the one monster.
bool HatchingResultScene::OnDetailMonster(const Value& param) {
    m_IsHideUIOnPause = true;
    const auto detail = param.AsOr<Ptr<DetailPopParameterMountMonster>>(nullptr);
    if (!IsActive() || !detail)
        return false;
    const Ptr<MountMonsterInfo> shown = detail->Info();
    // Compared by id, so the request may carry a different info object for the same monster.
    const std::string shownId =
        shown && shown->UserMountMonster ? std::string(shown->UserMountMonster->UserMountMonsterId) : std::string();
    std::vector<Ptr<MountMonsterInfo>> pages;
    std::optional<int32_t> initial;
    for (const HatchingResult::Entry& entry : m_Result->MountMonsterSelectList) {
        const Ptr<UserMountMonsterModel>& monster = entry->Info()->UserMountMonster;
        // Must come before the push, while the size still equals this entry's index: for the
        // second of three monsters it is 1. The first match is kept, and without a match the pages
        // open at 0.
        if (!initial && monster && std::string_view(monster->UserMountMonsterId) == shownId)
            initial = static_cast<int32_t>(pages.size());
        pages.push_back(entry->Info());
    }
    detail->infoList = std::move(pages);
    detail->initialIndex = initial.value_or(0);
    return false;
}

bool HatchingResultScene::OnUpdateNickName() {
    m_Result->UpdateMountMonsterName();
    return false;
}

bool HatchingResultScene::OnExitResult() {
    Complete();
    return true;
}

void HatchingResultScene::OnClickChangeNickName(const Ptr<UserMountMonsterModel>& monster) {
    // HideUIOnPause returns this flag, so it is set before the request goes out: renaming keeps
    // this layout visible, while the detail and the sell screen hide it.
    m_IsHideUIOnPause = false;
    const auto rename = Make<InGameScene::ChangeMountMonsterNameParam>();
    rename->userMountMonster = monster;
    // Bound to the model, whose event reaches the rows of both screens.
    rename->onChangeName = {m_Result, &HatchingResult::UpdateMountMonsterName};
    Dispatch(InGameScene::Event::ChangeMountMonsterName, Value(rename));
}

void HatchingResultScene::OnClickDetail(const Ptr<MountMonsterInfo>& info) {
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(info);
    Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
}

void HatchingResultScene::OnClickSell() {
    m_IsHideUIOnPause = true;
    Push<HatchingResultSellScene>(Value(m_Result));
}

} // namespace Velk
