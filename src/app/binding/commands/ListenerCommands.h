#pragma once

#include "app/binding/BindingNames.h"
#include "app/binding/BindingSources.h"
#include "app/binding/LongTapRepeatEventHandler.h"
#include "app/widgets/toggles/UIToggleGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

/// A command that listens, while it is enabled, to a source: the one that the layout names, or else the one on its own
/// object.
class ListenerCommand : public Command {
protected:
    /// Empty when there is no source.
    virtual Subscription Listen() = 0;

    template <class Source>
    bool Find(Handle<Source>& source) const {
        if (!source) {
            source = GetComponent<Source>();
        }
        return static_cast<bool>(source);
    }

    void WhenEnabled() override { m_Subscription = Listen(); }
    void WhenDisabled() override { m_Subscription.Dispose(); }

private:
    Subscription m_Subscription;
};

class CompleteCommand : public ListenerCommand {
    VELK_REFLECT(CompleteCommand);
    Subscription Listen() override;

    Handle<IHasCompleteCommand> m_Component;
};

class CompleteIntCommand : public ListenerCommand {
    VELK_REFLECT(CompleteIntCommand);
    Subscription Listen() override;
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }

    Handle<IHasCompleteIntCommand> m_Component;
};

class CancelCommand : public ListenerCommand {
    VELK_REFLECT(CancelCommand);
    Subscription Listen() override;

    Handle<IHasCancelCommand> m_Component;
};

/// With the index of the toggle that came on.
class ToggleGroupChangedCommand : public ListenerCommand {
    VELK_REFLECT(ToggleGroupChangedCommand);
    Subscription Listen() override;
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }

    Handle<UIToggleGroup> m_UIToggleGroup;
};

class LongTapRepeatEventCommand : public ListenerCommand {
protected:
    virtual void OnEvent() { Execute(); }

private:
    VELK_REFLECT(LongTapRepeatEventCommand);
    Subscription Listen() override;

    Handle<LongTapRepeatEventHandler> m_handler;
};

/// With the bound view model, even if that is none.
class LongTapRepeatEventCommandContext : public LongTapRepeatEventCommand {
    void OnEvent() override { ExecuteWith(BoundContext()); }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<IContext>()}; }
};

/// Once each time that the list comes to its bottom.
class ScrollRectVerticalPageBottomCommand : public ListenerCommand {
    VELK_REFLECT(ScrollRectVerticalPageBottomCommand);
    Subscription Listen() override;
    void OnValueChanged(Vector2 position);

    Handle<ScrollRect> m_ScrollRect;
    bool m_ReachedBottom = false;
};

class SimpleAnimationClipEventCommand : public ListenerCommand {
public:
    /// Animation clips call it by this spelling.
    void InvokeAnimmationCommand() { m_OnEvent(); }

private:
    Subscription Listen() override;

    Action<> m_OnEvent;
};

/// With the arguments that its source gives.
class AsyncCompleteEventCommand : public Command, public IHasAsyncCommand {
public:
    void OnEvent(const std::vector<Value>& arguments) override { Execute(arguments); }

    Handle<IHasAsyncEvent> Target;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

class UpdateFloatValueeEventCommand : public Command, public IHasUpdateFloatValueCommand {
public:
    void OnEvent(float value) override { ExecuteWith(value); }

    Handle<IHasUpdateFloatValueEvent> Target;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<float>()}; }
};

} // namespace Velk
