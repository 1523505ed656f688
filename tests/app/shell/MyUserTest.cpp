/*
 * Checks what the signed-in user is said to own, using records stored straight into the database.
 * The tests sign in a user, store JSON records that mix this user's entries with those of others,
 * and then ask for parties, tickets, capacities or items. Ownership is decided by the user id in
 * each record, so foreign entries serve as bait that must not be counted. One test also sets the
 * clock, because tickets expire.
 */
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "engine/core/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

TEST(MyUser, NobodyIsSignedInAtFirst) {
    EXPECT_FALSE(UserManager::HasMy());
    // Asking for the id is allowed without a user and gives an empty text.
    EXPECT_EQ(UserManager::GetMyUserId(), "");
    Testing::SignIn("me");
    EXPECT_EQ(UserManager::GetMyUserId(), "me");
    // Clearing the database also signs the user out.
    Database::I().Clear();
    EXPECT_FALSE(UserManager::HasMy());
}

TEST(MyUser, PartiesOfFriendsAreNeverMine) {
    Testing::SignIn("me");
    const Ptr<MyUser> my = UserManager::I()->My();
    // The number matches the friend's party stored next, so only the owner's id can keep that
    // party out.
    my->Attribute()->CurrentPartyNo = 2;
    Store<UserPartyModel>(R"({"UserId":"friend","UserPartyId":"f","No":2})");
    EXPECT_FALSE(my->GetCurrentParty());
    EXPECT_EQ(my->GetCurrentPartyNo(), -1);

    const auto first = Store<UserPartyModel>(R"({"UserId":"me","UserPartyId":"a","No":1})");
    const auto second = Store<UserPartyModel>(R"({"UserId":"me","UserPartyId":"b","No":2})");
    EXPECT_EQ(my->GetCurrentParty(), second);
    EXPECT_EQ(my->GetPartyByNo(2), second);
    // Party 1 is a real match, while 0 and 3 belong to no party and fall back to the first one.
    for (const int32_t no : {1, 0, 3}) {
        EXPECT_EQ(my->GetPartyByNo(no), first);
    }
    my->Attribute()->CurrentPartyNo = 9;
    // A current number without a party falls back in the same way, but with a warning.
    Testing::ExpectWarning("[MyUser] Invalid Party No 9");
    EXPECT_EQ(my->GetCurrentParty(), first);
}

TEST(MyUser, GachaTicketsCountUntilTheyExpire) {
    // Fixes the time to the exact moment at which ticket c expires.
    WallClock::Set(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    Testing::SignIn("me");
    Store<UserGeneralItemDataSetModel>(R"({"UserGachaTickets":[
        {"UserGachaTicketId":"a","UserId":"me","GachaTicketId":1,"Count":1,"ExpireAt":"2030-01-02T00:00:00Z"},
        {"UserGachaTicketId":"b","UserId":"me","GachaTicketId":1,"Count":2,"ExpireAt":"2031-01-01T00:00:00Z"},
        {"UserGachaTicketId":"c","UserId":"me","GachaTicketId":1,"Count":4,"ExpireAt":"2030-01-01T00:00:00Z"},
        {"UserGachaTicketId":"d","UserId":"me","GachaTicketId":2,"Count":8,"ExpireAt":"2031-01-01T00:00:00Z"},
        {"UserGachaTicketId":"e","UserId":"you","GachaTicketId":1,"Count":16,"ExpireAt":"2031-01-01T00:00:00Z"}]})");
    // Tickets a and b give 1 + 2 = 3. Ticket c is out because its time has just come, d is of
    // another kind and e belongs to someone else. The counts are powers of two, so a wrong sum
    // shows which ticket slipped in.
    EXPECT_EQ(UserManager::I()->My()->GetGachaTicketCount(1), 3);
}

