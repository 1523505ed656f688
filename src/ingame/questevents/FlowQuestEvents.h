#pragma once

#include "data/items/ItemEnums.h"
#include "data/stages/QuestEventParams.h"
#include "ingame/questevents/QuestEventBase.h"

// The events that steer the chain itself or wait for a simple condition.

namespace Velk {

/// Starts the listed events in order, then its own successor.
class MultiEventQuestEvent final : public QuestEventOf<MultiEventQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    bool IsImmediateEvent() const override { return true; }
    void OnEnter() override;
};

/// Completes the quest.
class QuestCompleteQuestEvent final : public QuestEventOf<QuestCompleteQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    bool IsImmediateEvent() const override { return true; }
    void OnEnter() override;
};

/// Switches a gimmick of the map on or off, unless it already is.
class GimmickEnableDisableQuestEvent final : public QuestEventOf<GimmickEnableDisableQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    bool IsImmediateEvent() const override { return true; }
    void OnEnter() override;
};

/// Waits a number of seconds of the quest event clock.
class WaitTimeElapseQuestEvent final : public QuestEventOf<WaitTimeElapseQuestEventParamModel> {
public:
    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;
    void OnElapsedTime();

private:
    uint32_t m_WaitTimerId = 0;
};

/// Waits until the listed items were obtained, from enemies or otherwise in the quest.
class WaitCollectItemQuestEvent final : public QuestEventOf<WaitCollectItemQuestEventParamModel> {
public:
    struct CollectItemData {
        GeneralItemType type{};
        int64_t id = 0;
        /// Still missing.
        int32_t count = 0;
    };

    using QuestEventOf::QuestEventOf;
    void OnEnter() override;
    void OnExit() override;
    void OnDropItem(const std::vector<Ptr<GeneralItemModel>>& items);

    std::vector<CollectItemData> CollectItemList;

private:
    void StopListening();

    bool m_IsOnDropItem = false;
    bool m_IsQuestClearEvent = false;
};

} // namespace Velk
