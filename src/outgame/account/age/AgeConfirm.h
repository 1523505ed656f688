#pragma once

#include "net/endpoints/UserSettingApis.h"

namespace Velk {

class AgeInputItemViewModel;

/// A year and a month to be picked, and the two lists to pick them from. Each list has a blank entry: the months' is
/// first, and the years' lies among the years, so that the picker suggests no age.
class AgeConfirm : public Object {
public:
    static constexpr int MaxYearCount = 130;
    /// How many years come after the blank entry.
    static constexpr int BlankYearDiff = 15;
    static constexpr const char* BlankText = "ーー";
    static constexpr int BLANK = -1;

    /// The years run up to the server's present one.
    AgeConfirm();

    int YearCount() const { return m_YearCount; }
    int BlankYearIndex() const { return m_YearCount - BlankYearDiff; }
    /// Of a list entry; BLANK for the blank one.
    int GetYear(int index) const;
    int GetMonth(int index) const { return index > 0 ? index : BLANK; }
    std::vector<Ptr<AgeInputItemViewModel>> GetYearViewModels() const;
    std::vector<Ptr<AgeInputItemViewModel>> GetMonthViewModels() const;

    void SetAge(int year, int month);
    /// Sets the age from the chosen entries of the year and month lists; false, changing nothing, while either is
    /// still blank.
    bool SetAgeFromChoices(int yearIndex, int monthIndex);
    /// Sends the birth month to be kept by the server.
    Ptr<UserSettingRegisterBirthdayApi> CreateRegisterBirthdayApi() const;

    int BirthYear = 0;
    int BirthMonth = 0;
    std::string Title;
    std::string Message;
    std::string WarningMessage;

private:
    int m_MaxYear;
    int m_YearCount;
};

} // namespace Velk
