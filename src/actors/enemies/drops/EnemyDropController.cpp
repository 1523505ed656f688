/*
 * Records an enemy's drop with the quest and shows it to the player. RunDrop and AddDrop both
 * enter the drop into the quest first and then count what the player owns, item by item. RunDrop
 * continues to PlayEffect, which picks coins or a notice by item type, while AddDrop goes to
 * ShowItemGetView, which has no position to work with. The managers it reaches are optional:
 * without one, that step is skipped.
 */
#include "actors/enemies/drops/EnemyDropController.h"

#include "data/account/UserAttributeModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

// Counts the records of the current user that pass the test, so something stored as one record per
// piece is counted by its pieces.
template <class T, class F>
int32_t CountOwned(const ModelTable<T>& table, F matches) {
    const std::string& me = UserManager::GetMyUserId();
    return static_cast<int32_t>(
        table.FindAll([&](const Ptr<T>& record) { return record->UserId == me && matches(*record); }).size());
}

} // namespace

void EnemyDropController::EnterIntoQuest(const DropItemModel& dropItemModel, bool isBreakDrop) {
    if (QuestManager::IsValid()) {
        QuestManager::I()->AddGetItemList(isBreakDrop ? QuestInGameInteractionType::BreakEnemy
                                                      : QuestInGameInteractionType::DefeatEnemy,
                                          dropItemModel.MapEnemyId, dropItemModel.Contents);
    }
}

void EnemyDropController::RunDrop(const Ptr<DropItemModel>& dropItemModel, const Vector3& startPosition,
                                  bool isBreakDrop, int32_t monsterId) {
    if (!dropItemModel) {
        return;
    }
    // Comes before the check for empty contents, so the quest is also told of a drop that holds
    // nothing. It also comes before the counting below, which asks the quest for the items
    // obtained so far.
    EnterIntoQuest(*dropItemModel, isBreakDrop);
    if (dropItemModel->Contents.empty()) {
        return;
    }
    std::vector<ItemGetInfo> infos;
    for (const Ptr<GeneralItemModel>& item : dropItemModel->Contents) {
        // PlayEffect reads the type of each item without a check, so empty entries must be left
        // out here.
        if (item) {
            infos.push_back({item, GetTotalItemCount(*item), false});
        }
    }
    if (!infos.empty()) {
        // Monster 201000110 is in the list, so isSpecial is true, PlayEffect receives false for a
        // normal drop and the second coin effect plays.
        const bool isSpecial = std::ranges::find(SPECIAL_GOLD_MONSTER_IDS, monsterId) != SPECIAL_GOLD_MONSTER_IDS.end();
        PlayEffect(infos, startPosition, !isSpecial);
    }
}

void EnemyDropController::AddDrop(const Ptr<DropItemModel>& dropItemModel, bool isBreakDrop) {
    if (!dropItemModel) {
        return;
    }
    EnterIntoQuest(*dropItemModel, isBreakDrop);
    // The whole drop is already with the quest at this point, so two entries of the same item show
    // the same total instead of counting up one by one.
    for (const Ptr<GeneralItemModel>& item : dropItemModel->Contents) {
        if (item) {
            ShowItemGetView({item, GetTotalItemCount(*item), false});
        }
    }
}

// Adds what the quest has collected to what the user's stored data holds. Weapons, accessories and
// monsters are counted by record, while money and materials carry their amount in a field. Two
// stored weapon records and one obtained in the quest give 3; a material record with a count of 40
// and 5 from the quest give 45.
int32_t EnemyDropController::GetTotalItemCount(const GeneralItemModel& itemModel) {
    const int32_t q = QuestManager::IsValid() ? QuestManager::I()->GetObtainItemListCount(itemModel, false) : 0;
    const Database& db = Database::I();
    switch (itemModel.Type) {
    case GeneralItemType::Weapon:
        return q + CountOwned(db.UserWeapons(), [&](const UserWeaponModel& w) { return w.WeaponId == itemModel.Id; });
    case GeneralItemType::Accessory:
        return q + CountOwned(db.UserAccessories(),
                              [&](const UserAccessoryModel& a) { return a.AccessoryId == itemModel.Id; });
    case GeneralItemType::Money: {
        const Ptr<UserAttributeModel> attribute =
            UserManager::IsValid() && UserManager::I()->My() ? UserManager::I()->My()->Attribute() : nullptr;
        return q + (attribute ? attribute->Money : 0);
    }
    case GeneralItemType::MountMonster:
        return q + CountOwned(db.UserMountMonsters(),
                              [&](const UserMountMonsterModel& m) { return m.MountMonsterId == itemModel.Id; });
    case GeneralItemType::OptionMonster:
        return q + CountOwned(db.UserOptionMonsters(),
                              [&](const UserOptionMonsterModel& m) { return m.OptionMonsterId == itemModel.Id; });
    case GeneralItemType::Material: {
        const std::string& me = UserManager::GetMyUserId();
        const Ptr<UserMaterialModel> material = db.UserMaterials().Find(
            [&](const Ptr<UserMaterialModel>& m) { return m->UserId == me && m->MaterialId == itemModel.Id; });
        return q + (material ? material->Count : 0);
    }
    // Types without a stored count here report 0, whatever the quest has collected.
    default:
        return 0;
    }
}

// Each entry is presented on its own, so two money entries play the coin effect and its sound
// twice. Character experience shows nothing.
void EnemyDropController::PlayEffect(const std::vector<ItemGetInfo>& infos, const Vector3& startPosition,
                                     bool isNormalDrop) {
    for (const ItemGetInfo& info : infos) {
        switch (info.Item->Type) {
        case GeneralItemType::CharacterExp:
            break;
        case GeneralItemType::Money:
            PlayGetMoneyEffect(startPosition, isNormalDrop);
            break;
        default:
            PlayGetItemWithMessage(info);
            break;
        }
    }
}

// Money gets no notice, and its coin effect would need a position, so it passes silently here; the
// quest has already been told of it.
void EnemyDropController::ShowItemGetView(const ItemGetInfo& info) {
    if (info.Item->Type != GeneralItemType::Money) {
        PlayGetItemWithMessage(info);
    }
}

void EnemyDropController::PlayGetMoneyEffect(const Vector3& startPosition, bool isNormalDrop) {
    if (EffectManager::IsValid()) {
        EffectManager::I()->Play(isNormalDrop ? InGameEffectDefine::NEW_DROP_GOLD_HASH
                                              : InGameEffectDefine::NEW_DROP_GOLD2_HASH,
                                 startPosition);
    }
    // Outside the check above, so the sound is heard even when there is no effect manager.
    SoundManager::PlaySE(GET_MONEY_SOUND_ID, 1, 1, false);
}

// Only the notice depends on these managers. If it cannot be shown, the item is still in the
// quest's list, because both callers enter it there first.
void EnemyDropController::PlayGetItemWithMessage(const ItemGetInfo& info) {
    if (InGameManager::IsValid() && InGameManager::I()->GetItemGetController()) {
        InGameManager::I()->GetItemGetController()->AddGetItem(info);
    }
}

} // namespace Velk