TEST(MyUser, TheBagIsOverOnlyBeyondItsCapacity) {
    Testing::SignIn("me");
    // The limit of -1 is not reported for an empty bag, although 0 is more than -1.
    Database::I().UpdateItemCapacities(Record<BootMasterDataSetModel>(
        R"({"ItemCapacities":[{"Type":6,"Max":0},{"Type":10,"Max":-1},{"Type":1,"Max":1}]})"));
    Store<UserGeneralItemDataSetModel>(R"({"UserWeapons":[{"UserWeaponId":"a","UserId":"me"},
        {"UserWeaponId":"b","UserId":"me","Status":1},{"UserWeaponId":"c","UserId":"friend"}]})");
    Testing::LoadTexts();
    const Ptr<MyUser> my = UserManager::I()->My();
    // Only weapon a counts: b has another status and c is the friend's. One weapon with a limit of
    // 1 is full but not over.
    EXPECT_TRUE(my->CheckItemCapacitiesOver().types.empty());
    EXPECT_EQ(my->CheckItemCapacitiesOver().message, "");

    // Storing adds to what is there, so weapons a and d now make 2 against a limit of 1.
    Store<UserGeneralItemDataSetModel>(R"({"UserWeapons":[{"UserWeaponId":"d","UserId":"me"}],
        "UserMountMonsters":[{"UserId":"me"}]})");
    EXPECT_EQ(my->CheckItemCapacitiesOver().types,
              (std::vector{GeneralItemType::MountMonster, GeneralItemType::Weapon}));
    const std::string labels =
        TextHolder::CommonTxt(TextIdCommon::Buddy) + "、" + TextHolder::CommonTxt(TextIdCommon::Weapon);
    // The message names the types in the order of the list above, joined by the Japanese comma.
    EXPECT_EQ(my->CheckItemCapacitiesOver().message, "You are carrying too many: " + labels + ".\nPlease make room.");
}

TEST(MyUser, OwnedItemsForARecipeAreMineAndUsable) {
    Testing::SignIn("me");
    Store<UserGeneralItemDataSetModel>(R"({
        "GeneralItemDataSet":{"Weapons":[{"WeaponId":1,"Use":3},{"WeaponId":2,"Use":1}]},
        "UserWeapons":[{"UserId":"friend","UserWeaponId":"theirs","WeaponId":1},
                       {"UserId":"me","UserWeaponId":"sold","WeaponId":1,"Status":1},
                       {"UserId":"me","UserWeaponId":"mine","WeaponId":1},
                       {"UserId":"me","UserWeaponId":"starter","WeaponId":2}],
        "UserMaterials":[{"UserId":"me","UserMaterialId":"stack","MaterialId":1,"Count":7}]})");
    // Writes each match as its id, the count and the current count, so one comparison covers which
    // items are found and with what amounts.
    const auto find = [](GeneralItemType type, int64_t id) {
        std::string found;
        for (const auto& item : UserGeneralItemModel::FindUserGeneralItemModel(GeneralItemModel::Create(type, id, 1))) {
            found += Format("{0} {1}/{2};", item->Id, item->Count, item->CurrentCount);
        }
        return found;
    };
    // Of the three records of weapon 1, one is the friend's and one has status 1, which leaves a
    // single match.
    EXPECT_EQ(find(GeneralItemType::Weapon, 1), "mine 1/1;");
    // The user does own this weapon; its master record with Use 1 keeps it out.
    EXPECT_EQ(find(GeneralItemType::Weapon, 2), "");
    // A stack reports its 7 pieces as the current count, with the count itself at 0.
    EXPECT_EQ(find(GeneralItemType::Material, 1), "stack 0/7;");

    const auto theirs = UserGeneralItemModel::Create(GeneralItemType::Weapon, "theirs", 1);
    // An empty user id accepts any owner, while a given one must match the record.
    EXPECT_TRUE(theirs->GetUserWeapon(""));
    EXPECT_FALSE(theirs->GetUserWeapon("me"));
}

} // namespace
} // namespace Velk
