/*
 * Plays two kinds of in-game message: the quest start popup, followed by the time limit when there
 * is one, and a talk frame that slides in, holds and slides out. Each play call reports its end
 * through onComplete. The talk tween lives in m_Sequence and is paused by a lock, either one
 * handed out by TryLock or one taken in OnBehind. StopMessage, also run on destruction, drops the
 * OnBehind lock and ends the popup and the tween.
 */
#include "ingame/popups/UICutInMessage.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/format/Format.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/thumbnails/IconLoader.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UICutInMessage) {
    VELK_FIELDS(m_QuestMessage, m_QuestStartPopup, m_TitleQuestStart, m_TitleQuestSearch, m_QuestTimeLimit,
                m_TimeLimitMinText, m_TimeLimitSecText, m_QuestTimeLimitAnimationController, m_TalkCanvas, m_TalkFrame,
                m_TalkIconFace, m_TalkText, m_TalkCharacterName, m_TalkFrameMoveDistance, m_MessageTime,
                m_RootCanvasGroup);
}

namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void UICutInMessage::WhenCreated() {
    // The resting x is taken here, before a tween has moved the frame, because a talk message ends
    // with the frame at its away position.
    if (m_TalkFrame)
        m_TalkFrameX = m_TalkFrame->AnchoredPosition().x;
    GetSceneObject()->SetActive(false);
    SetActive(m_QuestMessage, false);
    SetActive(m_QuestTimeLimit, false);
    if (m_TalkFrame)
        m_TalkFrame->GetSceneObject()->SetActive(false);
}

void UICutInMessage::WhenDestroyed() {
    StopMessage();
}

// For a limit under an hour: 125 seconds give 2 and 05, as only the seconds are padded to two
// digits.
std::pair<std::string, std::string> UICutInMessage::TimeLimitTexts(int32_t seconds) {
    const int32_t minutes = seconds / 60 % 60;
    return {std::to_string(minutes), Format("{0:D2}", seconds % 60)};
}

void UICutInMessage::PlayQuestMessage(const Ptr<QuestStageModel>& questStage, Action<> onComplete) {
    SetActive(m_QuestMessage, true);
    const bool isSearch = questStage && questStage->QuestType == QuestType::FreeWalkQuest;
    SetActive(m_TitleQuestSearch, isSearch);
    SetActive(m_TitleQuestStart, !isSearch);
    SoundManager::PlayJingle(QUEST_START_JINGLE);
    const int32_t timeLimit = questStage ? questStage->TimeLimit : 0;
    const Action<> whenShown{this, [this, timeLimit, onComplete] { OnQuestPopupComplete(timeLimit, onComplete); }};
    // Without a popup the follow-up runs at once, so the time limit is still shown and onComplete
    // is still reached.
    if (!m_QuestStartPopup) {
        whenShown();
        return;
    }
    m_QuestPopup = m_QuestStartPopup;
    m_QuestStartPopup->Show(questStage ? std::string(questStage->QuestName) : std::string(), whenShown);
}

void UICutInMessage::OnQuestPopupComplete(int32_t timeLimit, Action<> onComplete) {
    SetActive(m_QuestMessage, false);
    // A limit of 0 means none, and the message ends here. Otherwise onComplete waits until the
    // time limit animation has played.
    if (timeLimit == 0 || !m_QuestTimeLimitAnimationController) {
        m_QuestPopup = nullptr;
        onComplete();
        return;
    }
    const auto [minutes, seconds] = TimeLimitTexts(timeLimit);
    if (m_TimeLimitMinText)
        m_TimeLimitMinText->SetText(minutes);
    if (m_TimeLimitSecText)
        m_TimeLimitSecText->SetText(seconds);
    SetActive(m_QuestTimeLimit, true);
    m_QuestTimeLimitAnimationController->Play(ANIM_NAME_SHOW, -1, 1, {this, [this, onComplete] {
                                                                          SetActive(m_QuestTimeLimit, false);
                                                                          m_QuestPopup = nullptr;
                                                                          onComplete();
                                                                      }});
}

