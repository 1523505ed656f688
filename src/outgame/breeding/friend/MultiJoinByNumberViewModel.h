#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// The keypad on which a player types the six-digit number of a friend's breeding room. The boxes show the digits from
/// the last typed (the first box) back to the sixth from the end.
class MultiJoinByNumberViewModel final : public VelkViewModel {
public:
    static constexpr int DIGITS = 6;

    void Setup() { Clear(); }
    /// Once six digits are typed, another replaces the last one typed.
    void ClickNumber(int digit);
    void ClickBack();
    void ClickClear() { Clear(); }
    void ClickJoin() { OnClickJoin(Number()); }
    void ClickCancel() { OnClickCancel(); }

    /// What is typed, whether complete or not.
    int Number() const;
    bool IsValidNumber() const { return m_IsValidNumber.Get(); }
    std::string NumberText(int box) const { return m_NumberTexts.at(static_cast<std::size_t>(box)).Get(); }

    Action<int> OnClickJoin;
    Action<> OnClickCancel;

private:
    static constexpr int EMPTY = -1;

    void Clear();
    void Show();

    /// Slot 0 holds the last digit typed.
    std::array<int, DIGITS> m_Numbers{EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY};
    Property<bool> m_IsValidNumber{this, "IsValidNumber"};
    std::array<Property<std::string>, DIGITS> m_NumberTexts{
        Property<std::string>{this, "NumberText1"}, Property<std::string>{this, "NumberText2"},
        Property<std::string>{this, "NumberText3"}, Property<std::string>{this, "NumberText4"},
        Property<std::string>{this, "NumberText5"}, Property<std::string>{this, "NumberText6"}};
    DataBinding::EventMethod m_ClickNumber{this, "ClickNumber", &MultiJoinByNumberViewModel::ClickNumber};
    DataBinding::EventMethod m_ClickBack{this, "ClickBack", &MultiJoinByNumberViewModel::ClickBack};
    DataBinding::EventMethod m_ClickClear{this, "ClickClear", &MultiJoinByNumberViewModel::ClickClear};
    DataBinding::EventMethod m_ClickJoin{this, "ClickJoin", &MultiJoinByNumberViewModel::ClickJoin};
    DataBinding::EventMethod m_ClickCancel{this, "ClickCancel", &MultiJoinByNumberViewModel::ClickCancel};
};

} // namespace Velk
