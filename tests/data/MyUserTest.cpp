/*
 * Checks how the signed-in user is told apart from other users whose records share the same
 * tables. Sign-in comes first in a test, then JSON records go into the global database, then
 * lookups run against them. Clearing that database also signs the user out.
 */
#include "data/account/UserAttributeModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

TEST(MyUser, NobodyIsSignedInAtFirst) {
    EXPECT_FALSE(UserManager::HasMy());
    EXPECT_EQ(UserManager::GetMyUserId(), "");
    Testing::SignIn("me");
    EXPECT_EQ(UserManager::GetMyUserId(), "me");
    Database::I().Clear();
    EXPECT_FALSE(UserManager::HasMy());
}

TEST(MyUser, PartiesOfFriendsAreNeverMine) {
    Testing::SignIn("me");
    const Ptr<MyUser> my = UserManager::I()->My();
    // The friend's party has this same number, so a lookup that matched on number alone would
    // return it.
    my->Attribute()->CurrentPartyNo = 2;
    Store<UserPartyModel>(R"({"UserId":"friend","UserPartyId":"f","No":2})");
    EXPECT_FALSE(my->GetCurrentParty());
    EXPECT_EQ(my->GetCurrentPartyNo(), -1);

    const auto first = Store<UserPartyModel>(R"({"UserId":"me","UserPartyId":"a","No":1})");
    const auto second = Store<UserPartyModel>(R"({"UserId":"me","UserPartyId":"b","No":2})");
    EXPECT_EQ(my->GetCurrentParty(), second);
    EXPECT_EQ(my->GetPartyByNo(2), second);
    // Number 1 matches directly, while 0 and 3 belong to no party and fall back to party 1.
    for (const int32_t no : {1, 0, 3}) {
        EXPECT_EQ(my->GetPartyByNo(no), first);
    }
    my->Attribute()->CurrentPartyNo = 9;
    Testing::ExpectWarning("[MyUser] Invalid Party No 9");
    EXPECT_EQ(my->GetCurrentParty(), first);
}

TEST(MyUser, OwnedItemsForARecipeAreMineAndUsable) {
    Testing::SignIn("me");
    // Weapon 1 has three copies: one is another user's and one has Status 1, which leaves "mine".
    // Weapon 2 is owned but has Use 1, so it yields nothing.
    Store<UserGeneralItemDataSetModel>(R"({
        "GeneralItemDataSet":{"Weapons":[{"WeaponId":1,"Use":3},{"WeaponId":2,"Use":1}]},
        "UserWeapons":[{"UserId":"friend","UserWeaponId":"theirs","WeaponId":1},
                       {"UserId":"me","UserWeaponId":"sold","WeaponId":1,"Status":1},
                       {"UserId":"me","UserWeaponId":"mine","WeaponId":1},
                       {"UserId":"me","UserWeaponId":"starter","WeaponId":2}],
        "UserMaterials":[{"UserId":"me","UserMaterialId":"stack","MaterialId":1,"Count":7}]})");
    const auto find = [](GeneralItemType type, int64_t id) {
        std::string found;
        for (const auto& item : UserGeneralItemModel::FindUserGeneralItemModel(GeneralItemModel::Create(type, id, 1))) {
            found += Format("{0} {1}/{2};", item->Id, item->Count, item->CurrentCount);
        }
        return found;
    };
    EXPECT_EQ(find(GeneralItemType::Weapon, 1), "mine 1/1;");
    EXPECT_EQ(find(GeneralItemType::Weapon, 2), "");
    // The stack's 7 lands in CurrentCount while Count starts at 0; a single weapon reports 1 for
    // both.
    EXPECT_EQ(find(GeneralItemType::Material, 1), "stack 0/7;");

    const auto theirs = UserGeneralItemModel::Create(GeneralItemType::Weapon, "theirs", 1);
    EXPECT_TRUE(theirs->GetUserWeapon(""));
    // Naming an owner makes the lookup refuse a weapon held by someone else.
    EXPECT_FALSE(theirs->GetUserWeapon("me"));
}

} // namespace
} // namespace Velk
