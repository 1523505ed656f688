#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events of the in-quest tutorial drills.

namespace Velk {

/// Shows a tutorial dialog when the player enters its volume.
class ShowTutorialQuestEvent final : public QuestEventOf<ShowTutorialQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("ShowTutorialQuestEvent::OnEnter"); }
};

/// Shows a tutorial dialog at once.
class ShowTutorialStartQuestEvent final : public QuestEventOf<ShowTutorialStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("ShowTutorialStartQuestEvent::OnEnter"); }

    /// Waits until a dialog may show, shows the tutorial dialog of that name, and tells `onShow`; `onEnd` when it
    /// has been closed.
    static Routine ShowTutorialDialog(std::string /*dialogName*/, Action<> /*onEnd*/, Action<> /*onShow*/) {
        VELK_PENDING("ShowTutorialStartQuestEvent::ShowTutorialDialog");
        return {};
    }
};

/// Runs an in-quest tutorial drill.
class TutorialQuestEvent final : public QuestEventOf<TutorialQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("TutorialQuestEvent::OnEnter"); }
};

} // namespace Velk
