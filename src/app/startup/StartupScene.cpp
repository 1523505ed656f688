/*
 * Downloads and preloads the common assets, then chooses the map where play resumes and dispatches
 * it to the in-game scene. An authenticated player goes on through the completion callback, while
 * others are sent to the title, whose finish callback rejoins the same path. During the prologue,
 * its controller's background download comes before that last step. The last step runs in a fixed
 * order: token check, offer to retire from a quest that failed to load, loading display, login
 * check, map choice. Routines and callbacks pass results through small shared objects, since
 * either may outlast the other.
 */
#include "app/startup/StartupScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/title/TitleScene.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "assets/predownload/PreDownloadList.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "framework/futures/Future.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/NetworkManager.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "presentation/effects/CommonPreDownloads.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectNameDefine.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int FIRST_CHAPTER = 1;

// IsValid is tested first so that the instance is not asked for when there is none; a missing
// manager counts as not authenticated.
bool IsNetworkAuthenticated() {
    return NetworkManager::IsValid() && NetworkManager::I()->IsAuthenticated();
}

bool IsPrologue() {
    return GameManager::IsValid() && GameManager::I()->IsPrologue();
}

/// Where the quest in progress goes on; its callback may come after the routine that asked.
struct QuestMap final : Object {
    Ptr<MapTransitionInfo> transition;
};

} // namespace

/// What the player chose, and whether it has been done.
struct StartupScene::Choice final : Object {
    bool isYes = false;
    // Ends the wait in OfferToRetire. The instance that NextSceneRoutine passes in uses only isYes
    // and leaves this false.
    bool isDone = false;
};

VELK_REGISTER(StartupSceneTitleSceneParam) {}
VELK_REGISTER(StartupScene) {
    VELK_SCENE_EVENT(StartupScene::Event::RequestNextScene, RequestNextScene);
}

Routine StartupScene::OnCreateSceneImpl() {
    OpenUI("UIDownload", false)->AttachTransition(nullptr);
    co_return;
}

void StartupScene::OnCompleteCreateScene() {
    StartRoutine(StartDownload({this, &StartupScene::NextScene}));
    Manage(InputManager::I()->InputLock());
}

// Returns without waiting for the routine to finish, so true means that the request was taken, not
// that the scene has changed.
bool StartupScene::RequestNextScene() {
    StartRoutine(NextSceneRoutine(true));
    return true;
}

Ptr<MapTransitionInfo> StartupScene::DungeonInAttributes() {
    const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute();
    if (attribute && attribute->MapType == MapType::Dungeon) {
        return Make<MapTransitionInfo>(attribute->DungeonId, false, 1, MapTransitionType::Tips);
    }
    return nullptr;
}

// Missing attributes count as a missing name, so a player whose model is absent is treated as
// nameless.
bool StartupScene::IsNeedUserNameInput() {
    const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute();
    return !attribute || attribute->Name.empty();
}

// The list goes out through the callback, once both parts have been added; a caller must not
// expect it earlier.
Routine StartupScene::CreatePrologueBackGroundDownloadList(Action<Ptr<AssetBatchDownloadList>> callback) {
    const auto list = Make<AssetBatchDownloadList>();
    co_await AssetBatchDownloadListExtensions::LoadAndAddPreDownloadList(
        list, AssetPath::PreDownload::NameData("tutorial", "prologue_2"));
    co_await AssetBatchDownloadListExtensions::Chapter(list, FIRST_CHAPTER);
    callback(list);
}

Routine StartupScene::StartDownload(Action<bool> comp) {
    Ptr<AssetBatchDownloadList> list = Make<AssetBatchDownloadList>();
    co_await AssetBatchDownloadListExtensions::CommonAsset(list);
    // The prologue's list is also added for a player who is not logged in, since OnTitleFinished
    // may find the prologue under way.
    if (!IsNetworkAuthenticated() || IsPrologue()) {
        co_await AssetBatchDownloadListExtensions::LoadAndAddPreDownloadList(
            list, AssetPath::PreDownload::NameData("tutorial", "prologue"));
    }
    co_await ResourceManager::I()->PreDownload(list, Priority::Normal, true, {}, {}, true);

    auto shaders = GraphicsManager::I()->LoadShaderBundle();
    auto commonGraphics = GraphicsManager::I()->LoadCommonBundle();
    const RoutineHandle effects = EffectManager::I()->LoadEffect(EffectNameDefine::UseCommonEffectNameList());
    SoundManager::I()->PreloadCommonSE();
    co_await WaitWhile([effects] { return effects.IsRunning(); });
    co_await WaitUntil([commonGraphics] { return commonGraphics->Completed(); });
    co_await WaitUntil([shaders] { return shaders->Completed(); });

    if (IsNetworkAuthenticated()) {
        if (IsPrologue()) {
            co_await GameManager::I()->GetPrologueController()->StartUpBackGroundPreDownLoad({});
        }
        // The coroutine's frame would keep these until it ended; they are let go before `comp`
        // starts the next step.
        list = nullptr;
        shaders = nullptr;
        commonGraphics = nullptr;
        comp(true);
        co_return;
    }
    // `comp` is not called on this path: OnTitleFinished starts the next step instead.
    Push<TitleScene>(Make<TitleSceneParam>(Action<>(this, &StartupScene::OnTitleFinished)));
}

