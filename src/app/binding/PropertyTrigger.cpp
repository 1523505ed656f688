/*
 * Drives a trigger from creation to destruction: binding subscribes it to one property by its
 * path, a notification runs through OnChangedPropertyValue, and destruction drops the subscription
 * before OnDestroyBinder runs and the context is let go.
 */
#include "app/binding/PropertyTrigger.h"

#include "framework/binding/binders/ContextBinder.h"

namespace Velk {

VELK_REGISTER(PropertyTriggerBase) {
    VELK_FIELDS(_path);
}

VELK_REGISTER(PropertyTriggerCommand) {
    VELK_METHODS(ExecuteCommand);
}

VELK_REGISTER(PropertyTriggerCommandContext) {
    VELK_METHODS(ExecuteCommand);
}

void PropertyTriggerBase::WhenCreated() {
    OnAwake();
    IBinderExtensions::TryRegister(*this);
}

void PropertyTriggerBase::WhenDestroyed() {
    Unsubscribe();
    OnDestroyBinder();
    _context = nullptr;
}

void PropertyTriggerBase::Bind(ContextBinder& contextBinder) {
    Bind(contextBinder.BoundContext());
}

void PropertyTriggerBase::Bind(Ptr<IContext> context) {
    _context = context;
    Unsubscribe();
    _subscription =
        IContextExtensions::SubscribeProperty(*context, _path, {this, &PropertyTriggerBase::OnChangedPropertyValue});
    // Fires once by hand, so that the present value goes through the same hooks as later ones;
    // OnBind comes after that.
    _subscription.Fire();
    OnBind(context);
}

void PropertyTriggerBase::Unsubscribe() {
    if (!_subscription)
        return;
    _subscription.Dispose();
    OnUnBind(_context);
}

void PropertyTriggerBase::OnChangedPropertyValue(const Value& value) {
    OnChangeProperty(value);
    if (CanExecuteTrigger(value))
        OnExecuteTrigger(value);
}

} // namespace Velk
