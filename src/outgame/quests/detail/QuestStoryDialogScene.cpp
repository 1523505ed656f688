/*
 * Offers a quest's prologue and epilogue for playback and restores the screen below when the
 * episode completes. Open gathers the asset names and binds the after-episode callback to the
 * QuestStoryReturn, not to the dialog. The buttons lead to Play, which marks an episode as running
 * and starts it. AfterEpisode subscribes to the completion event, and OnCompleteEpisode then puts
 * back camera, fade and list. EndPlay undoes the dialog's own playback state, on resume as well as
 * on finish.
 */
#include "outgame/quests/detail/QuestStoryDialogScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/quests/QuestModel.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeParameter.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "outgame/home/field/HomeController.h"

namespace Velk {

VELK_REGISTER(QuestStoryReturn) {}
VELK_REGISTER(QuestStorySelectViewModel) {}
VELK_REGISTER(QuestStoryDialogParameter) {
    VELK_FIELDS(Prologue, Epilogue);
}
VELK_REGISTER(QuestStoryDialogScene) {
    // The view model's actions are bound to the same three handlers in OnCreateSceneImpl, so a
    // scene event and a button click act alike.
    VELK_SCENE_EVENT(QuestStoryDialogScene::Event::Prologue, OnClickPrologue);
    VELK_SCENE_EVENT(QuestStoryDialogScene::Event::Epilogue, OnClickEpilogue);
    VELK_SCENE_EVENT(QuestStoryDialogScene::Event::Close, OnClickClose);
}

void QuestStorySelectViewModel::Setup(bool hasPrologue, bool hasEpilogue) {
    m_HasPrologue.Set(hasPrologue);
    m_HasEpilogue.Set(hasEpilogue);
}

// The pair is prologue, then epilogue, and a missing one stays empty: a quest with only the
// epilogue "E" gives {"", "E"}. If several episodes share a type, the last one wins.
std::pair<std::string, std::string> QuestStoryDialogScene::StoryOf(const QuestModel& quest) {
    std::pair<std::string, std::string> story;
    for (const Ptr<QuestEpisodeModel>& episode : quest.Episodes) {
        if (!episode)
            continue;
        if (episode->Type == QuestEpisodeType::Prologue)
            story.first = episode->AssetName;
        else if (episode->Type == QuestEpisodeType::Epilogue)
            story.second = episode->AssetName;
    }
    return story;
}

Routine QuestStoryReturn::AfterEpisode(Ptr<EpisodeAfterParam> param) {
    if (!param || !EpisodeManager::IsValid())
        co_return;
    param->Episode.ImmediateKeepFade = true;
    // Remembered so that OnCompleteEpisode can tell this episode from others reported through the
    // same event.
    m_AssetName = param->AssetName;
    EpisodeManager::I()->onCompleteEpisode.Add(this, &QuestStoryReturn::OnCompleteEpisode);
}

void QuestStoryReturn::OnCompleteEpisode(const std::string& assetName) {
    // Another episode's completion leaves the subscription in place. The matching one removes it,
    // so a later completion does not restore the screen again.
    if (assetName != m_AssetName)
        return;
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &QuestStoryReturn::OnCompleteEpisode);
    // The camera goes back before the fade-in starts, so the picture that appears is already seen
    // from the right place.
    if (MapManager::IsValid())
        if (const Handle<HomeController> home = MapManager::I()->GetHomeController())
            home->ResetCurrentCameraImmediately();
    if (UIManager::IsValid() && UIManager::I()->Fade()) {
        UIManager::I()->Fade()->SetIsFadeOutKeep(false);
        UIManager::I()->Fade()->In({}, QuestStoryDialogScene::FADE_IN_TIME);
    }
    if (m_List)
        m_List->UI()->SetVisibility(true);
}

void QuestStoryDialogScene::Open(AppGameScene& list, const QuestModel& quest, const Ptr<QuestStoryReturn>& back) {
    // A quest that is cleared by reading an episode gets no story dialog.
    if (quest.ClearAction == QuestClearAction::ReadEpisode)
        return;
    const auto [prologue, epilogue] = StoryOf(quest);
    const auto param = Make<Parameter>();
    param->Prologue = prologue;
    param->Epilogue = epilogue;
    param->OnEpisodeAfterParam = {back, &QuestStoryReturn::AfterEpisode};
    list.Push<QuestStoryDialogScene>(Value(param));
}

Routine QuestStoryDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<Parameter> param = Param();
    const auto viewModel = Manage(Make<QuestStorySelectViewModel>());
    // An empty asset name means there is no such story, and a missing parameter counts as having
    // neither.
    viewModel->Setup(param && !param->Prologue.empty(), param && !param->Epilogue.empty());
    viewModel->OnClickPrologue = {this, [this] { OnClickPrologue(); }};
    viewModel->OnClickEpilogue = {this, [this] { OnClickEpilogue(); }};
    viewModel->OnClickClose = {this, [this] { OnClickClose(); }};
    layout->SetViewModel(viewModel);
}

void QuestStoryDialogScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // May find none, in which case Play and EndPlay leave the pad guide alone.
    m_PadInputController = UIPadInputController::Find();
}

// With an empty name or no EpisodeManager this returns before any state changes, so the pad guide
// and Escape work as before.
void QuestStoryDialogScene::Play(const std::string& assetName) {
    if (assetName.empty() || !EpisodeManager::IsValid())
        return;
    // The flag stays set until EndPlay, so a second Play before then does not put up the empty
    // guide twice.
    if (!m_IsEmptyGamePadGuide && m_PadInputController) {
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->SetEmptyGamePadGuide(this);
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
        m_IsEmptyGamePadGuide = true;
    }
    // Set before the routine starts, so Escape is already held back while the episode loads.
    m_IsPlayEpisode = true;
    const auto episode = Make<EpisodeParameter>(assetName, false);
    episode->SetTransition(EpisodeTransitionType::Fade);
    episode->OnCompleteLoad({this, [] {
                                 if (const auto scenes = AppGameSceneManager::I())
                                     scenes->Dispatch(QuestStoryDialogScene::Event::StartEpisode);
                             }});
    if (const Ptr<Parameter> param = Param())
        episode->OnAfterEpisode(param->OnEpisodeAfterParam);
    // The list below puts its own camera back.
    episode->ResumeCameraFunc(nullptr);
    StartRoutine(EpisodeManager::I()->Play(episode));
}

void QuestStoryDialogScene::EndPlay() {
    // Reading the flag also clears it, so the guide is removed once for each time Play set it.
    // That lets both OnStartResumeScene and FinishImpl call this, even when nothing was played.
    if (std::exchange(m_IsEmptyGamePadGuide, false) && m_PadInputController) {
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->RemoveGamePadEditGuide(this);
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
    }
    m_IsPlayEpisode = false;
}

void QuestStoryDialogScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    EndPlay();
}

void QuestStoryDialogScene::FinishImpl() {
    EndPlay();
}

bool QuestStoryDialogScene::Escape() {
    // While an episode plays, this returns true without reaching the base Escape, so the dialog is
    // not closed underneath it.
    return m_IsPlayEpisode || UIScene::Escape();
}

bool QuestStoryDialogScene::OnClickPrologue() {
    if (const Ptr<Parameter> param = Param())
        Play(param->Prologue);
    return false;
}

bool QuestStoryDialogScene::OnClickEpilogue() {
    if (const Ptr<Parameter> param = Param())
        Play(param->Epilogue);
    return false;
}

bool QuestStoryDialogScene::OnClickClose() {
    Complete();
    return false;
}

} // namespace Velk
