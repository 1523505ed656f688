/*
 * Runs a list of rules over an input field's text and shows each result on the rule's toggle.
 * Changes to the text run the ValueChange rules, and ManualyCheck runs the others, both through
 * Check. Nothing is checked at creation, so toggles keep their state until the first run.
 */
#include "app/widgets/textinput/InvalidInputFieldChecker.h"

#include "app/text/StringUtilities.h"
#include "engine/core/strings/Unicode.h"

namespace Velk {

VELK_REGISTER(InvalidInputFieldChecker::ValidationActionData) {
    VELK_FIELDS(FireType, m_ValidationnType, m_ActionType, m_LimitCount, m_TargetToggle);
}

VELK_REGISTER(InvalidInputFieldChecker) {
    VELK_FIELDS(m_InputField, m_ActionData);
    VELK_METHODS(ManualyCheck);
}

bool InvalidInputFieldChecker::ValidationActionData::IsValid(const std::string& text) const {
    switch (m_ValidationnType) {
    case ValidationType::Email:
        return InputTextUtility::IsValidEmailAddress(text);
    case ValidationType::Empty:
        return !text.empty();
    case ValidationType::LimitOver:
        // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji,
        // counts as two. A text exactly at the limit is valid.
        return Unicode::Utf16Length(text) <= m_LimitCount;
    }
    return true;
}

void InvalidInputFieldChecker::WhenCreated() {
    if (!m_InputField) {
        m_InputField = GetComponent<InputField>();
    }
    m_InputField->onValueChanged.Add(this, [this](const std::string&) { Check(CheckFireType::ValueChange); });
}

void InvalidInputFieldChecker::Check(CheckFireType fireType) {
    for (const ValidationActionData& rule : m_ActionData) {
        if (rule.FireType == fireType && rule.m_ActionType == ActionType::ToggleChange) {
            // On means broken, hence the negation. Of several rules on one toggle, the last in the
            // list decides.
            rule.m_TargetToggle->Set(!rule.IsValid(m_InputField->GetText()));
        }
    }
}

} // namespace Velk
