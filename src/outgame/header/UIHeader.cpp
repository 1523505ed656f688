/*
 * Writes a money amount into a bound text, zero-padded to ten digits: 1234 shows as 0000001234.
 */
#include "outgame/header/UIHeader.h"

#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIHeader) {
    VELK_FIELDS(m_TextMoney);
    VELK_METHODS(Draw);
}

void UIHeader::Draw(int money) {
    m_TextMoney->SetText(Format("{0:D10}", money));
}

} // namespace Velk