void StartupScene::OnTitleFinished() {
    if (!IsPrologue()) {
        StartRoutine(NextSceneRoutine(true));
        return;
    }
    StartRoutine(ContinueAfterTitleInPrologue());
}

Routine StartupScene::ContinueAfterTitleInPrologue() {
    // The title leaves the screen black; the prologue's download confirmation must be seen.
    if (UIManager::IsValid() && UIManager::I()->Fade()) {
        co_await UIManager::I()->Fade()->InCoroutine();
    }
    // The next step hangs on the controller's callback, not on the end of this wait.
    co_await GameManager::I()->GetPrologueController()->StartUpBackGroundPreDownLoad(
        {this, [this] { StartRoutine(NextSceneRoutine(true)); }});
}

void StartupScene::NextScene(bool isNormalStart) {
    StartRoutine(NextSceneRoutine(isNormalStart));
}

Routine StartupScene::NextSceneRoutine(bool isNormalStart) {
    if (GameManager::I()->IsInvalidAuthToken()) {
        GameManager::AccountResetWithConfirm();
        co_return;
    }
    MountMonsterExpUpdater::I().SetServerTime(GameManager::I()->GetServerTime());
    // Read once, before the waits. Without a login it stays null, and the quest is neither offered
    // for retirement nor continued.
    const Ptr<UserCurrentQuestModel> currentQuest =
        GameManager::I()->IsAuthenticated() ? UserManager::I()->My()->CurrentQuest() : nullptr;
    // Asked before the loading display, which would cover the question.
    const auto retired = Make<Choice>();
    if (currentQuest && QuestManager::FailedToLoadLastTime(currentQuest->QuestId))
        co_await OfferToRetire(currentQuest->QuestId, retired);
    if (isNormalStart) {
        const auto shown = Make<Future<>>();
        UIManager::I()->ShowLoading([shown] { shown->Success(); });
        co_await shown;
    }
    // Tested after the loading display and before the map choice, which reads the player's data.
    if (!GameManager::I()->IsAuthenticated()) {
        GameManager::Reboot(false);
        co_return;
    }

    Ptr<MapTransitionInfo> transition;
    // The first case that fits wins. With quest 12 in progress and attributes that say dungeon,
    // the quest is continued and the dungeon is not looked at, even if the quest yields no map;
    // with quest id 0 the dungeon is chosen.
    if (retired->isYes) {
        // Given up, as after the pause menu's retire: home.
        transition = nullptr;
    } else if (currentQuest && currentQuest->QuestId != 0) {
        // A quest that cannot go on calls nobody back, and the player goes home.
        if (QuestManager::IsValid()) {
            const auto continued = Make<QuestMap>();
            co_await QuestManager::I()->ContinueQuest(
                currentQuest->QuestId,
                [continued](const Ptr<MapTransitionInfo>& info) { continued->transition = info; });
            transition = continued->transition;
        }
    } else {
        transition = DungeonInAttributes();
    }
    if (!transition) {
        transition = MapTransitionInfo::CreateHome(HomeSceneStartType::Normal);
    }
    Manager()->Dispatch(RootScene::EventGotoInGame, transition);
}

Routine StartupScene::OfferToRetire(int32_t questId, Ptr<Choice> retired) {
    // The quest would fail the same way again and bring the player back here: it is theirs to give up or to try.
    const auto chosen = Make<Choice>();
    CommonDialogParam::YesNo(
        TextHolder::HeadingTxt(TextIdHeading::LoadError), TextHolder::SystemTxt(TextIdSystem::QuestFailedToLoadRetire),
        TextHolder::ButtonTxt(TextIdButton::Retire), TextHolder::ErrorTxt(TextIdError::RetryButton))
        ->OnSubmit({this, [chosen] { chosen->isYes = chosen->isDone = true; }})
        ->OnCancel({this, [chosen] { chosen->isDone = true; }})
        ->Show();
    // Both buttons set isDone; a handler that left it out would keep the start-up waiting here.
    co_await WaitUntil([chosen] { return chosen->isDone; });
    // `retired` keeps its false here, so the caller goes on to continue the quest.
    if (!chosen->isYes || !QuestManager::IsValid())
        co_return;
    // What counts is the outcome, not the button: if the player agrees but the callback reports
    // false, isYes stays false and the caller still tries to continue the quest.
    co_await QuestManager::I()->RetireQuestThatFailedToLoad(questId,
                                                            [retired](bool isRetired) { retired->isYes = isRetired; });
}

} // namespace Velk
