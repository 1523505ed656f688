#pragma once

#include "framework/binding/binders/IBinder.h"

namespace Nivora::DataBinding {

class ICommand : public IHasPath {
public:
    /// Whether an event that the first context lacks is looked for in the outer ones.
    virtual bool IsPropagateToParent() const = 0;
};

/// Invokes an event of the view model by path. Unlike a binder, it works through a context binder on its own scene
/// object if there is one.
class Command : public Component, public ICommand, public IDataBindingComponent {
public:
    const std::string& Path() const override { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    bool IsPropagateToParent() const override { return _isPropagateToParent; }
    /// None until it has started or executed.
    const Handle<ContextBinder>& Context() const { return _context; }
    /// What it passes to the event, for checking a layout against its view model.
    std::vector<TypeRef> ArgumentTypes() const { return GetArgumentTypes(); }

    /// The context binder logs an event that is missing or fails. Throws when there is no context binder.
    void Execute(EventArguments args = {});
    /// Execute with exactly one argument, even if that is none.
    void ExecuteWith(const Value& argument) { Execute({&argument, 1}); }

    /// Finds the context binder again.
    void Reset();
    /// SetPath; but a context binder that is not known yet is looked for above the scene object only.
    void ResetPath(std::string path);

    /// Once started, each time its context binder is given a context, it warns in a build with logging of an event
    /// that it would not find, before anything invokes it. An outer context that has none yet leaves it unjudged.
    void Bind(ContextBinder& contextBinder) override;

protected:
    void WhenStarted() override { Reset(); }
    virtual std::vector<TypeRef> GetArgumentTypes() const { return {}; }

    /// The view model that the command works on, or none.
    Ptr<IContext> BoundContext();

private:
    VELK_REFLECT(Command);

    void CheckPath();

    std::string _path;
    bool _isPropagateToParent = false;
    Handle<ContextBinder> _context;
    Handle<ContextBinder> m_RegisteredWith;
};

/// A command that an event of another component fires, while the command is enabled. That component is the one on the
/// same scene object, unless the layout names a `target`.
class EngineEventCommandBase : public Command {
protected:
    /// None passes no argument at all.
    virtual Value GetArgument() { return nullptr; }
    void OnEvent();

    Handle<Component> _target;

private:
    VELK_REFLECT(EngineEventCommandBase);
};

template <class TBehaviour>
class EngineEventCommand : public EngineEventCommandBase {
protected:
    virtual Action<>& GetEvent(TBehaviour& target) = 0;
    virtual std::vector<Action<>*> GetEvents(TBehaviour& target) { return {&GetEvent(target)}; }
    /// Must give equal listeners each time, so that they can be removed.
    virtual Action<> GetAction(TBehaviour& /*target*/, Action<>& /*event*/) {
        return {this, &EngineEventCommand::OnEvent};
    }

    void WhenCreated() override {
        // A reference to a node gives its first component, so look on that node.
        if (!_target.Is<TBehaviour>())
            _target = (_target ? _target.Get() : this)->template GetComponent<TBehaviour>();
    }
    void WhenEnabled() override {
        if (_target)
            RegisterListeners(*_target.Cast<TBehaviour>());
    }
    void WhenDisabled() override {
        if (_target)
            RemoveListeners(*_target.Cast<TBehaviour>());
    }

    void RegisterListeners(TBehaviour& target) {
        for (Action<>* event : GetEvents(target))
            event->Add(GetAction(target, *event));
    }
    void RemoveListeners(TBehaviour& target) {
        for (Action<>* event : GetEvents(target))
            event->Remove(GetAction(target, *event));
    }
};

} // namespace Nivora::DataBinding
