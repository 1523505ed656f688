#include "outgame/account/age/AgeInputScrollItem.h"

#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(AgeInputScrollItem) {
    VELK_FIELDS(m_Text);
    VELK_METHODS(OnClickItem);
}

void AgeInputScrollItem::Setup(std::string_view text) {
    if (m_Text) {
        m_Text->SetText(std::string(text));
    }
}

void AgeInputScrollItem::OnClickItem() {
    if (m_OnClick) {
        m_OnClick(m_Index);
    }
    if (onClickItem) {
        onClickItem(m_Index);
    }
}

} // namespace Velk
