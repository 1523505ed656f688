#pragma once

#include "data/RecordsFwd.h"
#include "data/record/TypedParamModel.h"
#include "data/stages/StageEnums.h"

namespace Velk {

/// A node in the event graph of a floor: it waits for something or does something, then starts the next.
struct QuestEventModel final : TypedParamModel {
    uint64_t QuestEventId = 0;
    int32_t QuestId = 0;
    Velk::QuestEventType QuestEventType{};
    /// Started with the floor.
    bool IsActive = false;
    /// 0 for none.
    uint64_t NextQuestEventId = 0;

    static bool ValidateParam(Velk::QuestEventType type, const Ptr<Model>& param);

    /// For events that the client builds itself: no check, and `Param` stays as it is.
    void SetImmidateParam(Ptr<Model> param) { m_Param = std::move(param); }

    void OnAfterDeserialize() override;

private:
    const RecordSchema* ParamClass() const override;
};

/// The events of a floor.
struct QuestEventDataSetModel final : Model {
    WireArray<Ptr<QuestEventModel>> QuestEvents;
};

} // namespace Velk
