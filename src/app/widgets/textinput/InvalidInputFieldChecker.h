#pragma once

#include "app/widgets/toggles/IUIToggle.h"
#include "engine/ui/widgets/InputField.h"

namespace Velk {

/// Checks a field's text against rules, each of which switches a toggle on while it is broken.
class InvalidInputFieldChecker : public Component {
public:
    VELK_MEMBER_ENUM(CheckFireType, ValueChange = 0, Manualy = 1);
    VELK_MEMBER_ENUM(ValidationType, Email = 0, Empty = 1, LimitOver = 2);
    VELK_MEMBER_ENUM(ActionType, ToggleChange = 0);

    struct ValidationActionData {
        bool IsValid(const std::string& text) const;

        CheckFireType FireType = CheckFireType::ValueChange;
        ValidationType m_ValidationnType = ValidationType::Email;
        ActionType m_ActionType = ActionType::ToggleChange;
        int m_LimitCount = 0;
        Handle<IUIToggle> m_TargetToggle;
    };

    /// Runs the rules that do not run on every change.
    void ManualyCheck() { Check(CheckFireType::Manualy); }

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(InvalidInputFieldChecker);
    void Check(CheckFireType fireType);

    /// The one beside it, unless set.
    Handle<InputField> m_InputField;
    std::vector<ValidationActionData> m_ActionData;
};

} // namespace Velk
