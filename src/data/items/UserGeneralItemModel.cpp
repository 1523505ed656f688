/*
 * Turns owned records into references made of a type, an id and two counts, and turns such
 * references back into records. The CreateWithModel overloads fill a reference from a record, and
 * the getters use Type to choose the Database table in which Id is then looked up.
 * FindUserGeneralItemModel goes from a master item to references: it scans the matching table
 * through ReferToMine, which builds each result with CreateWithModel. A reference keeps only the
 * record's id, so a getter sees whatever the Database holds at the time of the call.
 */
#include "data/items/UserGeneralItemModel.h"

#include "data/account/UserAttributeModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"

namespace Velk {

VELK_RECORD(UserGeneralItemModel, Type, Id, Count, CurrentCount);
VELK_RECORD(UserGeneralItemDataSetModel, UserAttribute, CurrentGold, UserWeapons, UserAccessories, UserMountMonsters,
            UserOptionMonsters, UserMaterials, UserLimitBreakMaterials, UserUpgradeMaterials, UserCharacters,
            UserUtilityTickets, UserDevilStones, UserStamps, UserEmblems, UserGachaTickets, UserFarmBuildings,
            UserTradeTickets, GeneralItemDataSet, UserMountMonsterEggStatus);
VELK_RECORD(DummyUserGeneralItemAdaptDataModel, Type, Id, UserGeneralItemId);

namespace {

// Passing this value also selects the CreateWithModel overload that takes a count, so CurrentCount
// receives the stack size. Without it a stack of 10 would come back as Count 10 and CurrentCount 0
// instead of 0 and 10.
constexpr int32_t NONE_TO_SPEND_YET = 0;

// Filters a lookup result by owner. A null record stays null, and an empty userId accepts
// whichever owner the record has.
template <class T>
Ptr<T> IfOwnedBy(const Ptr<T>& owned, const std::string& userId) {
    // The null test must stay first, because the owner comparison dereferences the record. For a
    // record owned by "a", the userId "" or "a" returns it and "b" gives nullptr.
    return owned && (userId.empty() || owned->UserId == userId) ? owned : nullptr;
}

/// `count` is given for stacks and left out for unique records.
template <class T, class TPredicate, class... TCount>
std::vector<Ptr<UserGeneralItemModel>> ReferToMine(const ModelTable<T>& table, TPredicate matches, TCount... count) {
    // Read once before the scan, so that all rows are compared with the same user.
    const std::string myUserId = UserManager::GetMyUserId();
    std::vector<Ptr<UserGeneralItemModel>> references;
    for (const Ptr<T>& owned : table) {
        // The owner is compared first, so the predicate, which may do further lookups, runs only
        // on the current user's records.
        if (owned->UserId == myUserId && matches(*owned)) {
            // The pack holds either nothing or one count. An empty pack calls the one-argument
            // overload for unique records, and a pack with a count calls the stack overload.
            references.push_back(UserGeneralItemModel::CreateWithModel(owned, count...));
        }
    }
    return references;
}

} // namespace

// The other factories all end here. The id is taken by value and moved into the item, and the
// counts are stored as given, without a check of one against the other.
Ptr<UserGeneralItemModel> UserGeneralItemModel::Create(GeneralItemType type, WireString id, int32_t count,
                                                       int32_t currentCount) {
    auto item = Make<UserGeneralItemModel>();
    item->Type = type;
    item->Id = std::move(id);
    item->Count = count;
    item->CurrentCount = currentCount;
    return item;
}

// For amounts that have no record behind them: 50 out of 200 gives an empty Id, Count 50 and
// CurrentCount 200.
Ptr<UserGeneralItemModel> UserGeneralItemModel::Create(GeneralItemType type, int32_t count, int32_t currentCount) {
    return Create(type, WireString(), count, currentCount);
}

// Id receives the key of the user's own record, not the master id, because GetUserCharacter later
// searches by that key. The pointer is dereferenced at once, so it must not be null; this holds
// for the other overloads too.
Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserCharacterModel>& owned) {
    return Create(GeneralItemType::PlayableCharacter, owned->UserCharacterId, 1, 1);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserWeaponModel>& owned) {
    return Create(GeneralItemType::Weapon, owned->UserWeaponId, 1, 1);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserAccessoryModel>& owned) {
    return Create(GeneralItemType::Accessory, owned->UserAccessoryId, 1, 1);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserMountMonsterModel>& owned) {
    return Create(GeneralItemType::MountMonster, owned->UserMountMonsterId, 1, 1);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserOptionMonsterModel>& owned) {
    return Create(GeneralItemType::OptionMonster, owned->UserOptionMonsterId, 1, 1);
}

