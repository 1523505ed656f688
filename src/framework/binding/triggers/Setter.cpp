#include "framework/binding/triggers/Setter.h"

#include "engine/ui/widgets/InputField.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/model/BindingCensus.h"

namespace Nivora::DataBinding {

VELK_REGISTER(SetterBase) {
    VELK_FIELDS(_path);
}

void SetterBase::WhenCreated() {
    IBinderExtensions::TryRegister(*this);
}

void SetterBase::WhenDestroyed() {
    Clear();
    OnDestroySetter();
}

void SetterBase::Bind(ContextBinder& contextBinder) {
    _context = contextBinder.BoundContext();
    if (_context && _context->GetProperty(_path))
        BindingCensus::Bound(*_context, _path);
    else if (_context)
        ContextBinder::WarnOfUnbound(*this, _path, "property", *_context, _path);
    Bind();
}

void SetterBase::OnValueChanged(const Value& value) {
    if (const Ptr<PropertyBase> property = _context ? _context->GetProperty(_path) : nullptr)
        property->SetValue(value);
}

void SetterBase::Reset() {
    Clear();
    Bind();
}

VELK_REGISTER(RectTransformSetter) {}

void RectTransformSetter::Bind() {
    OnValueChanged(GetComponent<RectTransform>());
}

VELK_REGISTER(InputFieldTextSetter) {}

void InputFieldTextSetter::WhenStarted() {
    Setter::WhenStarted();
    m_Edits = GetComponent<InputField>()->onValueChanged.Subscribe(this, &InputFieldTextSetter::OnValueChanged);
}

} // namespace Nivora::DataBinding
