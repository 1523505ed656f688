/*
 * Copies a farm's per-step experience into properties for binding and hands the elements on to the
 * nested row.
 */
#include "outgame/farm/FarmExpViewModel.h"

#include "outgame/farm/FarmDetail.h"

namespace Velk {

VELK_REGISTER(FarmExpViewModel) {}

void FarmExpViewModel::Setup(const FarmExp& exp) {
    m_Hp.Set(exp.Hp());
    m_Sp.Set(exp.Sp());
    m_PhysicalAttack.Set(exp.Attack());
    m_PhysicalDefense.Set(exp.PhysicalDefense());
    m_MagicalAttack.Set(exp.Attack());
    m_MagicalDefense.Set(exp.MagicalDefense());
    // The constructor creates the row, so it exists before the first Setup.
    m_ElementalValue.Get()->Setup(exp);
}

} // namespace Velk
