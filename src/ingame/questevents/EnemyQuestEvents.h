#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events that bring enemies out, swap them, and wait on hit points.

namespace Velk {

class Character;
class EnemyGroupState;

/// Brings an event group out and waits until it is wiped out.
class WaitEnemyPopDefeatQuestEvent final : public QuestEventOf<WaitEnemyPopDefeatQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;
    void OnDefeatEnemyGroup(const Ptr<EnemyGroupState>& group);

private:
    Routine PopAndListen();

    bool m_IsOnDefeatEnemy = false;
    RoutineHandle m_Routine;
};

/// Waits until an enemy of a group falls to a share of its hit points.
class WaitBelowEnemyHpQuestEvent final : public QuestEventOf<WaitBelowEnemyHpQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    Routine Watch();

    std::vector<Handle<Character>> m_TargetEnemyList;
    RoutineHandle m_Routine;
};

/// Takes enemy groups away and brings others, optionally as boss battles and out of a held black screen.
class ChangeEnemyQuestEvent final : public QuestEventOf<ChangeEnemyQuestEventParamModel> {
public:
    static constexpr float BOSS_MUSIC_FADE_TIME = 1.5f;
    static constexpr float FADE_IN_TIME = 0.5f;

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    Routine Change();

    RoutineHandle m_Routine;
};

/// Waits until the current player character falls to a share of its hit points, or a time-out.
class WaitBelowPlayerHpQuestEvent final : public QuestEventOf<WaitBelowPlayerHpQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override { Release(); }
    void OnTimeOut();
    void OnCompleteEvent();

private:
    Routine Watch();
    void Release();

    int32_t m_StartPlayerHP = 0;
    uint32_t m_TimeOutTimerId = 0;
    RoutineHandle m_Routine;
};

} // namespace Velk
