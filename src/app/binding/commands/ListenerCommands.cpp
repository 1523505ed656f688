/*
 * Connects commands to events raised by other components. Those built on ListenerCommand return a
 * subscription from Listen, which the base holds while the command is enabled; the last two
 * register themselves with their source instead. A source that the layout leaves unset is looked
 * up on the command's own object, and most of the commands stay idle when none is found.
 */
#include "app/binding/commands/ListenerCommands.h"

namespace Velk {

VELK_REGISTER(CompleteCommand) {
    VELK_FIELDS(m_Component);
}

Subscription CompleteCommand::Listen() {
    return Find(m_Component) ? m_Component->OnComplete().Subscribe(this, [this] { Execute(); }) : Subscription();
}

VELK_REGISTER(CompleteIntCommand) {
    VELK_FIELDS(m_Component);
}

Subscription CompleteIntCommand::Listen() {
    // ExecuteWith is itself the handler, so the number given on completion becomes the command's
    // argument.
    return Find(m_Component) ? m_Component->OnComplete().Subscribe(this, &Command::ExecuteWith) : Subscription();
}

VELK_REGISTER(CancelCommand) {
    VELK_FIELDS(m_Component);
}

Subscription CancelCommand::Listen() {
    return Find(m_Component) ? m_Component->OnCancel().Subscribe(this, [this] { Execute(); }) : Subscription();
}

VELK_REGISTER(ToggleGroupChangedCommand) {
    VELK_FIELDS(m_UIToggleGroup);
}

Subscription ToggleGroupChangedCommand::Listen() {
    const auto onChange = [this](int index, bool isOn) {
        // Reports of a toggle going off are dropped: (1, false) does nothing, while (2, true)
        // executes with 2.
        if (isOn) {
            ExecuteWith(index);
        }
    };
    return Find(m_UIToggleGroup) ? m_UIToggleGroup->onChangeToggle.Subscribe(this, onChange) : Subscription();
}

VELK_REGISTER(LongTapRepeatEventCommand) {
    VELK_FIELDS(m_handler);
}

Subscription LongTapRepeatEventCommand::Listen() {
    return Find(m_handler) ? m_handler->RepeatEvent.Subscribe(this, &LongTapRepeatEventCommand::OnEvent)
                           : Subscription();
}

VELK_REGISTER(LongTapRepeatEventCommandContext) {}

VELK_REGISTER(ScrollRectVerticalPageBottomCommand) {
    VELK_FIELDS(m_ScrollRect);
}

Subscription ScrollRectVerticalPageBottomCommand::Listen() {
    return Find(m_ScrollRect)
               ? m_ScrollRect->onValueChanged.Subscribe(this, &ScrollRectVerticalPageBottomCommand::OnValueChanged)
               : Subscription();
}

void ScrollRectVerticalPageBottomCommand::OnValueChanged(Vector2 position) {
    // Stores the new state and returns the old one, so that only arriving at the bottom counts:
    // the positions 0.4, 0, -0.1, 0.2, 0 execute at the second and at the fifth. Disabling the
    // command does not reset the flag.
    const bool wasAtBottom = std::exchange(m_ReachedBottom, position.y <= 0);
    if (m_ReachedBottom && !wasAtBottom) {
        Execute();
    }
}

VELK_REGISTER(SimpleAnimationClipEventCommand) {
    VELK_METHODS(InvokeAnimmationCommand);
}

Subscription SimpleAnimationClipEventCommand::Listen() {
    return m_OnEvent.Subscribe(this, [this] { Execute(); });
}

VELK_REGISTER(AsyncCompleteEventCommand) {
    VELK_FIELDS(Target);
}

void AsyncCompleteEventCommand::WhenEnabled() {
    // A source found here is kept in Target, so that WhenDisabled unregisters from the same one.
    Target = Target ? Target : GetComponent<IHasAsyncEvent>();
    if (Target) {
        Target->RegisterEvent(this);
    }
}

void AsyncCompleteEventCommand::WhenDisabled() {
    if (Target) {
        Target->UnRegisterEvent(this);
    }
}

VELK_REGISTER(UpdateFloatValueeEventCommand) {
    VELK_FIELDS(Target);
}

void UpdateFloatValueeEventCommand::WhenEnabled() {
    Target = Target ? Target : GetComponent<IHasUpdateFloatValueEvent>();
    if (Target) {
        Target->RegisterEvent(this);
    }
}

void UpdateFloatValueeEventCommand::WhenDisabled() {
    if (Target) {
        Target->UnRegisterEvent(this);
    }
}

} // namespace Velk
