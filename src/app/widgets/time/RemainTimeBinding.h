/*
 * Ties a countdown to data binding: a bound time becomes its target, and its completion executes a
 * command.
 */
#pragma once

#include "app/binding/commands/ListenerCommands.h"
#include "app/binding/elements/ElementBinder.h"
#include "app/widgets/time/UIRemainTime.h"

namespace Velk {

// Each value passed on goes through SetTime, which rearms the completion.
class UIRemainTimeBinder : public ElementBinder<DateTime, UIRemainTime> {
    void OnValueChanged(const DateTime& targetTime) override { Element()->SetTime(targetTime); }
};

class UIRemainTimeCompleteCommand : public ListenerCommand {
    VELK_REFLECT(UIRemainTimeCompleteCommand);
    Subscription Listen() override;

    Handle<UIRemainTime> m_UIRemainTime;
};

} // namespace Velk
