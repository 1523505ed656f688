#pragma once

#include "app/binding/BindingNames.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

/// Watches one property of the context above it, and acts on each value that passes its condition, the one at binding
/// too. The path is a plain property name.
class PropertyTriggerBase : public Component, public DataBinding::IDataBindingComponent, public DataBinding::IHasPath {
public:
    const std::string& Path() const override { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    void Bind(ContextBinder& contextBinder) override;
    void Bind(Ptr<IContext> context);
    void Clear() { Unsubscribe(); }

protected:
    /// Runs first, whatever the condition says.
    virtual void OnChangeProperty(const Value& /*value*/) {}
    virtual bool CanExecuteTrigger(const Value& /*value*/) { return true; }
    virtual void OnExecuteTrigger(const Value& value) = 0;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnDestroyBinder() {}
    virtual void OnBind(const Ptr<IContext>& /*context*/) {}
    virtual void OnUnBind(const Ptr<IContext>& /*context*/) {}

private:
    VELK_REFLECT(PropertyTriggerBase);

    void WhenCreated() final;
    void WhenStarted() final { OnStart(); }
    void WhenDestroyed() final;
    void Unsubscribe();
    void OnChangedPropertyValue(const Value& value);

    std::string _path;
    PropertySubscription _subscription;
    Ptr<IContext> _context;
};

/// A trigger on a T. A value of another type, like any failure in the three hooks, is logged and thrown.
template <class T>
class PropertyTrigger : public PropertyTriggerBase {
protected:
    virtual void OnChangeProperty(const T& /*value*/) {}
    virtual bool CanExecuteTrigger(const T& /*value*/) { return true; }
    virtual void OnExecuteTrigger(const T& value) = 0;

private:
    void OnChangeProperty(const Value& value) final { CallTyped<void>(&PropertyTrigger::OnChangeProperty, value); }
    bool CanExecuteTrigger(const Value& value) final {
        return CallTyped<bool>(&PropertyTrigger::CanExecuteTrigger, value);
    }
    void OnExecuteTrigger(const Value& value) final { CallTyped<void>(&PropertyTrigger::OnExecuteTrigger, value); }

    template <class Result>
    Result CallTyped(Result (PropertyTrigger::*hook)(const T&), const Value& value) {
        try {
            return (this->*hook)(value.As<T>());
        } catch (...) {
            IBinderExtensions::LogValueFailure(*this, ValueTypeOf<T>(), Path(), value);
            throw;
        }
    }
};

/// Where a trigger's stored event usually ends: invokes an event of the view model.
class PropertyTriggerCommand final : public DataBinding::Command {
public:
    void ExecuteCommand() { Execute(); }
};

/// The same, with the view model itself as the one argument.
class PropertyTriggerCommandContext final : public DataBinding::Command {
public:
    void ExecuteCommand() { ExecuteWith(GetArgument()); }
    Value GetArgument() { return BoundContext(); }
};

} // namespace Velk
