#pragma once

#include "app/widgets/icons/SpriteSets.h"
#include "framework/binding/binders/Binder.h"
#include "outgame/shops/TradeItem.h"

namespace Engine {
class CanvasGroup;
}

namespace Velk {

/// The trade tickets' sprites, one per ticket rarity in its order: gold, silver, bronze.
class TradeItemRaritySpriteSet final : public EnumSpriteSet<TradeItem::Rarity> {
private:
    VELK_REFLECT(TradeItemRaritySpriteSet);
};

/// A trade ticket's picture by its rarity. Without a sprite for it, the picture is hidden.
class TradeTicketIcon : public Component {
public:
    void Set(TradeItem::Rarity rarity);
    void SetSprite(const Ptr<Sprite>& sprite);

    TradeItem::Rarity TicketRarity() const { return m_TradeTicketRarity; }

private:
    VELK_REFLECT(TradeTicketIcon);

    Handle<CanvasGroup> m_RootCanvasGroup;
    Handle<Image> m_Icon;
    Ptr<TradeItemRaritySpriteSet> m_TradeItemRaritySpriteSet;
    TradeItem::Rarity m_TradeTicketRarity = TradeItem::Rarity::Unknown;
};

/// Shows the bound ticket rarity on the TradeTicketIcon beside it.
class TradeTicketIconBinder : public DataBinding::Binder<TradeItem::Rarity> {
protected:
    void OnAwake() override { m_TradeTicketIcon = GetComponent<TradeTicketIcon>(); }
    void OnValueChanged(const TradeItem::Rarity& rarity) override;

private:
    VELK_REFLECT(TradeTicketIconBinder);

    Handle<TradeTicketIcon> m_TradeTicketIcon;
};

} // namespace Velk
