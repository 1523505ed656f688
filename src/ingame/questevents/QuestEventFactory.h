#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class QuestEventBase;

/// Makes the event object of a model's type.
class QuestEventFactory {
public:
    /// None, and an error logged, for a type that has no event class.
    static Ptr<QuestEventBase> CreateEvent(const Ptr<QuestEventModel>& model);
};

} // namespace Velk
