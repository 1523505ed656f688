#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/quests/RankingQuestRecords.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/endpoints/UserApis.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/ranking/RankingQuestHistoryViewModel.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/tutorial/TutorialController.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
constexpr float FADE_IN_SECONDS = 0.5f;

void CaptureBlur() {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I(); scenes && UIManager::IsValid())
        scenes->Dispatch(Value(HomeTopScene::Event::CaptureBlur), Value(UIManager::I()->GetCamera()));
}

/// The history's answer read as a schedule's, as the result popup takes it: the history names no icon.
Ptr<RankingQuestCurrentOriginalScheduleResponse> AsSchedule(const RankingQuestHistoryListResponse& history) {
    const auto schedule = Make<RankingQuestCurrentOriginalScheduleResponse>();
    schedule->PreviousRankingQuestResult = history.PreviousRankingQuestResult;
    schedule->UserGeneralItemDataSet = history.UserGeneralItemDataSet;
    schedule->Dialogs = history.Dialogs;
    schedule->PreviousRankingQuestIconId = 0;
    schedule->PreviousRankingQuestIconType = static_cast<RankingQuestIconType>(0);
    return schedule;
}

} // namespace

VELK_REGISTER(RankingQuestHistorySceneParameter) {
    VELK_FIELDS(ForceFadeIn, FromHome, FromHomeScene);
}
VELK_REGISTER(RankingQuestHistoryScene) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnDeparture);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(RankingQuestRankResultSceneParameter) {}
VELK_REGISTER(RankingQuestRankResultScene) {}

// The past schedules.

std::string RankingQuestHistoryScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::PastPvE);
}

bool RankingQuestHistoryScene::IsActiveHome() const {
    return !(Param() && Param()->FromHome);
}

Routine RankingQuestHistoryScene::OnCreateSceneImpl() {
    const auto request = Request(Make<RankingQuestHistoryListApi>());
    request->ObserveSuccess(Action<Ptr<RankingQuestHistoryListResponse>>(
        this, [this](const Ptr<RankingQuestHistoryListResponse>& response) { m_Response = response; }));
    request->Observe(Action<Error>(this, [this](const Error&) { m_RequestEnded = true; }));
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([this, layout] { return layout->IsLoaded() && m_RequestEnded; });

    m_ViewModel = Make<RankingQuestGroupListViewModel>();
    // A failed request has had the common handling: the list stays empty.
    if (m_Response)
        m_ViewModel->Setup(m_Response->RankingQuestHistories);
    m_ViewModel->OnClickBanner.Add(
        this, [this](const Ptr<RankingQuestGroupListFrameViewModel>& banner) { OnClickBanner(banner); });
    layout->SetViewModel(m_ViewModel);

    const Ptr<Parameter> param = Param();
    if (param && param->FromHomeScene) {
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::UXScene, 0);
        SoundManager::PushMusic(RankingQuestTopScene::MENU_MUSIC_ID);
    }
    if (SoundManager::IsValid() && SoundManager::I()->CurrentSnapshot() != SoundDef::SCENE_TYPE::UIScene) {
        SoundManager::PushSceneType(SoundDef::SCENE_TYPE::UIScene);
        m_SoundSceneChanged = true;
    }
}

void RankingQuestHistoryScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<Parameter> param = Param();
    if (param && param->ForceFadeIn && UIManager::IsValid() && UIManager::I()->Fade() &&
        UIManager::I()->Fade()->IsFadeOut()) {
        UIManager::I()->Fade()->In({this, [this] { Stable(); }}, FADE_IN_SECONDS);
        return;
    }
    Stable();
}

void RankingQuestHistoryScene::Stable() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial && tutorial->CanStartTutorial() && tutorial->HasTutorial(TutorialType::RankingQuest)) {
        tutorial->EndTutorial(TutorialType::RankingQuest, {});
        const auto dialog = Make<InGameTutorialDialogSceneParam>();
        dialog->assetName = RankingQuestTopScene::TUTORIAL_DIALOG;
        dialog->onFinish = {this, [this] { m_RequestResumeStable = true; }};
        Push<InGameTutorialDialogScene>(Value(dialog));
        return;
    }
    if (!m_Response)
        return;
    if (m_Response->PreviousRankingQuestResult) {
        const auto result = Make<RankingQuestRankResultScene::Parameter>();
        result->Response = AsSchedule(*m_Response);
        result->OnComplete = {this, [this] { m_RequestResumeStable = true; }};
        m_Response->PreviousRankingQuestResult = nullptr;
        Push<RankingQuestRankResultScene>(Value(result));
        return;
    }
    const auto& dialogs = m_Response->Dialogs;
    if (dialogs.empty())
        return;
    if (m_AlertDialogIndex < dialogs.size()) {
        m_RequestResumeStable = true;
        CommonDialogParam::Ok(dialogs.at(m_AlertDialogIndex++), TextHolder::ButtonTxt(TextIdButton::OK3))->Show();
        return;
    }
    const auto read = Make<UserReadDialogApi>();
    for (const Ptr<DialogModel>& dialog : dialogs)
        read->Param->UserDialogIds.push_back(dialog->UserDialogId);
    m_AlertDialogIndex = 0;
    Request(read);
}

Routine RankingQuestHistoryScene::OnResumeScene() {
    co_await UIScene::OnResumeScene();
    if (std::exchange(m_RequestResumeStable, false))
        Stable();
}

void RankingQuestHistoryScene::OnClickBanner(const Ptr<RankingQuestGroupListFrameViewModel>& banner) {
    if (!banner || !banner->Model || !IsActive())
        return;
    const auto top = Make<RankingQuestTopScene::Parameter>();
    top->HistoryRankingQuestScheduleId = banner->Model->RankingQuestScheduleId;
    Push<RankingQuestTopScene>(Value(top));
}

void RankingQuestHistoryScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    const Ptr<Parameter> param = Param();
    if (!m_Departure && param && param->FromHomeScene)
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::Explore);
    if (m_SoundSceneChanged && SoundManager::IsValid() &&
        SoundManager::I()->CurrentSnapshot() == SoundDef::SCENE_TYPE::UIScene)
        SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::UIScene);
}

void RankingQuestHistoryScene::FinishImpl() {
    if (const Ptr<Parameter> param = Param())
        param->OnFinish.Invoke();
}

bool RankingQuestHistoryScene::OnDeparture() {
    m_Departure = true;
    return false;
}

bool RankingQuestHistoryScene::ClickHome() {
    if (!(Param() && Param()->FromHome))
        return false;
    Complete();
    return true;
}

bool RankingQuestHistoryScene::ClickBack() {
    Complete();
    return true;
}

// The last schedule's result.

Routine RankingQuestRankResultScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    CaptureBlur();
    m_ViewModel = Make<RankingQuestRankResultViewModel>();
    const Ptr<Parameter> param = Param();
    if (const auto schedule = param ? param->Response.As<RankingQuestCurrentOriginalScheduleResponse>() : nullptr)
        m_ViewModel->Setup(schedule->PreviousRankingQuestResult, schedule->PreviousRankingQuestIconId,
                           schedule->PreviousRankingQuestIconType);
    m_ViewModel->OnTapScreen.Add(this, [this] { Complete(); });
    layout->SetViewModel(m_ViewModel);
}

void RankingQuestRankResultScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
