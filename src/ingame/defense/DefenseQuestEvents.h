#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The event that waits for a defence to succeed.

namespace Velk {

/// Waits until the defence quest's last wave has ended; before the quest-complete event, plays the defence talk of
/// the character in control first. Without a defence it never completes.
class WaitDefenseSuccessQuestEvent final : public QuestEventOf<WaitDefenseSuccessQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnDefenseSuccess();
    /// The defence talk of the character in control; none when it has none.
    static Ptr<QuestTalkModel> FindDefenseTalk();

    bool m_IsOnDefenseSuccess = false;
    bool m_IsQuestClearEvent = false;
};

} // namespace Velk
