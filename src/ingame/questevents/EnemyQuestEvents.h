#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events that bring enemies out, swap them, and wait on hit points.

namespace Velk {

/// Brings an enemy group out and waits for its defeat.
class WaitEnemyPopDefeatQuestEvent final : public QuestEventOf<WaitEnemyPopDefeatQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("WaitEnemyPopDefeatQuestEvent::OnEnter"); }
};

/// Waits until an enemy's hit points fall below a rate.
class WaitBelowEnemyHpQuestEvent final : public QuestEventOf<WaitBelowEnemyHpQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("WaitBelowEnemyHpQuestEvent::OnEnter"); }
};

/// Takes enemy groups away and brings others.
class ChangeEnemyQuestEvent final : public QuestEventOf<ChangeEnemyQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("ChangeEnemyQuestEvent::OnEnter"); }
};

/// Waits until the player's hit points fall below a rate, or a time-out.
class WaitBelowPlayerHpQuestEvent final : public QuestEventOf<WaitBelowPlayerHpQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("WaitBelowPlayerHpQuestEvent::OnEnter"); }
};

} // namespace Velk
