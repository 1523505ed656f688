#pragma once

#include "data/RecordsFwd.h"
#include "engine/scene/Component.h"
#include "framework/core/Locker.h"
#include "ingame/popups/InGamePopupUIController.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
class Tween;
class TweenSequence;
} // namespace Engine

namespace Velk {

class IconLoader;
class SimpleAnimationController;
class UISimpleTextPopup;

/// Plays one in-game message at a time: the quest start (its title, the quest's name and time limit), or a talk
/// line that slides in with a speaker's face and name, stays, and slides out.
class UICutInMessage : public Component, public ILockerHandler {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float WAIT_TIME = 0.5f;
    static constexpr int32_t QUEST_START_JINGLE = 3000008;

    void PlayQuestMessage(const Ptr<QuestStageModel>& questStage, Action<> onComplete);
    void PlayTalkMessage(int32_t characterId, CutInFaceIconType faceIconType, const std::string& name,
                         const std::string& message, Action<> onComplete);
    /// Ends what plays; a talk line's completion still runs.
    void StopMessage();
    /// A hold on the pause lock, which freezes a talk line; none when the lock is held already.
    Ptr<LockHandle> TryLock();

    /// The upper-left layer's notices: behind, the widget turns transparent and its talk line freezes.
    void OnFront();
    void OnBehind();
    void Pause();
    void Resume();

    /// The time texts of a limit: minutes within the hour (whole hours are not shown), seconds with two digits.
    static std::pair<std::string, std::string> TimeLimitTexts(int32_t seconds);

private:
    VELK_REFLECT(UICutInMessage);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnLocked(Locker& locker) override;
    void OnUnlocked(Locker& locker) override;
    Locker& PauseLocker();
    void OnQuestPopupComplete(int32_t timeLimit, Action<> onComplete);

    Handle<SceneObject> m_QuestMessage;
    Handle<UISimpleTextPopup> m_QuestStartPopup;
    Handle<SceneObject> m_TitleQuestStart;
    Handle<SceneObject> m_TitleQuestSearch;
    Handle<SceneObject> m_QuestTimeLimit;
    Handle<Text> m_TimeLimitMinText;
    Handle<Text> m_TimeLimitSecText;
    Handle<SimpleAnimationController> m_QuestTimeLimitAnimationController;
    Handle<CanvasGroup> m_TalkCanvas;
    Handle<RectTransform> m_TalkFrame;
    Handle<RawImage> m_TalkIconFace;
    /// Loads the talking character's face; a new face cancels the one still on its way.
    Ptr<IconLoader> m_TalkIconLoader;
    Handle<Text> m_TalkText;
    Handle<Text> m_TalkCharacterName;
    float m_TalkFrameMoveDistance = 80;
    float m_MessageTime = 1.8f;
    Handle<CanvasGroup> m_RootCanvasGroup;

    Ptr<Engine::TweenSequence> m_Sequence;
    Handle<UISimpleTextPopup> m_QuestPopup;
    float m_TalkFrameX = 0;
    Ptr<Locker> m_PauseLocker;
    Ptr<LockHandle> m_LayeredLockHandle;
};

} // namespace Velk
