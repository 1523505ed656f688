#pragma once

#include "framework/binding/binders/IBinder.h"

namespace Nivora::DataBinding {

struct EventEntry {
    std::string Path;
    std::vector<TypeRef> ArgumentTypes;
};

/// A component that listens to events of its context.
class IEventProvider {
public:
    virtual ~IEventProvider() = default;
    virtual std::vector<EventEntry> GetEvents() const = 0;
};

/// Acts when the view model raises the event at its path: in the context above it, and with propagation in every
/// context further up as well.
class DataTriggerBase : public Component, public IEventProvider, public IDataBindingComponent {
public:
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    bool IsPropagateToParent() const { return _isPropagateToParent; }

    std::vector<EventEntry> GetEvents() const override { return {{_path, GetActionType()}}; }
    void Bind(ContextBinder& contextBinder) override;

protected:
    virtual EventRegistration OnRegister(IContext& context) = 0;
    /// The types of the event's arguments.
    virtual std::vector<TypeRef> GetActionType() const = 0;

    virtual void OnAwake() {}
    /// At the first binding, which may come before OnAwake.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnDestroyData() {}
    virtual void Clear();

private:
    VELK_REFLECT(DataTriggerBase);

    void WhenCreated() final;
    void WhenDestroyed() final;
    void DisposeRegistrations();

    std::string _path;
    bool _isPropagateToParent = false;
    std::vector<EventRegistration> _registrations;
    bool _onEntered = false;
};

/// A trigger for an event with these arguments, or with none.
template <class... Args>
class DataTrigger : public DataTriggerBase {
protected:
    virtual void OnInvoke(const Args&... args) = 0;

    EventRegistration OnRegister(IContext& context) override {
        return IContextExtensions::RegisterEvent(context, Path(), Action<Args...>(this, &DataTrigger::OnInvoke));
    }
    std::vector<TypeRef> GetActionType() const override { return {ValueTypeOf<Args>()...}; }
};

} // namespace Nivora::DataBinding
