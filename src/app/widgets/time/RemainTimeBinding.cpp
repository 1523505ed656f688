/*
 * Executes the command whenever the referenced countdown completes; if Find fails, Listen returns
 * an empty subscription.
 */
#include "app/widgets/time/RemainTimeBinding.h"

namespace Velk {

VELK_REGISTER(UIRemainTimeBinder) {}

VELK_REGISTER(UIRemainTimeCompleteCommand) {
    VELK_FIELDS(m_UIRemainTime);
}

Subscription UIRemainTimeCompleteCommand::Listen() {
    return Find(m_UIRemainTime) ? m_UIRemainTime->OnComplete.Subscribe(this, [this] { Execute(); }) : Subscription();
}

} // namespace Velk
