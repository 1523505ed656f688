/*
 * Checks the character shop against records written as JSON by hand: how offers are ordered and
 * looked up, why one cannot be bought, and how purchases spread between shelves. The fixture fills
 * the shared database and signs a player in, then each shop test nests offer texts into shelves
 * and opens a shop on them. Ownership is read from stored records, so a test that grants a
 * character after opening calls one of the shop's refresh methods before it looks at the flags.
 * The last test needs no shop and compares only the texts for failed store purchases.
 */
#include "outgame/shops/CharacterShop.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "platform/billing/BillingResult.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Reason = CharacterShop::DisableReasonType;

// SignIn and Own both use this id. They have to agree, or the characters stored by Own would
// belong to somebody other than the signed-in player.
constexpr const char* USER = "shopper";

struct CharacterShopTest : testing::Test {
    CharacterShopTest() {
        // The database is reached through a shared instance while gtest builds a new fixture for
        // each test, so records of the previous test are dropped here. This has to come before the
        // Store calls below, which it would otherwise undo.
        Database::I().Clear();
        SignIn(USER);
        // Doubled braces come out as single ones in the formatted text, so id 11 gives
        // {"CharacterId": 11, "Name": "Hero11"}. The partly owned case further down expects
        // exactly that name.
        for (const int id : {11, 12, 13, 14})
            Store<CharacterModel>(Engine::Format(R"({{"CharacterId": {0}, "Name": "Hero{0}"}})", id));
        // Playable and plain character ids are kept equal, so a number in an offer also tells
        // which HeroN it stands for.
        for (const int id : {11, 12, 13, 14})
            Store<PlayableCharacterModel>(Engine::Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}}})", id));
        // The balance the price cases are measured against: 1000 can still be paid, 1001 cannot.
        UserManager::I()->My()->Attribute()->Money = 1000;
    }

    // Writes the ownership record and nothing else; no shop is told. The record id is derived from
    // the character, for example "owned-11", so each character has its own.
    static void Own(int playableCharacterId) {
        Store<UserCharacterModel>(
            Engine::Format(R"({{"UserId": "{0}", "UserCharacterId": "owned-{1}", "PlayableCharacterId": {1}}})", USER,
                           playableCharacterId));
    }

    /// An offer as the server lists it.
    static std::string Offer(const std::string& id, std::initializer_list<int> characters, bool money, int price,
                             int priority) {
        // Joins the ids with commas and no brackets, since the template supplies those: {11, 12}
        // becomes 11,12. The empty check keeps a comma from leading the list.
        std::string ids;
        for (const int each : characters)
            ids += (ids.empty() ? "" : ",") + std::to_string(each);
        // The flag is spelled out as true or false to be a JSON literal, and the price is used
        // twice, so a price of 0 also gives the text "0 G".
        return Engine::Format(R"({{"CharacterShopItemId": "{0}", "Sku": "sku-{0}", "Name": "Offer {0}",
            "IsMoneyPayment": {1}, "Price": {2}, "PriceText": "{2} G", "PlayableCharacterIds": [{3}],
            "DisplayPriority": {4}}})",
                              id, money ? "true" : "false", price, ids, priority);
    }

    // The offers must be finished JSON objects, as Offer returns them, because they are pasted in
    // unchanged. They keep the order given, and the label is written as its number.
    static Ptr<CharacterShopShelfModel> Shelf(CharacterShopItemLabel label, std::initializer_list<std::string> offers) {
        std::string items;
        for (const std::string& each : offers)
            items += (items.empty() ? "" : ",") + each;
        return Record<CharacterShopShelfModel>(Engine::Format(
            R"({{"CharacterShopItemLabel": {0}, "CharacterShopItems": [{1}]}})", static_cast<int>(label), items));
    }

    // freeIds is pasted between brackets, so it must already be a list of quoted ids such as
    // "low", "high". Left empty, the shop gets a null free shelf instead of one without offers.
    Ptr<CharacterShop> Open(std::initializer_list<Ptr<CharacterShopShelfModel>> shelves,
                            const std::string& freeIds = "") {
        WireArray<Ptr<CharacterShopShelfModel>> list(shelves);
        const Ptr<CharacterShopFreeShelfModel> free =
            freeIds.empty() ? nullptr
                            : Record<CharacterShopFreeShelfModel>(Engine::Format(
                                  R"({{"CharacterShopItemLabel": 1, "CharacterShopItemIds": [{0}]}})", freeIds));
        // The shop is handed the signed-in user's own attribute, the one whose Money the
        // constructor set.
        return Make<CharacterShop>(list, free, UserManager::I()->My()->Attribute());
    }

    // Keeps the order of the collection, so comparing the result checks the sorting as well as the
    // content.
    static std::vector<std::string> Ids(const CharacterShop::Collection& collection) {
        std::vector<std::string> ids;
        for (const Ptr<CharacterShopItem>& item : collection.GetItems())
            ids.emplace_back(item->Model->CharacterShopItemId);
        return ids;
    }
};

