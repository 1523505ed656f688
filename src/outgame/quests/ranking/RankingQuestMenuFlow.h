#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class AppGameScene;
class Model;

/// What the ranking top and the past schedules do alike as they open, once they are up, and as they close. A screen
/// keeps one, and goes on with its steps whenever TakeResume says so as it resumes.
class RankingQuestMenuFlow {
public:
    /// Puts on the menus' music over the home field's when the screen is opened from the field, and the UI scene's
    /// sound unless it is on already.
    void EnterSound(bool fromHomeScene);
    /// Gives the field its music back, leaving the menus' music, unless a quest was entered; and leaves the UI scene's
    /// sound if it put it on.
    void LeaveSound(bool departed, bool fromHomeScene);

    /// Blurs the home under the screen, seen through the UI camera.
    static void CaptureBlur();
    /// Fades the screen in, then calls `then`, when it is to be faded in and is faded out; false, doing nothing,
    /// otherwise.
    static bool FadeIn(bool forceFadeIn, const Action<>& then);

    /// Pushes the ranking quests' tutorial over the screen once, when the player has it still to see; false without.
    bool ShowTutorial(AppGameScene& scene);
    /// Pushes the last schedule's result popup, with an answer of the current schedule's kind.
    void ShowResult(AppGameScene& scene, Ptr<Model> scheduleResponse);
    /// Shows the server's notices one at a time, each step as the screen resumes, and once all have been shown tells
    /// the server that they are read.
    void ShowNotices(AppGameScene& scene, const std::vector<Ptr<DialogModel>>& dialogs);

    /// Whether the last step asked the screen to go on with the next; asks no more once told.
    bool TakeResume() { return std::exchange(m_RequestResumeStable, false); }

private:
    size_t m_AlertDialogIndex = 0;
    bool m_RequestResumeStable = false;
    bool m_SoundSceneChanged = false;
};

} // namespace Velk
