/*
 * Picks one tip out of a list by testing each tip's display condition against a snapshot of the
 * party, the stage and the user's belongings. Gather builds the snapshot from the database and the
 * units in the field. Select then walks the tips in order and asks IsConditionMet, which routes a
 * condition to its check. The checks read nothing but the facts they are given, so Gather has to
 * run first, and later changes to the party or the records don't show in its result.
 */
#include "ingame/quests/QuestRetireTips.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/DamageValue.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/units/training/SkillTraining.h"

namespace Velk {

namespace {

using Units = std::vector<RetireTipUnit>;

// Counts over the whole party, including the unit that a caller may be looking at; CountOthers is
// the one that leaves a unit out.
template <class Predicate>
int32_t CountUnits(const Units& units, Predicate predicate) {
    return static_cast<int32_t>(std::ranges::count_if(units, predicate));
}

/// Every unit but the one at `self`.
template <class Predicate>
int32_t CountOthers(const Units& units, const RetireTipUnit& self, Predicate predicate) {
    int32_t count = 0;
    // Units are told apart by address, not by value, so `self` must be a reference into `units`
    // itself. A copy would match no address and be counted along with the rest.
    for (const RetireTipUnit& unit : units)
        if (&unit != &self && predicate(unit))
            ++count;
    return count;
}

/// The sum over every unit but the one at `self`.
int32_t SumOthers(const Units& units, const RetireTipUnit& self, int32_t RetireTipUnit::* field) {
    // The caller picks the field with a pointer to member, so one loop serves both accessories and
    // option monsters. As in CountOthers, `self` must be an element of `units`.
    int32_t sum = 0;
    for (const RetireTipUnit& unit : units)
        if (&unit != &self)
            sum += unit.*field;
    return sum;
}

// The owned list holds one entry per monster, so the number of equal entries is the number owned
// of that type.
int32_t OwnedOf(const std::vector<MountType>& owned, MountType mountType) {
    return static_cast<int32_t>(std::ranges::count(owned, mountType));
}

// True when a unit on foot could mount a monster of its type that no other unit rides. With two
// riders of the type in the party, three owned monsters leave one over and pass, while two owned
// don't.
bool CanRideOwnedMonster(const RetireTipFacts& facts) {
    return std::ranges::any_of(facts.Units, [&](const RetireTipUnit& unit) {
        if (unit.RidesMountMonster)
            return false;
        // The unit itself is on foot at this point, so counting over the whole party yields just
        // the other riders.
        const int32_t riding = CountUnits(facts.Units, [&](const RetireTipUnit& other) {
            return other.RidesMountMonster && other.MountType == unit.MountType;
        });
        return OwnedOf(facts.OwnedMountMonsters, unit.MountType) >= 1 + riding;
    });
}

// Holds in two cases: some unit's element fares badly against the recommended one, or nobody in
// the party has the recommended element although the user owns a character that does.
bool CanBringRecommendedElement(const RetireTipFacts& facts) {
    const ElementalType recommended = facts.RecommendedElement;
    // Without a recommended element there is nothing to bring, and units whose element is also
    // None must not be taken for a match further down.
    if (recommended == ElementalType::None)
        return false;
    const bool isWeak = std::ranges::any_of(facts.Units, [&](const RetireTipUnit& unit) {
        return AttributeTypeExtension::CheckAffinity(unit.CharacterElement, recommended) == AffinityType::Bad;
    });
    // A weak unit is enough by itself; in this case it isn't checked whether the user owns a
    // character of the recommended element.
    if (isWeak)
        return true;
    const bool isInParty = std::ranges::any_of(
        facts.Units, [&](const RetireTipUnit& unit) { return unit.CharacterElement == recommended; });
    return !isInParty &&
           std::ranges::find(facts.OwnedCharacterElements, recommended) != facts.OwnedCharacterElements.end();
}

bool CanBreed(const RetireTipFacts& facts) {
    // The riding test comes first because a unit on foot keeps the default grade 0, which would
    // pass a limit of 0 or more. A grade equal to the limit still counts.
    return std::ranges::any_of(facts.Units, [&](const RetireTipUnit& unit) {
        return unit.RidesMountMonster && unit.MountMonsterGrade <= facts.MaxBreedingGrade;
    });
}

// An empty party also gives true here, since none_of holds for an empty range, whereas the any_of
// checks around it give false.
bool LacksRecommendedAttackType(const RetireTipFacts& facts) {
    return std::ranges::none_of(
        facts.Units, [&](const RetireTipUnit& unit) { return unit.AttackType == facts.RecommendedAttackType; });
}

// True when some unit has a free weapon or accessory place and the user owns enough to fill it
// beyond what the other units carry.
bool CanEquip(const RetireTipFacts& facts) {
    return std::ranges::any_of(facts.Units, [&](const RetireTipUnit& unit) {
        if (!unit.HasWeapon) {
            // Weapons are tied to the mount type, so just the units of the same mount type compete
            // for them. If two others of that type are armed, the user needs three such weapons.
            const WeaponType weaponType = MountTypeExtension::ToWeaponType(unit.MountType);
            const int32_t owned = static_cast<int32_t>(std::ranges::count(facts.OwnedWeapons, weaponType));
            const int32_t carried = CountOthers(facts.Units, unit, [&](const RetireTipUnit& other) {
                return other.MountType == unit.MountType && other.HasWeapon;
            });
            if (owned >= 1 + carried)
                return true;
        }
        if (unit.AccessoriesFilled < UserPartyUnitModel::ACCESSORY_NUM) {
            // The unit's own accessories aren't in the sum, so the threshold depends on the others
            // alone: if they wear three, the user must own at least five. For a unit wearing one,
            // that means one is left over.
            if (facts.OwnedAccessories >= 2 + SumOthers(facts.Units, unit, &RetireTipUnit::AccessoriesFilled))
                return true;
        }
        return false;
    });
}

bool CanTrainMountMonster(const RetireTipFacts& facts) {
    // Units on foot are excluded twice over: by the riding flag, and by the maximum-level flag,
    // which defaults to true.
    return std::ranges::any_of(facts.Units, [](const RetireTipUnit& unit) {
        return unit.RidesMountMonster && !unit.MountMonsterAtMaxParameterLevel;
    });
}

bool CanUpgradeCharacter(const RetireTipFacts& facts) {
    return std::ranges::any_of(facts.Units, [&](const RetireTipUnit& unit) {
        // The level test also guards the comparison: a unit without character or growth data keeps
        // a need of 0, which any pool of 0 or more would cover, but its below-limit flag stays
        // false.
        return unit.CharacterBelowLevelLimit && facts.PooledCharacterExp >= unit.CharacterExpToNextLevel;
    });
}

bool CanAssignOptionMonster(const RetireTipFacts& facts) {
    return std::ranges::any_of(facts.Units, [&](const RetireTipUnit& unit) {
        if (unit.OptionMonstersFilled >= UserPartyUnitModel::OPTION_MONSTER_NUM)
            return false;
        // The same threshold as for accessories: with one option monster on the other units, the
        // user must own three.
        return facts.OwnedOptionMonsters >= 2 + SumOthers(facts.Units, unit, &RetireTipUnit::OptionMonstersFilled);
    });
}

// Gathering.

template <class T, class Status>
std::vector<Ptr<T>> MineNotDeleted(const ModelTable<T>& table, Status deleted) {
    // The user id is fetched once and captured, so the filter doesn't ask for it again for each
    // record.
    const std::string me = UserManager::GetMyUserId();
    return table.FindAll([&](const Ptr<T>& record) { return record->UserId == me && record->Status != deleted; });
}

// Looks for an empty slot that some playable character of the user can fill with a skill fitting
// the slot's rarity and the mount type. The monster must not be null.
bool CanTrainPassiveSkill(const Ptr<UserMountMonsterModel>& monster, MountType mountType,
                          const std::vector<Ptr<UserCharacterModel>>& characters) {
    for (const Ptr<PassiveSkillStatusModel>& slot : monster->PassiveSkills) {
        if (!slot || slot->HasPassiveSkill())
            continue;
        // The list comes from Gather with no filter on status, so the Playable test has to be made
        // here. A character already trained with this monster doesn't count.
        for (const Ptr<UserCharacterModel>& character : characters)
            if (character->Status == UserCharaStatus::Playable &&
                SkillTraining::HasTrainableSkill(character, slot->Rarity, mountType) &&
                !SkillTraining::IsTrained(character, monster))
                return true;
    }
    return false;
}

// Flattens a unit's live parameter and its user records into plain values. Whatever can't be found
// leaves the field at its default, and the defaults are chosen so that the flags of a missing part
// keep its checks from passing.
RetireTipUnit GatherUnit(const PlayerUnit& playerUnit, const std::vector<Ptr<UserCharacterModel>>& characters) {
    RetireTipUnit unit;
    Ptr<PlayerParameter> parameter;
    if (playerUnit.Player)
        parameter = playerUnit.Player->Parameter().As<PlayerParameter>();
    // The parameter of the player in the field takes precedence; the unit's own records are used
    // when there is no such player or its parameter holds no model.
    const Ptr<UserPartyUnitModel> record =
        parameter && parameter->UserPartyUnitModel ? parameter->UserPartyUnitModel : playerUnit.UserPartyUnit;
    const Ptr<UserCharacterModel> character =
        parameter && parameter->UserCharacterModel ? parameter->UserCharacterModel : playerUnit.UserCharacter;
    // The monster has no such fallback, so a unit without a parameter counts as being on foot.
    const Ptr<UserMountMonsterModel> monster = parameter ? parameter->UserMountMonsterModel : nullptr;
    if (parameter) {
        unit.MountType = parameter->MountType;
        unit.AttackType = parameter->AttackType;
    }
    if (record) {
        unit.HasWeapon = !record->UserWeaponId.empty();
        // Each test gives 0 or 1, so the sum is the number of places filled, from 0 to 2.
        unit.AccessoriesFilled = !record->UserAccessory1Id.empty() + !record->UserAccessory2Id.empty();
        unit.OptionMonstersFilled =
            !record->LeftUserOptionMonsterId.empty() + !record->RightUserOptionMonsterId.empty();
    }
    if (monster) {
        unit.RidesMountMonster = true;
        if (const Ptr<MountMonsterModel> master = monster->MountMonster())
            unit.MountMonsterGrade = master->Grade;
        unit.MountMonsterAtMaxParameterLevel = monster->IsMaxParameterLevel();
        // Relies on the mount type having been set above. That is certain here, because a monster
        // can only have come from the parameter.
        unit.CanTrainPassiveSkill = CanTrainPassiveSkill(monster, unit.MountType, characters);
    }
    if (character) {
        if (const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter())
            unit.CharacterElement = playable->ElementalType;
        if (const Ptr<CharacterRarityDependenceModel> growth = character->RarityDependence()) {
            unit.CharacterBelowLevelLimit = character->Level < growth->LevelLimit;
            // The growth table gives the total counted from the start, so the experience already
            // earned is taken off. If the next level needs 1200 in total and the character has
            // 900, 300 remain.
            unit.CharacterExpToNextLevel =
                static_cast<int64_t>(growth->CalcNeedExpFromInit(character->Level + 1)) - character->Exp;
        }
    }
    return unit;
}

} // namespace

RetireTipFacts RetireTipFacts::Gather(const Ptr<QuestStageModel>& stage, const Ptr<QuestOtherDataModel>& otherData,
                                      bool isNotBreakBoss) {
    // Every source may be missing: without a stage, other data or a party, the matching facts keep
    // their defaults.
    RetireTipFacts facts;
    facts.IsNotBreakBoss = isNotBreakBoss;
    if (stage) {
        facts.RecommendedElement = stage->RecommendedElementalType;
        facts.RecommendedAttackType = stage->RecommendedAttackType;
    }
    if (otherData) {
        facts.MaxBreedingGrade = otherData->MaxBreedingGrade;
        if (otherData->UserAttribute)
            facts.PooledCharacterExp = otherData->UserAttribute->CharacterExp;
    }
    const Database& database = Database::I();
    const std::string me = UserManager::GetMyUserId();
    // Unlike the monsters and equipment below, characters are taken whatever their status;
    // CanTrainPassiveSkill filters them later.
    const std::vector<Ptr<UserCharacterModel>> characters =
        database.UserCharacters().FindAll([&](const Ptr<UserCharacterModel>& record) { return record->UserId == me; });
    for (const Ptr<UserCharacterModel>& character : characters)
        if (const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter())
            facts.OwnedCharacterElements.push_back(playable->ElementalType);
    // One entry is added per monster, repeats included, because OwnedOf counts them. A monster
    // whose master record isn't found has no mount type to count and is left out.
    for (const Ptr<UserMountMonsterModel>& monster :
         MineNotDeleted(database.UserMountMonsters(), MonsterStatus::Deleted))
        if (const Ptr<MountMonsterModel> master = monster->MountMonster())
            facts.OwnedMountMonsters.push_back(master->MountType);
    for (const Ptr<UserWeaponModel>& weapon : MineNotDeleted(database.UserWeapons(), EquipmentStatus::Deleted))
        if (const Ptr<WeaponModel> master = weapon->Weapon())
            facts.OwnedWeapons.push_back(master->WeaponType);
    // Accessories and option monsters fit any unit as far as the checks go, so a total is enough
    // and no type is looked up.
    facts.OwnedAccessories =
        static_cast<int32_t>(MineNotDeleted(database.UserAccessories(), EquipmentStatus::Deleted).size());
    facts.OwnedOptionMonsters =
        static_cast<int32_t>(MineNotDeleted(database.UserOptionMonsters(), MonsterStatus::Deleted).size());

    // Without a character manager or party, Units stays empty. The checks that search for a
    // fitting unit then fail, but LacksRecommendedAttackType holds.
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (party)
        for (const Ptr<PlayerUnit>& unit : party->PlayerUnits())
            if (unit)
                facts.Units.push_back(GatherUnit(*unit, characters));
    return facts;
}

namespace QuestRetireTips {

// Decides a single condition from the facts alone; which tip was shown before is left to Select.
bool IsConditionMet(QuestTipDisplayCondition condition, const RetireTipFacts& facts) {
    using enum QuestTipDisplayCondition;
    switch (condition) {
    case MountMonsterRidingRecommendableCase:
        return CanRideOwnedMonster(facts);
    case ElementalTypeRecommendableCase:
        return CanBringRecommendedElement(facts);
    case PassiveSkillTrainingRecommendableCase:
        return std::ranges::any_of(facts.Units, &RetireTipUnit::CanTrainPassiveSkill);
    case BreedingRecommendableCase:
        return CanBreed(facts);
    case BreakRecommendableCase:
        return facts.IsNotBreakBoss;
    case AttackTypeRecommendableCase:
        return LacksRecommendedAttackType(facts);
    case EquipmentRecommendableCase:
        return CanEquip(facts);
    case MountMonsterTrainingRecommendableCase:
        return CanTrainMountMonster(facts);
    case CharacterUpgradeRecommendableCase:
        return CanUpgradeCharacter(facts);
    case OptionMonsterAssignRecommendableCase:
        return CanAssignOptionMonster(facts);
    // These three depend on nothing in the facts, so a tip carrying one of them ends the search in
    // Select unless its condition was the one shown last.
    case PlayerSkillAssignRecommendableCase:
    case FreeWalkQuestRecommendableCase:
    case BossBattleLose:
        return true;
    }
    // Reached by a value that none of the cases names, so a tip with such a condition is shown
    // only as the fallback.
    return false;
}

Ptr<QuestTipModel> Select(const WireArray<Ptr<QuestTipModel>>& tips, QuestTipDisplayCondition shownLast,
                          const RetireTipFacts& facts) {
    Ptr<QuestTipModel> last;
    for (const Ptr<QuestTipModel>& tip : tips) {
        if (!tip)
            continue;
        // Remembered before the condition is tested, so the fallback is the last tip that isn't
        // null, even if its condition is the one shown last. With tips A and B, A shown last and
        // B's condition not met, B is returned; with A alone, A is returned again.
        last = tip;
        if (tip->DisplayCondition != shownLast && IsConditionMet(tip->DisplayCondition, facts))
            return tip;
    }
    return last;
}

} // namespace QuestRetireTips

} // namespace Velk
