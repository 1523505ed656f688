/*
 * Turns one detail record into two bound strings, and clears both without a record, so a reused
 * line keeps no old text.
 */
#include "outgame/lists/abilities/PassiveSkillDetailTextViewModel.h"

#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(PassiveSkillDetailTextViewModel) {}

void PassiveSkillDetailTextViewModel::Setup(const Ptr<PassiveSkillDetailModel>& detail) {
    m_TypeText.Set(detail ? std::string(detail->Description) : std::string());
    m_ValueText.Set(detail ? std::string(detail->ValueWithUnit) : std::string());
}

} // namespace Velk
