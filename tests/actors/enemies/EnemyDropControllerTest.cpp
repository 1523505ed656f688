/*
 * Checks how many of an item the signed-in user already owns, according to the drop controller.
 * One test stores money and materials, then walks a table of item kinds and expected counts.
 */
#include "actors/enemies/drops/EnemyDropController.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<GeneralItemModel> Item(GeneralItemType type, int64_t id, int32_t count = 1) {
    return GeneralItemModel::Create(type, id, count);
}

TEST(EnemyDropControllerTest, TheOwnedCountGoesByTheItemsKind) {
    SignIn("me");
    UserManager::I()->My()->Attribute()->Money = 1200;
    Store<UserMaterialModel>(R"({"UserId": "me", "UserMaterialId": "m1", "MaterialId": 7, "Count": 4})");
    // Material 8 belongs to another user, so its 9 must not be counted and the table expects 0,
    // while material 7 gives the 4 stored for "me". The kinds with nothing stored here also expect
    // 0.
    Store<UserMaterialModel>(R"({"UserId": "someone", "UserMaterialId": "m2", "MaterialId": 8, "Count": 9})");
    struct Case {
        GeneralItemType type;
        int64_t id;
        int32_t owned;
    };
    for (const Case& c : {Case{GeneralItemType::Money, 0, 1200}, Case{GeneralItemType::Material, 7, 4},
                          Case{GeneralItemType::Material, 8, 0}, Case{GeneralItemType::Weapon, 3, 0},
                          Case{GeneralItemType::GachaTicket, 1, 0}, Case{GeneralItemType::CharacterExp, 0, 0}}) {
        EXPECT_EQ(EnemyDropController::GetTotalItemCount(*Item(c.type, c.id)), c.owned) << EnumName(c.type) << c.id;
    }
}

} // namespace
} // namespace Velk
