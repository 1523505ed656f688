/*
 * Lets a view model run a gauge animation without holding the controller. Values and the run state
 * go out as properties, which binders hand to the GuageAnimationController; its two events come
 * back through commands to the "Exceed" and "Complete" methods, which raise the view model's own
 * actions. Play in the controller waits for its values, so the order in which the binders deliver
 * them and the run state does not matter for a first run.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/gauges/GuageAnimationController.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

VELK_ENUM(GuageAnimationState, None = 0, Play = 1, Stop = 2, Skip = 3);

// Enough for code that feeds and starts the gauge; the events are on the view model itself.
class IGuageAnimationControllerPresenter {
public:
    virtual ~IGuageAnimationControllerPresenter() = default;
    virtual void SetBefore(float value) = 0;
    virtual void SetAfter(float value) = 0;
    virtual void SetGuageNum(int count) = 0;
    virtual void Play() = 0;
    virtual void Skip() = 0;
};

/// Drives a GuageAnimationController through the binders and commands below, which sit on the controller's object.
class GuageAnimationControllerViewModel : public VelkViewModel, public IGuageAnimationControllerPresenter {
public:
    void SetBefore(float value) override { m_BeforeValue.Set(value); }
    void SetAfter(float value) override { m_AfterValue.Set(value); }
    void SetGuageNum(int count) override { m_GuageNum.Set(count); }
    void Play() override { m_Run.Set(GuageAnimationState::Play); }
    void Skip() override { m_Run.Set(GuageAnimationState::Skip); }
    float BeforeValue() const { return m_BeforeValue.Get(); }
    int GuageNum() const { return m_GuageNum.Get(); }

    Action<int> onExceed;
    Action<> onComplete;

private:
    void OnExceed(int count) { onExceed(count); }
    void OnComplete() { onComplete(); }

    // Bindings find these by their string names, so a renamed string must be changed in the
    // bindings as well.
    Property<float> m_BeforeValue{this, "m_BeforeValue"};
    Property<float> m_AfterValue{this, "m_AfterValue"};
    Property<int> m_GuageNum{this, "m_GuageNum", 1};
    Property<GuageAnimationState> m_Run{this, "m_Run"};
    EventMethod m_Exceed{this, "Exceed", &GuageAnimationControllerViewModel::OnExceed};
    EventMethod m_Complete{this, "Complete", &GuageAnimationControllerViewModel::OnComplete};
};

class GuageAnimationControllerBeforeBinder final : public Binder<float> {
    void OnValueChanged(const float& value) override {
        // Also shows on the slider at once: 1.4 displays as 0.4.
        GetComponent<GuageAnimationController>()->SetBeforeValue(value);
    }
};

class GuageAnimationControllerAfterBinder final : public Binder<float> {
    // Only stored; the slider shows nothing of it until the controller plays or skips.
    void OnValueChanged(const float& value) override { GetComponent<GuageAnimationController>()->SetAfterValue(value); }
};

class GuageAnimationControllerNumBinder final : public Binder<int> {
    void OnValueChanged(const int& value) override { GetComponent<GuageAnimationController>()->SetGuageNum(value); }
};

class GuageAnimationControllerRunBinder final : public Binder<GuageAnimationState> {
    void OnValueChanged(const GuageAnimationState& value) override;
};

class GuageAnimationControllerCommandComplete final : public EngineEventCommand<GuageAnimationController> {
    // onComplete has no argument, so handing over the event is enough here.
    Action<>& GetEvent(GuageAnimationController& target) override { return target.onComplete; }
};

// Subscribes by itself because onExceed carries the new count, which goes on as the command's
// argument.
class GuageAnimationControllerCommandExceed final : public Command {
    VELK_REFLECT(GuageAnimationControllerCommandExceed);
    void WhenEnabled() override;
    void WhenDisabled() override;
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }
    void OnExceed(int count) { ExecuteWith(count); }

    /// The one on this object when unset.
    Handle<GuageAnimationController> m_Guage;
};

} // namespace Velk
