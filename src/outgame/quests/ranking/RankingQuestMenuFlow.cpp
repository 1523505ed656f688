/*
 * Carries out the steps that the ranking screens share: entering and leaving their sound, fading
 * in, and showing the tutorial, the last result and the notices. A step that covers the screen
 * sets m_RequestResumeStable, at once or when its popup finishes; the screen collects it with
 * TakeResume and runs the next step. EnterSound and LeaveSound form a pair on the same flow
 * object, as the second undoes only what the first recorded.
 */
#include "outgame/quests/ranking/RankingQuestMenuFlow.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/MenuRecords.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/endpoints/UserApis.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "outgame/tutorial/TutorialController.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr float FADE_IN_SECONDS = 0.5f;

} // namespace

void RankingQuestMenuFlow::EnterSound(bool fromHomeScene) {
    if (fromHomeScene) {
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::UXScene, 0);
        SoundManager::PushMusic(RankingQuestTopScene::MENU_MUSIC_ID);
    }
    // The scene type is pushed only if it is not already current, and the flag records that this
    // flow did so.
    if (SoundManager::IsValid() && SoundManager::I()->CurrentSnapshot() != SoundDef::SCENE_TYPE::UIScene) {
        SoundManager::PushSceneType(SoundDef::SCENE_TYPE::UIScene);
        m_SoundSceneChanged = true;
    }
}

void RankingQuestMenuFlow::LeaveSound(bool departed, bool fromHomeScene) {
    // Undoes the music of EnterSound, so `fromHomeScene` must be the value given there. After a
    // departure the music is left alone.
    if (!departed && fromHomeScene) {
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::Explore);
        SoundManager::ExitMusic();
    }
    // This part runs after a departure too. The snapshot is checked again because the sound scene
    // may have changed since it was pushed, and only this flow's own entry is to be taken off.
    if (m_SoundSceneChanged && SoundManager::IsValid() &&
        SoundManager::I()->CurrentSnapshot() == SoundDef::SCENE_TYPE::UIScene)
        SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::UIScene);
}

void RankingQuestMenuFlow::CaptureBlur() {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I(); scenes && UIManager::IsValid())
        scenes->Dispatch(Value(HomeTopScene::Event::CaptureBlur), Value(UIManager::I()->GetCamera()));
}

// On true, `then` is left to the fade. On false it is never called, and the caller has to go on by
// itself.
bool RankingQuestMenuFlow::FadeIn(bool forceFadeIn, const Action<>& then) {
    if (!forceFadeIn || !UIManager::IsValid() || !UIManager::I()->Fade() || !UIManager::I()->Fade()->IsFadeOut())
        return false;
    UIManager::I()->Fade()->In(then, FADE_IN_SECONDS);
    return true;
}

bool RankingQuestMenuFlow::ShowTutorial(AppGameScene& scene) {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (!tutorial || !tutorial->CanStartTutorial() || !tutorial->HasTutorial(TutorialType::RankingQuest))
        return false;
    // The tutorial is ended before its dialog is pushed, not when the player closes it.
    tutorial->EndTutorial(TutorialType::RankingQuest, {});
    const auto dialog = Make<InGameTutorialDialogSceneParam>();
    dialog->assetName = RankingQuestTopScene::TUTORIAL_DIALOG;
    // Runs when the dialog finishes, so that the screen takes its next step as it resumes.
    dialog->onFinish = {&scene, [this] { m_RequestResumeStable = true; }};
    scene.Push<InGameTutorialDialogScene>(Value(dialog));
    return true;
}

void RankingQuestMenuFlow::ShowResult(AppGameScene& scene, Ptr<Model> scheduleResponse) {
    const auto result = Make<RankingQuestRankResultScene::Parameter>();
    // The response travels as a plain Model; the popup casts it back to the current schedule's
    // response and shows no result if it is of another kind.
    result->Response = std::move(scheduleResponse);
    result->OnComplete = {&scene, [this] { m_RequestResumeStable = true; }};
    scene.Push<RankingQuestRankResultScene>(Value(result));
}

// Must be given the same list on each call, since the position in it is kept between calls. With
// two notices, the first call shows index 0, the second index 1, and the third sends both ids in
// one request.
void RankingQuestMenuFlow::ShowNotices(AppGameScene& scene, const std::vector<Ptr<DialogModel>>& dialogs) {
    if (dialogs.empty())
        return;
    if (m_AlertDialogIndex < dialogs.size()) {
        // Asks for the resume that brings the next notice, or the read request after the last one.
        m_RequestResumeStable = true;
        CommonDialogParam::Ok(dialogs.at(m_AlertDialogIndex++), TextHolder::ButtonTxt(TextIdButton::OK3))->Show();
        return;
    }
    const auto read = Make<UserReadDialogApi>();
    for (const Ptr<DialogModel>& dialog : dialogs)
        read->Param->UserDialogIds.push_back(dialog->UserDialogId);
    // Starts over for a later list. No resume is requested here, which ends the chain of steps.
    m_AlertDialogIndex = 0;
    scene.Request(read);
}

} // namespace Velk
