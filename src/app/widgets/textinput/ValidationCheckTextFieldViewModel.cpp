/*
 * Keeps a text, its length and an error code in step through property change events. A new text
 * runs the validator and then updates the count; the validator's verdict goes into the error
 * property, whose own change event raises OnErrorSolution once no error is left.
 */
#include "app/widgets/textinput/ValidationCheckTextFieldViewModel.h"

#include "engine/core/strings/Unicode.h"

namespace Velk {

VELK_REGISTER(ValidationCheckTextFieldViewModel) {}

ValidationCheckTextFieldViewModel::ValidationCheckTextFieldViewModel(Validator validation)
    : Validation(std::move(validation)) {
    Follow(m_Text, &ValidationCheckTextFieldViewModel::OnTextChanged);
    Follow(m_Error, &ValidationCheckTextFieldViewModel::OnErrorChanged);
}

// Until the view model is disposed.
void ValidationCheckTextFieldViewModel::Follow(PropertyBase& property,
                                               void (ValidationCheckTextFieldViewModel::*onChange)()) {
    // Adding and removing use this same handler, so the removal can match what was added.
    const Action<Value> handler{this, [this, onChange](const Value&) { (this->*onChange)(); }};
    Action<Value>& event = property.OnValueChangedEvent();
    ModelBind(handler, {this, [&event](const Action<Value>& added) { event.Add(added); }},
              {this, [&event](const Action<Value>& removed) { event.Remove(removed); }});
}

void ValidationCheckTextFieldViewModel::Validate(CheckType checkType) {
    // Without a validator the error keeps its value.
    if (Validation) {
        m_Error.Set(ToNumber(Validation(Text(), checkType)));
    }
}

void ValidationCheckTextFieldViewModel::OnTextChanged() {
    // IsError still holds the verdict on the previous text here, which is what picks the check
    // type.
    Validate(IsError() ? CheckType::OnErrorValueChange : CheckType::OnValueChange);
    m_TextCount.Set(Unicode::Utf16Length(Text()));
}

void ValidationCheckTextFieldViewModel::OnErrorChanged() {
    // Going from one kind of error to another raises nothing.
    if (!IsError()) {
        OnErrorSolution();
    }
}

} // namespace Velk
