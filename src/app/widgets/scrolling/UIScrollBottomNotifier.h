#pragma once

#include "framework/binding/commands/Command.h"

namespace Engine {
class ScrollRect;
}

namespace Velk {

/// Tells once when the scroll view beside it has been scrolled to its end, or as soon as its content shows whole.
/// Empty content counts as not yet shown.
class UIScrollBottomNotifier : public Component {
public:
    bool HasReachedBottom() const { return m_Reached; }

    Action<> onReachBottom;

private:
    VELK_REFLECT(UIScrollBottomNotifier);
    void AfterFrameStep() override;

    /// How close to the end counts as the end, in normalised position.
    float m_Tolerance = 0.01f;
    bool m_Reached = false;
};

/// Calls the view model when its notifier's scroll view reaches the end.
class ScrollBottomEventCommand : public DataBinding::EngineEventCommand<UIScrollBottomNotifier> {
    Action<>& GetEvent(UIScrollBottomNotifier& notifier) override { return notifier.onReachBottom; }
};

} // namespace Velk
