#include "outgame/shops/CharacterShop.h"

#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/shops/ShopRecords.h"
#include "platform/billing/BillingManager.h"

#include <algorithm>

namespace Velk {
namespace {

constexpr int32_t UNPURCHASED_PRIORITY = 900000000;
constexpr int32_t STORE_PRIORITY = 90000000;

bool Contains(const WireArray<int32_t>& ids, int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Whether every character of the offer is among the ids.
bool AllAmong(const CharacterShopItemModel& model, const std::vector<int32_t>& ids) {
    return std::ranges::all_of(model.PlayableCharacterIds,
                               [&](int32_t id) { return std::ranges::find(ids, id) != ids.end(); });
}

} // namespace

CharacterShopItem::CharacterShopItem(Ptr<CharacterShopItemModel> model, bool isPurchased, bool isFree,
                                     std::string freePriceText, std::string priceText)
    : Model(std::move(model)), m_IsPurchased(isPurchased), m_IsFree(isFree) {
    if (!freePriceText.empty())
        m_FreePriceText = std::move(freePriceText);
    m_PriceText = !priceText.empty() ? std::move(priceText) : std::string(Model->PriceText);
}

void CharacterShopItem::SetPurchased() {
    if (m_IsPurchased)
        return;
    m_IsPurchased = true;
    OnChangedIsPurchased(true);
}

CharacterShop::CharacterShop(const WireArray<Ptr<CharacterShopShelfModel>>& shelves,
                             const Ptr<CharacterShopFreeShelfModel>& free, Ptr<UserAttributeModel> attribute)
    : m_Attribute(std::move(attribute)), m_UserId(m_Attribute ? std::string(m_Attribute->UserId) : std::string()) {
    const auto byPriority = [this](const Ptr<CharacterShopItemModel>& a, const Ptr<CharacterShopItemModel>& b) {
        return CalcDisplayPriority(*a) > CalcDisplayPriority(*b);
    };
    for (const Ptr<CharacterShopShelfModel>& shelf : shelves) {
        if (!shelf)
            continue;
        const Ptr<Collection>& collection = GetCollection(shelf->CharacterShopItemLabel);
        std::vector<Ptr<CharacterShopItemModel>> models;
        std::ranges::copy_if(shelf->CharacterShopItems, std::back_inserter(models),
                             [](const auto& model) { return model != nullptr; });
        std::ranges::stable_sort(models, byPriority);
        std::vector<Ptr<CharacterShopItem>> items;
        for (const Ptr<CharacterShopItemModel>& model : models)
            items.push_back(Make<CharacterShopItem>(model, IsPurchased(*model), false, std::string(),
                                                    BillingManager::GetPrice(model->Sku)));
        collection->AddRange(items);
        if (collection->Count() > 0)
            collection->Select((*collection)[0]);
    }
    if (!free)
        return;
    std::vector<Ptr<CharacterShopItemModel>> candidates;
    for (const Ptr<CharacterShopShelfModel>& shelf : shelves) {
        if (shelf && shelf->CharacterShopItemLabel != CharacterShopItemLabel::Package)
            std::ranges::copy_if(shelf->CharacterShopItems, std::back_inserter(candidates),
                                 [](const auto& model) { return model != nullptr; });
    }
    std::vector<Ptr<CharacterShopItemModel>> models;
    for (const WireString& id : free->CharacterShopItemIds) {
        const auto found =
            std::ranges::find(candidates, id, [](const auto& model) { return model->CharacterShopItemId; });
        if (found != candidates.end())
            models.push_back(*found);
    }
    std::ranges::stable_sort(models, byPriority);
    std::vector<Ptr<CharacterShopItem>> items;
    for (const Ptr<CharacterShopItemModel>& model : models)
        items.push_back(Make<CharacterShopItem>(model, IsPurchased(*model), true,
                                                "0 " + BillingManager::GetCurrencyCode(model->Sku), std::string()));
    Free->AddRange(items);
    if (Free->Count() > 0)
        Free->Select((*Free)[0]);
}

const Ptr<CharacterShop::Collection>& CharacterShop::GetCollection(CharacterShopItemLabel label) const {
    switch (label) {
    case CharacterShopItemLabel::FreeRarity4:
        return Free;
    case CharacterShopItemLabel::Package:
        return Package;
    case CharacterShopItemLabel::Rarity4:
        return Rare4;
    case CharacterShopItemLabel::Rarity3:
        return Rare3;
    default:
        return Rare2;
    }
}

int32_t CharacterShop::Money() const {
    return m_Attribute ? m_Attribute->Money : 0;
}

Ptr<CharacterShop::Selectable> CharacterShop::Find(const std::vector<int32_t>& playableCharacterIds) const {
    const auto firstOf = [&](const Collection& collection) -> Ptr<Selectable> {
        for (const Ptr<Selectable>& entry : collection) {
            if (AllAmong(*entry->Model->Model, playableCharacterIds))
                return entry;
        }
        return nullptr;
    };
    if (playableCharacterIds.size() != 1)
        return firstOf(*Package);
    for (const Ptr<Collection>& collection : {Rare4, Rare3, Rare2}) {
        if (Ptr<Selectable> found = firstOf(*collection))
            return found;
    }
    return nullptr;
}

Ptr<CharacterShopItem> CharacterShop::FindContainedPackage(int32_t playableCharacterId) const {
    for (const Ptr<CharacterShopItem>& item : Package->GetItems()) {
        if (Contains(item->Model->PlayableCharacterIds, playableCharacterId))
            return item;
    }
    return nullptr;
}

Ptr<CharacterShopItem> CharacterShop::FindItem(int32_t playableCharacterId) const {
    Ptr<CharacterShopItem> item;
    for (const Ptr<Collection>& collection : {Rare4, Rare3, Rare2}) {
        if (TryFindItem(*collection, playableCharacterId, item))
            return item;
    }
    return nullptr;
}

bool CharacterShop::TryFindItem(const Collection& collection, int32_t playableCharacterId,
                                Ptr<CharacterShopItem>& item) {
    for (const Ptr<CharacterShopItem>& each : collection.GetItems()) {
        const auto& ids = each->Model->PlayableCharacterIds;
        if (!ids.empty() && ids.front() == playableCharacterId) {
            item = each;
            return true;
        }
    }
    item = nullptr;
    return false;
}

Ptr<CharacterShop::Collection> CharacterShop::FindCollection(const CharacterShopItem& item) const {
    for (const Ptr<Collection>& collection : {Package, Rare4, Rare3, Rare2}) {
        for (const Ptr<CharacterShopItem>& each : collection->GetItems()) {
            if (each->Model->CharacterShopItemId == item.Model->CharacterShopItemId)
                return collection;
        }
    }
    return nullptr;
}

bool CharacterShop::HasCharacter(int32_t playableCharacterId) const {
    return Database::I().UserCharacters().Find([&](const Ptr<UserCharacterModel>& character) {
        return character->UserId == m_UserId && character->PlayableCharacterId == playableCharacterId;
    }) != nullptr;
}

bool CharacterShop::IsPurchased(const CharacterShopItemModel& model) const {
    return std::ranges::all_of(model.PlayableCharacterIds, [this](int32_t id) { return HasCharacter(id); });
}

bool CharacterShop::IsPartialPurchased(const CharacterShopItemModel& model) const {
    const auto owned =
        std::ranges::count_if(model.PlayableCharacterIds, [this](int32_t id) { return HasCharacter(id); });
    return owned >= 1 && owned < static_cast<std::ptrdiff_t>(model.PlayableCharacterIds.size());
}

Ptr<UserCharacterModel> CharacterShop::GetOwnedCharacter(const CharacterShopItemModel& model) const {
    for (const int32_t id : model.PlayableCharacterIds) {
        if (const auto character = Database::I().UserCharacters().Find([&](const Ptr<UserCharacterModel>& each) {
                return each->UserId == m_UserId && each->PlayableCharacterId == id;
            }))
            return character;
    }
    return nullptr;
}

int32_t CharacterShop::CalcDisplayPriority(const CharacterShopItemModel& model) const {
    int32_t priority = model.DisplayPriority;
    if (!IsPurchased(model))
        priority += UNPURCHASED_PRIORITY;
    if (!model.IsMoneyPayment)
        priority += STORE_PRIORITY;
    return priority;
}

CharacterShop::DisableReason CharacterShop::GetDisableReason(const CharacterShopItem& item) const {
    const CharacterShopItemModel& model = *item.Model;
    if (item.IsPurchased())
        return DisableReason::Purchased();
    if (IsPartialPurchased(model)) {
        std::string name;
        if (const Ptr<UserCharacterModel> owned = GetOwnedCharacter(model)) {
            const Ptr<PlayableCharacterModel> playable = owned->PlayableCharacter();
            const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
            if (character)
                name = character->Name;
        }
        return DisableReason::PartialPurchased(std::move(name));
    }
    if (model.IsMoneyPayment && Money() < model.Price)
        return DisableReason::MoneyShort();
    return DisableReason::None();
}

} // namespace Velk
