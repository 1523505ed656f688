#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace Velk {

/// An effect that tells when it is released.
class IReleaseNotifier {
public:
    virtual ~IReleaseNotifier() = default;
    virtual void AddOnRelease(const Action<>& callback) = 0;
};

/// Tells its listeners while reward effects are showing, one after another. Whoever created an effect plays it.
class NotifierScheduleController : public Component {
public:
    void Add(Ptr<IReleaseNotifier> effect) { m_RewardEffectQueue.push_back(std::move(effect)); }

    /// For each effect.
    Action<> onStartShowEffect;
    /// When the queue has run dry.
    Action<> onFinishedShowEffect;

private:
    void UpdateStep() override;
    void OnEffectReleased();

    std::deque<Ptr<IReleaseNotifier>> m_RewardEffectQueue;
    bool m_IsShowingEffect = false;
};

} // namespace Velk
