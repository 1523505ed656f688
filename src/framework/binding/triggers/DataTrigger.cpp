#include "framework/binding/triggers/DataTrigger.h"

#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/model/BindingCensus.h"

namespace Nivora::DataBinding {

VELK_REGISTER(DataTriggerBase) {
    VELK_FIELDS(_path, _isPropagateToParent);
}

void DataTriggerBase::WhenCreated() {
    IBinderExtensions::TryRegister(*this);
    OnAwake();
}

void DataTriggerBase::WhenDestroyed() {
    Clear();
    OnDestroyData();
}

void DataTriggerBase::Bind(ContextBinder& contextBinder) {
    DisposeRegistrations();
    for (Handle<ContextBinder> level = &contextBinder; level && level->BoundContext(); level = level->Parent()) {
        _registrations.push_back(OnRegister(*level->BoundContext()));
        BindingCensus::Bound(*level->BoundContext(), _path);
        if (!_isPropagateToParent)
            break;
    }
    if (!std::exchange(_onEntered, true))
        OnEnter();
}

void DataTriggerBase::Clear() {
    DisposeRegistrations();
    if (std::exchange(_onEntered, false))
        OnExit();
}

void DataTriggerBase::DisposeRegistrations() {
    for (EventRegistration& registration : _registrations)
        registration.Dispose();
    _registrations.clear();
}

} // namespace Nivora::DataBinding
