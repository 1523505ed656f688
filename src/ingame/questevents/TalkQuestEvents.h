#pragma once

#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events that play talks and dialogs.

namespace Velk {

/// Plays a talk cut-in when the player enters its volume.
class TalkCutInQuestEvent final : public QuestEventOf<TalkCutInQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("TalkCutInQuestEvent::OnEnter"); }
};

/// Plays a talk cut-in at once.
class TalkCutInStartQuestEvent final : public QuestEventOf<TalkCutInStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    bool IsImmediateEvent() const override { return true; }
    void OnEnter() override { VELK_PENDING("TalkCutInStartQuestEvent::OnEnter"); }
};

/// Plays an episode at a check point that the player reaches.
class TalkCheckPointQuestEvent final : public QuestEventOf<TalkCheckPointQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("TalkCheckPointQuestEvent::OnEnter"); }
};

/// Plays an episode when the floor starts.
class TalkStartQuestEvent final : public QuestEventOf<TalkStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("TalkStartQuestEvent::OnEnter"); }
};

/// Shows a dialog when the player enters its volume.
class ShowDialogQuestEvent final : public QuestEventOf<ShowDialogQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("ShowDialogQuestEvent::OnEnter"); }
};

/// Shows a dialog at once.
class ShowDialogStartQuestEvent final : public QuestEventOf<ShowDialogStartQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override { VELK_PENDING("ShowDialogStartQuestEvent::OnEnter"); }
};

} // namespace Velk