TEST_F(CharacterShopTest, OrdersUnpurchasedOffersFirstAndStoreOffersBeforeMoneyOffers) {
    Own(12);
    const auto shop = Open({Shelf(CharacterShopItemLabel::Rarity4,
                                  {Offer("money-high", {11}, true, 10, 50), Offer("owned", {12}, false, 0, 90),
                                   Offer("store-low", {13}, false, 0, 1), Offer("money-tie", {14}, true, 10, 50)})});
    // Being purchased outweighs everything: "owned" comes last despite the top priority of 90.
    // Next, a store offer with priority 1 still precedes money offers with 50, and the two that
    // tie at 50 appear as they were listed.
    EXPECT_EQ(Ids(*shop->Rare4), (std::vector<std::string>{"store-low", "money-high", "money-tie", "owned"}));
    EXPECT_EQ(shop->Rare4->Selected()->Model->CharacterShopItemId, "store-low");
    // No package shelf was passed, yet the collection exists; it is merely empty and has a null
    // selection.
    EXPECT_EQ(shop->Package->Count(), 0);
    EXPECT_EQ(shop->Package->Selected(), nullptr);
}

TEST_F(CharacterShopTest, LabelsPutEachShelfOnItsCollection) {
    const auto shop = Open({Shelf(CharacterShopItemLabel::Package, {Offer("p", {11, 12}, false, 0, 0)}),
                            Shelf(CharacterShopItemLabel::Rarity3, {Offer("r3", {13}, true, 1, 0)}),
                            Shelf(CharacterShopItemLabel::Rarity2, {Offer("r2", {14}, true, 1, 0)})});
    EXPECT_EQ(Ids(*shop->Package), std::vector<std::string>{"p"});
    EXPECT_EQ(Ids(*shop->Rare3), std::vector<std::string>{"r3"});
    EXPECT_EQ(Ids(*shop->Rare2), std::vector<std::string>{"r2"});
    EXPECT_EQ(shop->FindContainedPackage(12)->Model->CharacterShopItemId, "p");
    EXPECT_EQ(shop->FindItem(14)->Model->CharacterShopItemId, "r2");
    // The ids are given as {12, 11} while the offer lists {11, 12}, so the order of the characters
    // must not matter. The result wraps the item, hence the two steps through Model to reach the
    // record.
    EXPECT_EQ(shop->Find({12, 11})->Model->Model->CharacterShopItemId, "p");
    EXPECT_EQ(shop->Find({13})->Model->Model->CharacterShopItemId, "r3");
    EXPECT_EQ(shop->Find({99}), nullptr);
    EXPECT_EQ(shop->FindCollection(*shop->FindItem(13)), shop->Rare3);
}

TEST_F(CharacterShopTest, TellsWhyAnOfferCannotBeBought) {
    Own(11);
    Own(13);
    const auto shop = Open({Shelf(CharacterShopItemLabel::Package,
                                  {Offer("partly-owned", {12, 11}, false, 0, 0), Offer("owned", {13}, false, 0, 0)}),
                            Shelf(CharacterShopItemLabel::Rarity4,
                                  {Offer("exact", {14}, true, 1000, 0), Offer("short", {12}, true, 1001, 0)})});
    // Characters 11 and 13 are held. "owned" has only 13 and counts as purchased; "partly-owned"
    // has 12 and 11, so it is partial and names the one already held, Hero11. The other two sit on
    // either side of the balance of 1000.
    const struct {
        const char* id;
        Reason reason;
        const char* subText;
    } cases[] = {
        {"owned", Reason::Purchased, ""},
        {"partly-owned", Reason::PartialPurchased, "Hero11"},
        {"exact", Reason::None, ""},
        {"short", Reason::MoneyShort, ""},
    };
    // Offers are looked up by id because the shop sorts its shelves, so positions need not follow
    // the order they were written in. The assertion ends the test before a null item could be
    // dereferenced.
    for (const auto& each : cases) {
        Ptr<CharacterShopItem> item;
        for (const auto& collection : {shop->Package, shop->Rare4})
            for (const Ptr<CharacterShopItem>& offer : collection->GetItems())
                if (offer->Model->CharacterShopItemId == each.id)
                    item = offer;
        ASSERT_NE(item, nullptr) << each.id;
        const auto reason = shop->GetDisableReason(*item);
        EXPECT_EQ(reason.Type, each.reason) << each.id;
        EXPECT_EQ(reason.SubText, each.subText) << each.id;
    }
}

