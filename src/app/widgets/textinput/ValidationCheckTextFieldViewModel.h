#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// A text with its length and the verdict of a validator, which is asked on every change and on request.
class ValidationCheckTextFieldViewModel : public VelkViewModel {
public:
    /// `OnErrorValueChange` is a change while an error shows.
    VELK_MEMBER_ENUM(CheckType, Manual = 0, OnValueChange = 1, OnErrorValueChange = 2);
    VELK_MEMBER_ENUM(ErrorType, None = 0, ContentsError = 1, CountError = 2);
    using Validator = Func<ErrorType(std::string, CheckType)>;

    explicit ValidationCheckTextFieldViewModel(Validator validation = {});

    std::string Text() const { return m_Text.Get(); }
    void SetText(std::string_view text) { m_Text.Set(text); }
    bool IsError() const { return m_Error.Get() != ToNumber(ErrorType::None); }
    void ValidationCheck() { Validate(CheckType::Manual); }

    Validator Validation;
    /// An error has gone.
    Action<> OnErrorSolution;

private:
    void Follow(PropertyBase& property, void (ValidationCheckTextFieldViewModel::*onChange)());
    void Validate(CheckType checkType);
    void OnTextChanged();
    void OnErrorChanged();

    Property<std::string> m_Text{this, "Text"};
    Property<int> m_TextCount{this, "TextCount"};
    Property<int> m_Error{this, "Error"};
};

} // namespace Velk