// Taking 3 from a stack of 10 gives Count 3 and CurrentCount 10. The count is not limited to the
// stack size here, so keeping it in range is up to the caller.
Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserMaterialModel>& stack, int32_t count) {
    return Create(GeneralItemType::Material, stack->UserMaterialId, count, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserLimitBreakMaterialModel>& stack,
                                                                int32_t count) {
    return Create(GeneralItemType::LimitBreakMaterial, stack->UserLimitBreakMaterialId, count, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserUtilityTicketModel>& stack,
                                                                int32_t count) {
    return Create(GeneralItemType::UtilityTicket, stack->UserUtilityTicketId, count, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserDevilStoneModel>& stack, int32_t count) {
    return Create(GeneralItemType::DevilStone, stack->UserDevilStoneId, count, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserUpgradeMaterialModel>& stack,
                                                                int32_t count) {
    return Create(GeneralItemType::UpgradeMaterial, stack->UserUpgradeMaterialId, count, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserTradeTicketModel>& stack, int32_t count) {
    return Create(GeneralItemType::TradeTicket, stack->UserTradeTicketId, count, stack->Count);
}

// Leaves the last argument of Create at its default: a stack of 10 gives Count 10 and CurrentCount
// 0, whereas passing a count of 10 explicitly would give 10 and 10.
Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserMaterialModel>& stack) {
    return Create(GeneralItemType::Material, stack->UserMaterialId, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserLimitBreakMaterialModel>& stack) {
    return Create(GeneralItemType::LimitBreakMaterial, stack->UserLimitBreakMaterialId, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserUtilityTicketModel>& stack) {
    return Create(GeneralItemType::UtilityTicket, stack->UserUtilityTicketId, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserDevilStoneModel>& stack) {
    return Create(GeneralItemType::DevilStone, stack->UserDevilStoneId, stack->Count);
}

Ptr<UserGeneralItemModel> UserGeneralItemModel::CreateWithModel(const Ptr<UserUpgradeMaterialModel>& stack) {
    return Create(GeneralItemType::UpgradeMaterial, stack->UserUpgradeMaterialId, stack->Count);
}

// Type is tested before the lookup, since Id is a key of the one table that Type names. A
// reference of another type gives nullptr without a search, and a record that is found must still
// pass the owner test.
Ptr<UserWeaponModel> UserGeneralItemModel::GetUserWeapon(const std::string& userId) const {
    return Type == GeneralItemType::Weapon ? IfOwnedBy(Database::I().UserWeapons().FindByKey(Id), userId) : nullptr;
}

Ptr<UserAccessoryModel> UserGeneralItemModel::GetUserAccessory(const std::string& userId) const {
    return Type == GeneralItemType::Accessory ? IfOwnedBy(Database::I().UserAccessories().FindByKey(Id), userId)
                                              : nullptr;
}

// Takes no userId, so unlike the weapon and accessory getters it returns the record found whoever
// owns it. The getters below work the same way.
Ptr<UserMountMonsterModel> UserGeneralItemModel::GetUserMountMonster() const {
    return Type == GeneralItemType::MountMonster ? Database::I().UserMountMonsters().FindByKey(Id) : nullptr;
}

Ptr<UserOptionMonsterModel> UserGeneralItemModel::GetUserOptionMonster() const {
    return Type == GeneralItemType::OptionMonster ? Database::I().UserOptionMonsters().FindByKey(Id) : nullptr;
}

Ptr<UserMaterialModel> UserGeneralItemModel::GetUserMaterial() const {
    return Type == GeneralItemType::Material ? Database::I().UserMaterials().FindByKey(Id) : nullptr;
}

Ptr<UserLimitBreakMaterialModel> UserGeneralItemModel::GetUserLimitBreakMaterial() const {
    return Type == GeneralItemType::LimitBreakMaterial ? Database::I().UserLimitBreakMaterials().FindByKey(Id)
                                                       : nullptr;
}

Ptr<UserUtilityTicketModel> UserGeneralItemModel::GetUserUtilityTicket() const {
    return Type == GeneralItemType::UtilityTicket ? Database::I().UserUtilityTickets().FindByKey(Id) : nullptr;
}

Ptr<UserDevilStoneModel> UserGeneralItemModel::GetUserDevilStone() const {
    return Type == GeneralItemType::DevilStone ? Database::I().UserDevilStones().FindByKey(Id) : nullptr;
}

Ptr<UserUpgradeMaterialModel> UserGeneralItemModel::GetUserUpgradeMaterial() const {
    return Type == GeneralItemType::UpgradeMaterial ? Database::I().UserUpgradeMaterials().FindByKey(Id) : nullptr;
}

Ptr<UserCharacterModel> UserGeneralItemModel::GetUserCharacter() const {
    return Type == GeneralItemType::PlayableCharacter ? Database::I().UserCharacters().FindByKey(Id) : nullptr;
}

// No CreateWithModel overload takes a stamp, so a reference of this type has to get its Type and
// Id by another way, such as Create.
Ptr<UserStampModel> UserGeneralItemModel::GetUserStamp() const {
    return Type == GeneralItemType::Stamp ? Database::I().UserStamps().FindByKey(Id) : nullptr;
}

// Matches on the master id held by each record, while the references returned carry the ids of the
// user's records. One master weapon can therefore yield several references, one for each copy
// owned. The model must not be null.
std::vector<Ptr<UserGeneralItemModel>> UserGeneralItemModel::FindUserGeneralItemModel(
    const Ptr<GeneralItemModel>& model) {
    const Database& database = Database::I();
    // Copied to a local so that the predicates capture a plain number by value.
    const int64_t id = model->Id;
    switch (model->Type) {
    case GeneralItemType::Weapon:
        return ReferToMine(database.UserWeapons(), [id](const UserWeaponModel& owned) {
            // The master weapon is fetched last, only for active copies with the right id. Copies
            // whose master is not common are left out.
            return owned.WeaponId == id && owned.Status == EquipmentStatus::Active && owned.Weapon()->IsCommon();
        });
    case GeneralItemType::Accessory:
        return ReferToMine(database.UserAccessories(), [id](const UserAccessoryModel& owned) {
            // Accessories need only the id and the active status; there is no counterpart to the
            // common test on weapons.
            return owned.AccessoryId == id && owned.Status == EquipmentStatus::Active;
        });
    case GeneralItemType::MountMonster:
        return ReferToMine(database.UserMountMonsters(), [id](const UserMountMonsterModel& owned) {
            return owned.MountMonsterId == id && owned.IsActive();
        });
    case GeneralItemType::OptionMonster:
        return ReferToMine(database.UserOptionMonsters(), [id](const UserOptionMonsterModel& owned) {
            return owned.OptionMonsterId == id && owned.Status == MonsterStatus::Normal;
        });
    case GeneralItemType::Material:
        // A stack matches by id alone, so one with a count of 0 is listed as well if the table
        // holds it.
        return ReferToMine(
            database.UserMaterials(), [id](const UserMaterialModel& owned) { return owned.MaterialId == id; },
            NONE_TO_SPEND_YET);
    case GeneralItemType::LimitBreakMaterial:
        return ReferToMine(
            database.UserLimitBreakMaterials(),
            [id](const UserLimitBreakMaterialModel& owned) { return owned.LimitBreakMaterialId == id; },
            NONE_TO_SPEND_YET);
    case GeneralItemType::PlayableCharacter:
        // Characters are matched without a status test.
        return ReferToMine(database.UserCharacters(),
                           [id](const UserCharacterModel& owned) { return owned.PlayableCharacterId == id; });
    // Other types give an empty list, even those that have a CreateWithModel overload, such as
    // utility tickets, devil stones and upgrade materials.
    default:
        return {};
    }
}

} // namespace Velk