TEST_F(CharacterShopTest, TheFreeShelfTakesItsOffersFromTheRarityShelvesAndSkipsUnknownIds) {
    const auto shop = Open(
        {Shelf(CharacterShopItemLabel::Package, {Offer("pack", {11, 12}, false, 0, 0)}),
         Shelf(CharacterShopItemLabel::Rarity4, {Offer("low", {11}, false, 0, 1), Offer("high", {12}, false, 0, 5)})},
        R"("pack", "low", "missing", "high")");
    // "pack" exists but sits on the package shelf, and "missing" is on no shelf, so both are left
    // out. The rest follow priority, 5 before 1, and not the order of the id list.
    EXPECT_EQ(Ids(*shop->Free), (std::vector<std::string>{"high", "low"}));
    const Ptr<CharacterShopItem> free = shop->Free->Selected();
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->IsFree());
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with "0 " and leaves the rest open.
    EXPECT_EQ(free->PriceText().rfind("0 ", 0), 0u) << free->PriceText();
    // The free item and the shelf item share one record, but being free belongs to the item: the
    // shelf item below still shows the record's own price text.
    EXPECT_EQ(free->Model, shop->FindItem(12)->Model);
    EXPECT_EQ(shop->FindItem(12)->PriceText(), "0 G");
}

TEST_F(CharacterShopTest, PurchasedFlagsChangeOnceAndTellOnce) {
    const auto shop = Open({Shelf(CharacterShopItemLabel::Rarity4, {Offer("a", {11}, true, 1, 0)})});
    const Ptr<CharacterShopItem> item = shop->Rare4->Selected();
    int told = 0;
    // Adding 1 for true and 100 for false lets one number tell both count and value: a repeated
    // call would give 2, and a false one at least 100.
    item->OnChangedIsPurchased.Add(item, [&](bool purchased) { told += purchased ? 1 : 100; });
    item->SetPurchased();
    item->SetPurchased();
    EXPECT_TRUE(item->IsPurchased());
    EXPECT_EQ(told, 1);
    // Character 11 was never stored as owned and the price of 1 is affordable, so the reason can
    // come only from the flag set on the item.
    EXPECT_EQ(shop->GetDisableReason(*item).Type, Reason::Purchased);
}

// A package had whole marks the single offers of its characters purchased, and each drops below the unpurchased
// offers of its shelf, which keeps its selection; a single offer had marks the package purchased once it is held
// whole, and not before.
TEST_F(CharacterShopTest, APurchaseMarksWhatSharesItsCharactersAndOrdersTheirShelvesAgain) {
    const auto shop = Open(
        {Shelf(CharacterShopItemLabel::Package,
               {Offer("pack", {11, 12}, false, 0, 10), Offer("other", {13, 14}, false, 0, 5)}),
         Shelf(CharacterShopItemLabel::Rarity4, {Offer("s11", {11}, false, 0, 20), Offer("s13", {13}, false, 0, 10)}),
         Shelf(CharacterShopItemLabel::Rarity3, {Offer("s12", {12}, true, 100, 0)})});
    ASSERT_EQ(Ids(*shop->Rare4), (std::vector<std::string>{"s11", "s13"}));
    const Ptr<CharacterShopItem> pack = shop->Package->Selected();
    const Ptr<CharacterShopItem> s11 = shop->Rare4->Selected();
    shop->RefreshItem(pack);
    EXPECT_FALSE(pack->IsPurchased()) << "nothing is marked before the characters are held";

    Own(11);
    Own(12);
    shop->RefreshItem(pack);
    EXPECT_TRUE(pack->IsPurchased());
    EXPECT_TRUE(s11->IsPurchased());
    EXPECT_TRUE(shop->FindItem(12)->IsPurchased());
    // s11 has priority 20 against 10 and led this shelf before; being purchased now puts it behind
    // s13.
    EXPECT_EQ(Ids(*shop->Rare4), (std::vector<std::string>{"s13", "s11"}));
    EXPECT_EQ(shop->Rare4->Selected(), s11) << "the selection stays on the same offer";

    const Ptr<CharacterShopItem> other = shop->FindContainedPackage(13);
    Own(13);
    shop->RefreshItem(shop->FindItem(13));
    EXPECT_TRUE(shop->FindItem(13)->IsPurchased());
    EXPECT_FALSE(other->IsPurchased()) << "14 is not held yet";
    Own(14);
    // Character 14 has no single offer in this shop, so the update is given the character id
    // instead of an item. With 13 and 14 both held, the package is complete.
    shop->UpdatePurchased(14);
    EXPECT_TRUE(other->IsPurchased());
}

