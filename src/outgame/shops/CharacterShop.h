#pragma once

#include "app/scenes/IApiRequester.h"
#include "data/RecordsFwd.h"
#include "data/shops/ShopEnums.h"
#include "outgame/lists/selection/SelectableCollection.h"

namespace Velk {

struct BillingResult;

/// One offer of the character shop on one shelf.
class CharacterShopItem final : public Object {
public:
    /// The free price text is kept only when it is not empty; the price text falls back on the server's.
    CharacterShopItem(Ptr<CharacterShopItemModel> model, bool isPurchased, bool isFree, std::string freePriceText,
                      std::string priceText);

    const Ptr<CharacterShopItemModel> Model;
    bool IsPurchased() const { return m_IsPurchased; }
    bool IsFree() const { return m_IsFree; }
    /// The free price text of a free offer, the store's or the server's price otherwise.
    const std::string& PriceText() const { return m_IsFree ? m_FreePriceText : m_PriceText; }
    /// Marks it purchased, once; later calls do nothing.
    void SetPurchased();

    Action<bool> OnChangedIsPurchased;

private:
    bool m_IsPurchased = false;
    bool m_IsFree = false;
    std::string m_FreePriceText;
    std::string m_PriceText;
};

/// The shelves of the character shop, built from the server's list: the free offer, the packages and three rarities,
/// each ordered with the unpurchased offers first, and why an offer cannot be bought.
class CharacterShop final : public Object {
public:
    using Collection = SelectableCollection<CharacterShopItem>;
    using Selectable = Collection::Item;

    enum class DisableReasonType {
        None = 0,
        Purchased = 1,
        PartialPurchased = 2,
        MoneyShort = 3
    };
    struct DisableReason {
        DisableReasonType Type = DisableReasonType::None;
        /// The owned character's name of a partly purchased offer; empty otherwise.
        std::string SubText;

        static DisableReason None() { return {}; }
        static DisableReason Purchased() { return {DisableReasonType::Purchased, {}}; }
        static DisableReason PartialPurchased(std::string name) {
            return {DisableReasonType::PartialPurchased, std::move(name)};
        }
        static DisableReason MoneyShort() { return {DisableReasonType::MoneyShort, {}}; }
    };

    /// The attribute is held so that its money stays current as the registry merges updates into it. The requester
    /// sends the purchases' requests.
    CharacterShop(const WireArray<Ptr<CharacterShopShelfModel>>& shelves, const Ptr<CharacterShopFreeShelfModel>& free,
                  Ptr<UserAttributeModel> attribute, Weak<IApiRequester> requester = nullptr);

    const Ptr<Collection> Free = Make<Collection>();
    const Ptr<Collection> Package = Make<Collection>();
    const Ptr<Collection> Rare4 = Make<Collection>();
    const Ptr<Collection> Rare3 = Make<Collection>();
    const Ptr<Collection> Rare2 = Make<Collection>();

    /// The offer of a completed purchase.
    Action<Ptr<CharacterShopItem>> OnPurchased;

    const Ptr<Collection>& GetCollection(CharacterShopItemLabel label) const;
    int32_t Money() const;

    /// The single offer (one id) or the package (several) all of whose characters are among the ids.
    Ptr<Selectable> Find(const std::vector<int32_t>& playableCharacterIds) const;
    Ptr<CharacterShopItem> FindContainedPackage(int32_t playableCharacterId) const;
    /// The single offer of the character on the rarity shelves.
    Ptr<CharacterShopItem> FindItem(int32_t playableCharacterId) const;
    static bool TryFindItem(const Collection& collection, int32_t playableCharacterId, Ptr<CharacterShopItem>& item);
    /// Of the packages and rarities, the shelf that holds an offer of the same id.
    Ptr<Collection> FindCollection(const CharacterShopItem& item) const;

    bool HasCharacter(int32_t playableCharacterId) const;
    /// Every character owned; an offer of none counts as purchased.
    bool IsPurchased(const CharacterShopItemModel& model) const;
    bool IsPartialPurchased(const CharacterShopItemModel& model) const;
    /// The first owned character of the offer, in its order.
    Ptr<UserCharacterModel> GetOwnedCharacter(const CharacterShopItemModel& model) const;
    /// Unpurchased offers above purchased ones, and among them those of the store above those of in-game money.
    int32_t CalcDisplayPriority(const CharacterShopItemModel& model) const;
    DisableReason GetDisableReason(const CharacterShopItem& item) const;

    /// Buys the offer: for free, for in-game money or in the store. A purchase raises `OnPurchased`; a purchase that
    /// the store hands back undelivered shows that it is already had and refreshes the shelves.
    void Purchase(const Ptr<CharacterShopItem>& item);
    /// Once all of the offer's characters are held: marks it and what shares its characters purchased, and orders
    /// their shelves again.
    void RefreshItem(const Ptr<CharacterShopItem>& item);
    /// Refreshes each offer whose purchase the new shelves see otherwise.
    void RefreshItems(const WireArray<Ptr<CharacterShopShelfModel>>& shelves);
    /// Marks purchased the package, the single offer and the free offer of the character that are now held whole.
    void UpdatePurchased(int32_t playableCharacterId);

    /// The text of a failed store purchase's alert: none for a purchase that the player cancelled.
    static std::optional<std::string> BillingFailureText(const Error& error);

private:
    void PurchaseFree(const Ptr<CharacterShopItem>& item);
    void PurchaseWithMoney(const Ptr<CharacterShopItem>& item);
    void PurchaseInStore(const Ptr<CharacterShopItem>& item);
    void ReprocessIncompletePurchase(const Ptr<CharacterShopItem>& item);
    void OnRestored(const BillingResult& result);
    void OnBillingException(const Error& error);
    /// The same offers in the order of their display priority now, keeping the selection.
    void Resort(Collection& collection);
    template <class TApi>
    Ptr<Future<Ptr<typename TApi::Response>>> Send(const Ptr<TApi>& api);
    void Raise(const Ptr<CharacterShopItem>& item, const Ptr<IFuture<>>& request);

    Weak<IApiRequester> m_ApiRequester;
    Ptr<UserAttributeModel> m_Attribute;
    std::string m_UserId;
};

} // namespace Velk
