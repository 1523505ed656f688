#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class ISimpleAnimationPresenter {
public:
    virtual ~ISimpleAnimationPresenter() = default;

    /// Ignored while that entry is still playing.
    virtual void Play(const std::string& entryName, const Action<>& onCompleted = {}) = 0;
    virtual void PlaySameName(const Action<>& onCompleted = {}) = 0;
    /// Jumps to the end, without the callback.
    virtual void Stop() = 0;
};

/// Drives a SimpleAnimationController. The layout binds it to "m_EntryName", and raises "m_OnCompleteEvent" from its
/// player's OnSuccessfulCompletion.
class SimpleAnimationControllerViewModel : public VelkViewModel, public ISimpleAnimationPresenter {
public:
    Ptr<ISimpleAnimationPresenter> GetPresenter() { return this; }
    bool IsPlaying() const { return m_IsPlaying; }

    void Play(const std::string& entryName, const Action<>& onCompleted = {}) override;
    void PlaySameName(const Action<>& onCompleted = {}) override;
    void Stop() override;

private:
    void Complete();

    bool m_IsPlaying = false;
    Action<> m_OnCompleted;
    Property<std::string> m_EntryName{this, "m_EntryName", std::string()};
    EventMethod m_OnCompleteEvent{this, "m_OnCompleteEvent", &SimpleAnimationControllerViewModel::Complete};
};

} // namespace Velk
