#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

VELK_ENUM(UITransitionPlayerBinderEvent, None = 0, Show = 1, Hide = 2);

class ITransitionPlayerPresenter {
public:
    virtual ~ITransitionPlayerPresenter() = default;

    virtual void Show(const Action<>& onCompleted = {}) = 0;
    virtual void Hide(const Action<>& onCompleted = {}) = 0;
};

/// Drives a transition player or group. The layout binds it to "m_Event", and raises "m_OnCompleteEvent" from its
/// OnComplete. A request for what is already playing is ignored; any other takes over the one callback.
class UITransitionPlayerViewModel : public VelkViewModel, public ITransitionPlayerPresenter {
public:
    Ptr<ITransitionPlayerPresenter> GetPresenter() { return this; }
    bool IsPlaying() const { return m_IsPlayingShow || m_IsPlayingHide; }

    void Show(const Action<>& onCompleted = {}) override;
    void Hide(const Action<>& onCompleted = {}) override;

private:
    void Request(UITransitionPlayerBinderEvent event, bool& isPlaying, const Action<>& onCompleted);
    void Complete();

    bool m_IsPlayingShow = false;
    bool m_IsPlayingHide = false;
    Action<> m_OnCompleted;
    Property<UITransitionPlayerBinderEvent> m_Event{this, "m_Event"};
    EventMethod m_OnCompleteEvent{this, "m_OnCompleteEvent", &UITransitionPlayerViewModel::Complete};
};

} // namespace Velk
