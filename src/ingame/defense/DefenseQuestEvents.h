#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The event that waits for a defence to succeed.

namespace Velk {

/// Waits until the defence quest succeeds.
class WaitDefenseSuccessQuestEvent final : public QuestEventOf<WaitDefenseSuccessQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("WaitDefenseSuccessQuestEvent::OnEnter"); }
};

} // namespace Velk
