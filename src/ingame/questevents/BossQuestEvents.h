#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events of boss battles.

namespace Velk {

/// A boss battle from its opening episode to the boss's defeat.
class BattleBossQuestEvent final : public QuestEventOf<BattleBossQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("BattleBossQuestEvent::OnEnter"); }
};

/// Only the opening of a boss battle.
class BattleBossStartQuestEvent final : public QuestEventOf<BattleBossStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("BattleBossStartQuestEvent::OnEnter"); }
};

class BossBattleSituation;

/// Waits until a boss battle starts, whichever boss it is.
class WaitBattleBossStartQuestEvent final : public QuestEventOf<WaitBattleBossStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnCompleteBossEffect(const BossBattleSituation* situation);

    bool m_IsOnCompleteBossEffect = false;
};

} // namespace Velk
