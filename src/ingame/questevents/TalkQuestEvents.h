#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events that play talks and dialogs.

namespace Engine {
class Collider;
}

namespace Velk {

class CheckPoint;

class AttackCollider;
using Engine::Collider;

/// Plays a talk cut-in when the player enters its volume.
class TalkCutInQuestEvent final : public QuestEventOf<TalkCutInQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override { RemoveCollider(); }
    void OnTalkEnter(const Handle<Collider>& other);

private:
    void RemoveCollider();

    Handle<AttackCollider> m_TalkCollider;
    bool m_IsSphereCollision = false;
};

/// Plays a talk cut-in at once; its successor starts while the talk still waits or plays.
class TalkCutInStartQuestEvent final : public QuestEventOf<TalkCutInStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    bool IsImmediateEvent() const override { return true; }
    void OnEnter() override;
};

/// Plays an episode at a check point that the player reaches.
class TalkCheckPointQuestEvent final : public QuestEventOf<TalkCheckPointQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;
    const Handle<CheckPoint>& PlacedCheckPoint() const { return m_CheckPoint; }

private:
    Routine OnAfterEpisode();
    void OnCompleteEpisode(const std::string& name);

    Handle<CheckPoint> m_CheckPoint;
    std::string m_EpisodeName;
    bool m_IsOnCompleteEpisode = false;
};

/// Plays an episode as soon as a talk may start, then heals, moves back or places what it names, and completes when
/// the episode has ended. A missing episode leaves it waiting.
class TalkStartQuestEvent final : public QuestEventOf<TalkStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    Routine PlayWhenPossible();
    void Play();
    void OnAfterEpisode();
    void OnCompleteEpisode(const std::string& name);

    std::string m_EpisodeName;
    bool m_IsOnCompleteEpisode = false;
    RoutineHandle m_StartRoutine;
};

/// Shows a dialog when the player enters its volume.
class ShowDialogQuestEvent final : public QuestEventOf<ShowDialogQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override { RemoveCollider(); }
    void OnDialogShowEnter(const Handle<Collider>& other);
    void OnCompleteDialog() { CompleteEvent(); }

private:
    void RemoveCollider();

    Handle<AttackCollider> m_DialogCollider;
    bool m_IsSphereCollision = false;
};

/// Shows a dialog as soon as one may show.
class ShowDialogStartQuestEvent final : public QuestEventOf<ShowDialogStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override { std::exchange(m_Routine, nullptr).Stop(); }
    void OnCompleteDialog() { CompleteEvent(); }

private:
    Routine ShowWhenPossible();

    RoutineHandle m_Routine;
};

} // namespace Velk
