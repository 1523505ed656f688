/*
 * Shows a trade ticket's picture: the binder passes a changed rarity to the icon, which looks up
 * its sprite and shows or hides itself.
 */
#include "outgame/shops/TradeTicketIcon.h"

#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

VELK_REGISTER(TradeItemRaritySpriteSet) {}
VELK_REGISTER(TradeTicketIcon) {
    VELK_FIELDS(m_RootCanvasGroup, m_Icon, m_TradeItemRaritySpriteSet, m_TradeTicketRarity);
}
VELK_REGISTER(TradeTicketIconBinder) {}

void TradeTicketIcon::Set(TradeItem::Rarity rarity) {
    m_TradeTicketRarity = rarity;
    SetSprite(m_TradeItemRaritySpriteSet ? m_TradeItemRaritySpriteSet->Get(rarity) : nullptr);
}

void TradeTicketIcon::SetSprite(const Ptr<Sprite>& sprite) {
    if (!m_Icon)
        return;
    m_Icon->SetSprite(sprite);
    // With a canvas group, alpha hides everything under the root; without one, just the image is
    // disabled.
    if (m_RootCanvasGroup)
        m_RootCanvasGroup->SetAlpha(sprite ? 1.0f : 0.0f);
    else
        m_Icon->SetEnabled(sprite != nullptr);
}

void TradeTicketIconBinder::OnValueChanged(const TradeItem::Rarity& rarity) {
    if (m_TradeTicketIcon)
        m_TradeTicketIcon->Set(rarity);
}

} // namespace Velk
