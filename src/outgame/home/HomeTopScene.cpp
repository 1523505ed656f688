#include "outgame/home/HomeTopScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "outgame/home/HomeController.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"

namespace Velk {
namespace {

constexpr const char* MENU_LAYOUT = "New/Farm/Top/UIHomeTop";
constexpr int MENU_PRIORITY = 0;
constexpr int HEADER_PRIORITY = 100;

Ptr<UserCurrentQuestModel> CurrentQuest() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    return me ? me->CurrentQuest() : nullptr;
}

} // namespace

VELK_REGISTER(HomeTopSceneParam) {}
VELK_REGISTER(HomeTopMenuViewModel) {}

VELK_REGISTER(HomeTopScene) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Quest, OpenQuest);
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDepartureQuest);
    VELK_SCENE_EVENT(HomeTopScene::Event::CloseScene, CloseScene);
    VELK_SCENE_EVENT("ClickRankMax", OnClickRankButton);
}

bool HomeTopScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using enum UIOutGameHeaderViewModel::FrameType;
    return type == Rankup || type == Money;
}

Routine HomeTopScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> menu = UI()->Load(MENU_LAYOUT, false, MENU_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([menu] { return menu->IsLoaded(); });
    const auto menus = Manage(Make<HomeTopMenuViewModel>());
    menus->onClick = {this, [](int event) {
                          if (const auto scenes = AppGameSceneManager::I())
                              scenes->Dispatch(static_cast<Event>(event));
                      }};
    menu->SetViewModel(menus);
}

void HomeTopScene::OnCompleteCreateScene() {
    if (const Ptr<SceneParam> param = Param(); param && param->onStartScene)
        param->onStartScene();
}

void HomeTopScene::FinishImpl() {
    if (const Ptr<SceneParam> param = Param(); param && param->onComplete)
        param->onComplete();
}

bool HomeTopScene::IsIdleActive() const {
    const auto scenes = AppGameSceneManager::I();
    return scenes && scenes->IsActiveScene(*this) && !scenes->IsBusy();
}

bool HomeTopScene::OpenQuest() {
    if (!IsIdleActive())
        return true;
    if (GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::CharacterShop)) {
        // The quest top of the later game is not part of this client yet; its rank list stands in for it.
        VELK_LOG_WARNING(VelkLog::UI(), "The quest top is not there; the home opens the current rank's quests");
    }
    if (std::exchange(m_IsRankQuestListRequesting, true))
        return true;
    StartRoutine(OpenRankQuestList(true));
    return true;
}

bool HomeTopScene::OnClickRankButton() {
    if (IsIdleActive())
        StartRoutine(OpenRankQuestList(false));
    return true;
}

Routine HomeTopScene::OpenRankQuestList(bool isMarked) {
    const Ptr<UserCurrentQuestModel> current = CurrentQuest();
    const auto api = Make<RankQuestListApi>();
    const Ptr<QuestRankModel> rank = current ? current->CurrentDifficultyRankQuest() : nullptr;
    api->Param->QuestGroupId = rank ? rank->CurrentRankQuestGroupId : 0;
    const auto request = Request(api);
    co_await request;
    // The mark goes with the answer, whatever it was, so that a failed request leaves the button working.
    if (isMarked)
        m_IsRankQuestListRequesting = false;
    if (!request->Succeeded())
        co_return;
    const auto param = Make<RankQuestSelectScene::Parameter>();
    param->Response = request->GetValue();
    param->ListRank = rank ? rank->Rank : 0;
    param->SelectedQuest().QuestGroupId = api->Param->QuestGroupId;
    param->FromRankList = false;
    param->FromHome = true;
    Push<RankQuestSelectScene>(Value(param));
}

bool HomeTopScene::OnDepartureQuest() {
    if (MapManager::IsValid() && MapManager::I()->IsHome() && MapManager::I()->GetHomeController())
        m_DepartureLock = Manage(MapManager::I()->GetHomeController()->DeparturePerformanceLock());
    Complete();
    return true;
}

bool HomeTopScene::CloseScene() {
    Complete();
    return true;
}

} // namespace Velk