// The free offer had empties the free shelf, which tells of it, and orders the rarity shelf of its character again;
// a refresh from a new list finds the offers whose purchase it sees otherwise.
TEST_F(CharacterShopTest, AFreeOfferHadEmptiesTheFreeShelfAndANewListRefreshesWhatChanged) {
    // Kept in a variable because the same shelves are used twice, to open the shop and to refresh
    // it. What differs at the refresh is therefore the player's ownership, not the offers.
    const auto shelves = {
        Shelf(CharacterShopItemLabel::Rarity4, {Offer("s11", {11}, false, 0, 20), Offer("s12", {12}, false, 0, 10)}),
        Shelf(CharacterShopItemLabel::Rarity3, {Offer("s13", {13}, true, 1, 0)})};
    const auto shop = Open(shelves, R"("s11")");
    int cleared = 0;
    shop->Free->OnClear.Add(shop, [&] { ++cleared; });
    Own(11);
    // The selected free item stands for s11, so refreshing it must also reach the item for s11 on
    // the rarity shelf, as the checks below show.
    shop->RefreshItem(shop->Free->Selected());
    EXPECT_EQ(shop->Free->Count(), 0);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(shop->FindItem(11)->IsPurchased());
    EXPECT_EQ(Ids(*shop->Rare4), (std::vector<std::string>{"s12", "s11"}));

    Own(13);
    shop->RefreshItems(WireArray<Ptr<CharacterShopShelfModel>>(shelves));
    EXPECT_TRUE(shop->FindItem(13)->IsPurchased());
    EXPECT_FALSE(shop->FindItem(12)->IsPurchased());
}

// What the player is told of a store purchase that failed: nothing when they cancelled it, that the payment is not
// done while the store waits, and otherwise the failure with its code, whose store result follows an underscore.
TEST_F(CharacterShopTest, AFailedStorePurchaseIsToldWithItsCodeOrNotAtAll) {
    LoadTexts();
    using enum BillingErrorCode;
    // An empty optional means nothing is shown, which is not the same as an empty text. That
    // covers errors without a billing code and errors that are not billing exceptions too. The
    // arguments 7 and 3 end up as "_37", the last one first; without them the code stands alone,
    // as in 1007.
    const struct {
        Error error;
        std::optional<std::string> text;
    } cases[] = {
        {BillingException("cancel", NativeCancel), std::nullopt},
        {BillingException("aborted", NativeAborted), std::nullopt},
        {BillingException("no code"), std::nullopt},
        {Error(Exception("not the store's")), std::nullopt},
        {BillingException("pending", NativePending), "The payment could not be completed."},
        {BillingException("deferred", NativeDeferred), "The payment could not be completed."},
        {BillingException("failed", NativeFailResult, 7, 3), "The purchase failed.\n(Error code: 1004_37)"},
        {BillingException("other", NativeAnotherError), "The purchase failed.\n(Error code: 1007)"},
        {BillingException("parse", ProductParseError), "The purchase failed.\n(Error code: 2001)"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CharacterShop::BillingFailureText(each.error), each.text) << each.error.Message();
}

} // namespace
} // namespace Velk