void UICutInMessage::PlayTalkMessage(int32_t characterId, CutInFaceIconType faceIconType, const std::string& name,
                                     const std::string& message, Action<> onComplete) {
    if (m_TalkCharacterName)
        m_TalkCharacterName->SetText(name);
    if (m_TalkText)
        m_TalkText->SetText(message);
    if (m_TalkIconFace) {
        if (!m_TalkIconLoader)
            m_TalkIconLoader = Make<IconLoader>(m_TalkIconFace);
        m_TalkIconLoader->Character(characterId, faceIconType);
    }
    if (!m_TalkFrame || !m_TalkCanvas) {
        onComplete();
        return;
    }
    const Handle<RectTransform> frame = m_TalkFrame;
    const Handle<CanvasGroup> canvas = m_TalkCanvas;
    const float restX = m_TalkFrameX;
    // With a resting x of 40 and a move distance of 200, the frame starts at -160, slides to 40
    // and leaves to -160. Measuring from the current x instead would start the next message at
    // -360.
    const float awayX = m_TalkFrameX - m_TalkFrameMoveDistance;
    const Vector2 rest(restX, frame->AnchoredPosition().y);
    const Vector2 away(awayX, frame->AnchoredPosition().y);
    m_Sequence = Tweens::Sequence();
    m_Sequence->AppendCallback({this, [frame, canvas, away] {
                                    frame->GetSceneObject()->SetActive(true);
                                    canvas->SetAlpha(0);
                                    frame->SetAnchoredPosition(away);
                                }});
    // Join runs the move alongside the fade appended before it, so the whole message lasts twice
    // FADE_TIME plus m_MessageTime.
    m_Sequence->Append(Tweens::Fade(canvas, 1, FADE_TIME)->SetEase(TweenEase::OutCubic));
    m_Sequence->Join(Tweens::AnchoredMove(frame, rest, FADE_TIME)->SetEase(TweenEase::OutCubic));
    m_Sequence->AppendInterval(m_MessageTime);
    m_Sequence->Append(Tweens::Fade(canvas, 0, FADE_TIME)->SetEase(TweenEase::InCubic));
    m_Sequence->Join(Tweens::AnchoredMove(frame, away, FADE_TIME)->SetEase(TweenEase::InCubic));
    m_Sequence->OnComplete({this, [frame, onComplete] {
                                frame->GetSceneObject()->SetActive(false);
                                onComplete();
                            }});
    // A lock taken before this sequence existed could not pause it, so it is applied now.
    if (m_PauseLocker && m_PauseLocker->IsLocked())
        m_Sequence->Pause();
}

// Each member is emptied before its object is used, so a callback that comes back here finds
// nothing to end twice.
void UICutInMessage::StopMessage() {
    if (const Ptr<LockHandle> hold = std::exchange(m_LayeredLockHandle, nullptr))
        hold->Dispose();
    if (const Handle<UISimpleTextPopup> popup = std::exchange(m_QuestPopup, nullptr))
        popup->Hide();
    if (const Ptr<TweenSequence> sequence = std::exchange(m_Sequence, nullptr))
        sequence->Kill(true);
}

// Created on first use. The locker gets this component weakly, so the two do not keep each other
// alive.
Locker& UICutInMessage::PauseLocker() {
    if (!m_PauseLocker)
        m_PauseLocker = Make<Locker>(Weak<ILockerHandler>(this));
    return *m_PauseLocker;
}

// Refuses with null while a lock is held, the one taken by OnBehind included.
Ptr<LockHandle> UICutInMessage::TryLock() {
    if (PauseLocker().IsLocked())
        return nullptr;
    return PauseLocker().HandledLock();
}

// The lock is taken once, however often this is called, so a single OnFront releases it. One
// handed out by TryLock stays with its holder.
void UICutInMessage::OnBehind() {
    if (!m_LayeredLockHandle)
        m_LayeredLockHandle = PauseLocker().HandledLock();
    if (m_RootCanvasGroup)
        m_RootCanvasGroup->SetAlpha(0);
}

void UICutInMessage::OnFront() {
    PauseLocker();
    if (const Ptr<LockHandle> hold = std::exchange(m_LayeredLockHandle, nullptr))
        hold->Dispose();
    if (m_RootCanvasGroup)
        m_RootCanvasGroup->SetAlpha(1);
}

void UICutInMessage::OnLocked(Locker&) {
    Pause();
}

void UICutInMessage::OnUnlocked(Locker&) {
    Resume();
}

// Pauses the talk tween alone; the quest popup and the time limit animation are not touched.
void UICutInMessage::Pause() {
    if (m_Sequence && m_Sequence->IsPlaying())
        m_Sequence->Pause();
}

// A finished sequence stays in m_Sequence, since its completion does not clear it, so its state is
// checked before playing.
void UICutInMessage::Resume() {
    if (m_Sequence && m_Sequence->IsActive() && !m_Sequence->IsComplete())
        m_Sequence->Play();
}

} // namespace Velk
