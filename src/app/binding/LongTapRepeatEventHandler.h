#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Repeats an event for as long as a pointer is held on its object.
class LongTapRepeatEventHandler : public Component {
public:
    Action<> RepeatEvent;

protected:
    void WhenCreated() override { VELK_PENDING("LongTapRepeatEventHandler"); }
};

} // namespace Velk
