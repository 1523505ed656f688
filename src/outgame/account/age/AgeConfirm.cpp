#include "outgame/account/age/AgeConfirm.h"

#include "app/shell/GameManager.h"
#include "net/session/ServerTime.h"
#include "outgame/account/age/AgeInputViewModel.h"

namespace Velk {
namespace {

constexpr int YEAR_WITHOUT_CLOCK = 2020;
constexpr int YEAR_BEFORE_FIRST = 1900;
constexpr int MONTH_COUNT = 12;

Ptr<AgeInputItemViewModel> EntryFor(int value) {
    const auto entry = Make<AgeInputItemViewModel>();
    entry->Setup(value < 0 ? AgeConfirm::BlankText : std::to_string(value));
    return entry;
}

} // namespace

VELK_REGISTER(AgeConfirm) {}

AgeConfirm::AgeConfirm()
    : m_MaxYear(GameManager::IsValid() ? GameManager::I()->GetServerTime()->Get().Year() : YEAR_WITHOUT_CLOCK),
      m_YearCount(std::min(m_MaxYear - YEAR_BEFORE_FIRST, MaxYearCount)) {}

int AgeConfirm::GetYear(int index) const {
    if (index == BlankYearIndex()) {
        return BLANK;
    }
    return m_MaxYear - m_YearCount + index + (index < BlankYearIndex() ? 1 : 0);
}

std::vector<Ptr<AgeInputItemViewModel>> AgeConfirm::GetYearViewModels() const {
    std::vector<Ptr<AgeInputItemViewModel>> entries;
    for (int index = 0; index <= m_YearCount; ++index) {
        entries.push_back(EntryFor(GetYear(index)));
    }
    return entries;
}

std::vector<Ptr<AgeInputItemViewModel>> AgeConfirm::GetMonthViewModels() const {
    std::vector<Ptr<AgeInputItemViewModel>> entries;
    for (int index = 0; index <= MONTH_COUNT; ++index) {
        entries.push_back(EntryFor(GetMonth(index)));
    }
    return entries;
}

void AgeConfirm::SetAge(int year, int month) {
    BirthYear = year;
    BirthMonth = month;
}

bool AgeConfirm::SetAgeFromChoices(int yearIndex, int monthIndex) {
    const int year = GetYear(yearIndex);
    const int month = GetMonth(monthIndex);
    if (year <= 0 || month <= 0)
        return false;
    SetAge(year, month);
    return true;
}

Ptr<UserSettingRegisterBirthdayApi> AgeConfirm::CreateRegisterBirthdayApi() const {
    const auto api = Make<UserSettingRegisterBirthdayApi>();
    api->Param->Year = BirthYear;
    api->Param->Month = BirthMonth;
    return api;
}

} // namespace Velk
