/*
 * Builds a recommended party of three units from the player's characters, monsters, weapons and
 * accessories. PrepareLists filters and sorts the material, then the Register methods combine
 * characters, mounts and weapons into candidates, each scored by the requested focus. Units are
 * picked one after another, and every pick removes the candidates that share its character, mount
 * or weapon. With a quest regulation, single-requirement checkers steer the picks in up to two
 * passes. Companions and accessories are dealt to picked units from shared lists, so the order of
 * the units decides who gets the best.
 */
#include "outgame/party/recommend/PartyRecommendor.h"

#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/passive/SkillInfo.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/breeding/details/MountMonsterSortProcessor.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/lists/sortfilter/EquipmentSortProcessors.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/recommend/CharacterSortProcessor.h"
#include "outgame/party/recommend/OptionMonsterSortProcessor.h"
#include "outgame/quests/enter/QuestEntranceRegulations.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

constexpr int32_t PARTY_UNIT_COUNT = 3;
// ResetUnitSkillSlots makes one slot for each entry, in this order.
constexpr ComboCommandType FLICKS[] = {ComboCommandType::FlickForward, ComboCommandType::FlickLeft,
                                       ComboCommandType::FlickRight, ComboCommandType::FlickBack};

using Checkers = std::vector<QuestEntranceRegulationChecker>;

/// A checker over a regulation that holds only this one requirement.
QuestEntranceRegulationChecker SingleRequirementChecker(const QuestEntranceRegulationContentModel& content,
                                                        QuestEntranceRegulationType type, auto fill) {
    const auto single = Make<QuestEntranceRegulationContentModel>();
    // The split content keeps the request type, so that each single requirement is still asked in
    // the sense of the content it came from.
    single->RequestType = content.RequestType;
    single->RegulationTypes.push_back(type);
    fill(*single);
    const auto regulation = Make<QuestEntranceRegulationModel>();
    regulation->Contents.push_back(single);
    return QuestEntranceRegulationChecker(std::vector<Ptr<QuestEntranceRegulationModel>>{regulation});
}

/// One checker per listed value of each type of each content; unit number, combat power and unit rules take no part.
Checkers SplitIntoCheckers(const QuestEntranceRegulationModel& regulation) {
    Checkers checkers;
    for (const Ptr<QuestEntranceRegulationContentModel>& content : regulation.Contents) {
        if (!content)
            continue;
        for (const QuestEntranceRegulationType type : content->RegulationTypes) {
            // A content that lists two weapon types and one element yields three checkers. They
            // follow the order of the content's types and, within a type, of its values; the
            // picking passes take them from the front in that order.
            const auto each = [&](const auto& values, auto field) {
                for (const auto& value : values)
                    checkers.push_back(SingleRequirementChecker(
                        *content, type, [&](auto& single) { (single.*field).push_back(value); }));
            };
            switch (type) {
            case QuestEntranceRegulationType::Person:
                each(content->CharacterProfileIds, &QuestEntranceRegulationContentModel::CharacterProfileIds);
                break;
            case QuestEntranceRegulationType::Character:
                each(content->PlayableCharacterIds, &QuestEntranceRegulationContentModel::PlayableCharacterIds);
                break;
            case QuestEntranceRegulationType::Element:
                each(content->ElementalTypes, &QuestEntranceRegulationContentModel::ElementalTypes);
                break;
            case QuestEntranceRegulationType::Weapon:
                each(content->WeaponTypes, &QuestEntranceRegulationContentModel::WeaponTypes);
                break;
            // The grade is a single number rather than a list, so it makes exactly one checker.
            case QuestEntranceRegulationType::MountMonsterGrade:
                checkers.push_back(SingleRequirementChecker(
                    *content, type, [&](auto& single) { single.MountMonsterGrade = content->MountMonsterGrade; }));
                break;
            case QuestEntranceRegulationType::MountMonster:
                each(content->MountMonsterIds, &QuestEntranceRegulationContentModel::MountMonsterIds);
                break;
            default:
                break;
            }
        }
    }
    // The result is empty when no type could be split; the picks then go by strength alone.
    return checkers;
}

/// A regulation of one Available content whose first type is the mount monsters' grade limits the mount monsters.
std::optional<int32_t> MountMonsterGradeLimit(const QuestEntranceRegulationModel& regulation) {
    // No value means that the mount monsters are not limited beforehand. With several contents a
    // grade requirement is left to its checker, because limiting the whole list would also bind
    // units that another content is about.
    if (regulation.Contents.size() != 1 || !regulation.Contents[0])
        return std::nullopt;
    const QuestEntranceRegulationContentModel& content = *regulation.Contents[0];
    if (content.RequestType != RegulationRequestType::Available || content.RegulationTypes.empty() ||
        content.RegulationTypes[0] != QuestEntranceRegulationType::MountMonsterGrade)
        return std::nullopt;
    return content.MountMonsterGrade;
}

MountType MountTypeOf(const UserCharacterModel& character) {
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    return playable ? playable->MountType : MountType::None;
}

template <class Info>
void RemoveInfo(std::vector<Ptr<Info>>& list, const Ptr<Info>& info) {
    std::erase(list, info);
}

} // namespace

/// The sorted candidates of one request.
struct PartyRecommendor::Lists {
    std::vector<Ptr<UserCharacterInfo>> characters;
    std::vector<Ptr<MountMonsterInfo>> mountMonsters;
    // Both lists order the same monsters, once for each side. A monster given to a unit has to
    // leave both, or it would stand in two places.
    std::vector<Ptr<OptionMonsterInfo>> leftOptionMonsters;
    std::vector<Ptr<OptionMonsterInfo>> rightOptionMonsters;
    // No value means that the caller passed no weapons at all. For the candidates this is the same
    // as an empty list: each unit is built without a weapon.
    std::optional<std::vector<Ptr<WeaponInfo>>> weapons;
    std::optional<std::vector<Ptr<AccessoryInfo>>> accessories;
};

PartyRecommendor::PartyRecommendor() : m_ModelInfoGenerator(std::make_unique<ModelInfoGenerator>()) {}

// Destroying the unique_ptr needs the full definition of ModelInfoGenerator, which is included
// here.
PartyRecommendor::~PartyRecommendor() = default;

// The focus number is cast straight to GenericSortType, so the two must use the same numbering.
// The order is descending, which puts the strongest first; the later steps rely on that when they
// take from the front.
SortConditionParameter PartyRecommendor::Condition::ConvertToSortCondition() const {
    SortConditionParameter condition;
    condition.priority = static_cast<GenericSortType>(focusType);
    condition.ignoreElementals = ignoreElements;
    condition.ignoreJobs = ignoreJobs;
    condition.IsAscendOrder = false;
    return condition;
}

// The ignored elements and jobs are left out, so a filter meant for characters and mounts does not
// thin out the accessories.
SortConditionParameter PartyRecommendor::Condition::ConvertToAccessorySortCondition() const {
    SortConditionParameter condition;
    condition.priority = static_cast<GenericSortType>(focusType);
    condition.IsAscendOrder = false;
    return condition;
}

// The two kinds of request report failure differently: without regulations the result holds three
// null units, with regulations it is empty. A caller must check the return value before it reads a
// unit.
bool PartyRecommendor::CreateRecommendUnits(const Condition& cond,
                                            const std::vector<Ptr<UserCharacterModel>>& userCharacters,
                                            const std::vector<Ptr<UserMountMonsterModel>>& userMountMonsters,
                                            const std::vector<Ptr<UserOptionMonsterModel>>& userOptionMonsters,
                                            const std::vector<Ptr<UserWeaponModel>>* userWeapons,
                                            const std::vector<Ptr<UserAccessoryModel>>* userAccessories,
                                            std::vector<Ptr<UserPartyUnitModel>>& result) const {
    if (cond.QuestRegulations.empty()) {
        Lists lists;
        if (!PrepareLists(cond, nullptr, userCharacters, userMountMonsters, userOptionMonsters, userWeapons,
                          userAccessories, lists)) {
            result.assign(PARTY_UNIT_COUNT, nullptr);
            return false;
        }
        return _CreateRecommendUnits(cond, lists, result);
    }
    for (const Ptr<QuestEntranceRegulationModel>& regulation : cond.QuestRegulations) {
        if (!regulation)
            continue;
        // The lists are built anew for each regulation, because a grade limit changes the mounts
        // and dealing out companions and accessories uses the lists up.
        Lists lists;
        if (PrepareLists(cond, regulation.Get(), userCharacters, userMountMonsters, userOptionMonsters, userWeapons,
                         userAccessories, lists) &&
            _CreateRecommendUnits(cond, *regulation, lists, result))
            return true;
    }
    result.clear();
    return false;
}

bool PartyRecommendor::PrepareLists(const Condition& cond, const QuestEntranceRegulationModel* regulation,
                                    const std::vector<Ptr<UserCharacterModel>>& userCharacters,
                                    const std::vector<Ptr<UserMountMonsterModel>>& userMountMonsters,
                                    const std::vector<Ptr<UserOptionMonsterModel>>& userOptionMonsters,
                                    const std::vector<Ptr<UserWeaponModel>>* userWeapons,
                                    const std::vector<Ptr<UserAccessoryModel>>* userAccessories, Lists& lists) const {
    const std::vector<Ptr<UserPartyUnitModel>> noUnits;
    std::vector<Ptr<UserMountMonsterModel>> mountMonsters;
    const std::optional<int32_t> gradeLimit = regulation ? MountMonsterGradeLimit(*regulation) : std::nullopt;
    for (const Ptr<UserMountMonsterModel>& monster : userMountMonsters) {
        const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
        // With a limit of 3, mounts of grade 1 to 3 stay. Mounts without a master are dropped with
        // or without a limit, as their type and grade could not be read.
        if (master && (!gradeLimit || master->Grade <= *gradeLimit))
            mountMonsters.push_back(monster);
    }
    std::vector<Ptr<UserCharacterModel>> characters;
    std::ranges::copy_if(userCharacters, std::back_inserter(characters), [](const Ptr<UserCharacterModel>& character) {
        return character && character->PlayableCharacter();
    });

    const SortConditionParameter sortCondition = cond.ConvertToSortCondition();
    CharacterSortProcessorRecommend characterSorter;
    characterSorter.ChangeSortConditions(sortCondition);
    lists.characters =
        characterSorter.Sort(m_ModelInfoGenerator->CreateCharacterInfoArray(characters, noUnits, nullptr));
    // Characters are the one thing a party cannot do without. Empty lists of mounts, companions,
    // weapons or accessories do not stop the recommendation; the units just lack them.
    if (lists.characters.empty())
        return false;

    MountMonsterSortProcessorRecommend mountMonsterSorter;
    mountMonsterSorter.ChangeSortConditions(sortCondition);
    lists.mountMonsters =
        mountMonsterSorter.Sort(m_ModelInfoGenerator->CreateMountMonsterInfoArray(mountMonsters, noUnits));

    std::vector<Ptr<UserOptionMonsterModel>> optionMonsters;
    std::ranges::copy_if(
        userOptionMonsters, std::back_inserter(optionMonsters),
        [](const Ptr<UserOptionMonsterModel>& monster) { return monster && monster->OptionMonster(); });
    // One array of infos feeds both sorters, so an info taken from one list can be found again in
    // the other by its pointer.
    const std::vector<Ptr<OptionMonsterInfo>> optionMonsterInfos =
        m_ModelInfoGenerator->CreateOptionMonsterInfoArray(optionMonsters, noUnits);
    OptionMonsterFirstSortProcessorRecommend leftSorter;
    leftSorter.ChangeSortConditions(ChangeValidSortCondForOpmon(sortCondition));
    lists.leftOptionMonsters = leftSorter.Sort(optionMonsterInfos);
    OptionMonsterSortProcessorRecommend rightSorter;
    rightSorter.ChangeSortConditions(ChangeValidSortCondForOpmon(sortCondition));
    lists.rightOptionMonsters = rightSorter.Sort(optionMonsterInfos);

    if (userWeapons) {
        std::vector<Ptr<UserWeaponModel>> weapons;
        std::ranges::copy_if(*userWeapons, std::back_inserter(weapons),
                             [](const Ptr<UserWeaponModel>& weapon) { return weapon && weapon->Weapon(); });
        WeaponSortProcessorRecommend weaponSorter;
        weaponSorter.ChangeSortConditions(ChangeValidSortCondForWeapon(sortCondition));
        lists.weapons = weaponSorter.Sort(m_ModelInfoGenerator->CreateWeaponInfoArray(weapons, noUnits, nullptr));
    }
    if (userAccessories) {
        std::vector<Ptr<UserAccessoryModel>> accessories;
        std::ranges::copy_if(
            *userAccessories, std::back_inserter(accessories),
            [](const Ptr<UserAccessoryModel>& accessory) { return accessory && accessory->Accessory(); });
        AccessorySortProcessorRecommend accessorySorter;
        // This starts from the condition without the element and job filters, unlike the other
        // sorters.
        accessorySorter.ChangeSortConditions(ChangeValidSortCondForAccessory(cond.ConvertToAccessorySortCondition()));
        lists.accessories =
            accessorySorter.Sort(m_ModelInfoGenerator->CreateAccessoryInfoArray(accessories, noUnits, nullptr));
    }
    return true;
}

bool PartyRecommendor::_CreateRecommendUnits(const Condition& cond, Lists& lists,
                                             std::vector<Ptr<UserPartyUnitModel>>& result) const {
    Candidates candidates = RegisterUserCharacter(cond, lists);
    result.clear();
    for (int32_t no = 1; no <= PARTY_UNIT_COUNT; ++no) {
        // This must be read before the pick, which may empty the list: the last candidate is a
        // real unit although nothing remains after it. An empty filler unit receives no companions
        // or accessories, which would otherwise be lost to the party.
        const bool fromCandidates = !candidates.empty();
        const PartyUnitCompareValueInfo picked = PickFirstOrEmpty(candidates, no);
        if (fromCandidates)
            GiveOptionMonstersAndAccessories(lists, *picked.unit);
        result.push_back(picked.unit);
    }
    return true;
}

bool PartyRecommendor::_CreateRecommendUnits(const Condition& cond, const QuestEntranceRegulationModel& regulation,
                                             Lists& lists, std::vector<Ptr<UserPartyUnitModel>>& result) const {
    // This full set stays untouched, since picking erases from the working copy and the second
    // pass has to start over. The copies hold pointers to the same units, so changes that a pick
    // makes to a unit are seen through both.
    const Candidates allCandidates = RegisterUserCharacter(cond, lists);
    const Checkers allCheckers = SplitIntoCheckers(regulation);

    // The first pass tests only the last slots, one checker each, so that the strongest units lead.
    Candidates candidates = allCandidates;
    Checkers checkers = allCheckers;
    std::vector<PartyUnitCompareValueInfo> firstParty;
    bool firstPassFailed = false;
    size_t nextChecker = 0;
    for (int32_t index = 0; index < PARTY_UNIT_COUNT; ++index) {
        const int32_t no = index + 1;
        // Checkers are held back until just enough slots remain for them. One checker is tested in
        // slot 3 only; two are tested in slots 2 and 3; three or more start at slot 1, and those
        // beyond the third are not tried. A checker counts as used even when no candidate meets
        // it.
        const auto unused = static_cast<int32_t>(checkers.size() - nextChecker);
        if (unused > 0 && index >= PARTY_UNIT_COUNT - unused) {
            if (auto picked = PickSatisfying(candidates, firstParty, checkers[nextChecker++], no)) {
                firstParty.push_back(*picked);
                continue;
            }
            // The slot is not left open: it falls through to the strongest remaining candidate,
            // and the next slot goes on with the next checker.
            firstPassFailed = true;
        }
        firstParty.push_back(PickFirstOrEmpty(candidates, no));
    }

    // The first party remains the answer if the second pass also fails, so a party is returned
    // even when a requirement cannot be met.
    std::vector<PartyUnitCompareValueInfo> party = firstParty;
    if (firstPassFailed) {
        // The second pass tests from the first slot on; when it meets every requirement it tried, the strongest of
        // its units leads.
        candidates = allCandidates;
        // Starting with the checkers can succeed where the first pass failed, because there a
        // strong leading unit may have removed the very candidates that a later requirement
        // needed, for instance by using the same weapon. With one checker, slot 1 now gets the
        // matching unit and slots 2 and 3 the strongest of the rest.
        checkers = allCheckers;
        nextChecker = 0;
        std::vector<PartyUnitCompareValueInfo> secondParty;
        bool secondPassFailed = false;
        for (int32_t no = 1; no <= PARTY_UNIT_COUNT; ++no) {
            if (nextChecker < checkers.size()) {
                if (auto picked = PickSatisfying(candidates, secondParty, checkers[nextChecker++], no)) {
                    secondParty.push_back(*picked);
                    continue;
                }
                secondPassFailed = true;
            }
            secondParty.push_back(PickFirstOrEmpty(candidates, no));
        }
        if (!secondPassFailed) {
            // Values of 500, 900 and 700 become 900, 700, 500, and equal values keep their picking
            // order. Empty units carry the value 0 and so fall behind units with a positive one.
            std::ranges::stable_sort(secondParty, std::ranges::greater{}, &PartyUnitCompareValueInfo::compareValue);
            party = std::move(secondParty);
        }
    }

    result.clear();
    for (size_t i = 0; i < party.size(); ++i) {
        // The numbers given while picking may no longer hold: the sort can move units, and a unit
        // picked in both passes is one shared object that carries the number from the second.
        party[i].unit->No = static_cast<int32_t>(i) + 1;
        result.push_back(party[i].unit);
    }
    // Dealing waits until the order is final, so that unit 1 chooses first. Doing it during the
    // passes would use up the lists for units that are then discarded.
    for (const Ptr<UserPartyUnitModel>& unit : result)
        if (unit->IsExistUserChara())
            GiveOptionMonstersAndAccessories(lists, *unit);
    return true;
}

// The number of candidates multiplies: a character with two fitting mounts and three fitting
// weapons yields (2 + 1) * (3 + 1) = 12, the extra ones being the choices of no mount and no
// weapon. Each is scored when it is built, so the cost grows with all three lists.
PartyRecommendor::Candidates PartyRecommendor::RegisterUserCharacter(const Condition& cond, const Lists& lists) const {
    Candidates candidates;
    for (const Ptr<UserCharacterInfo>& info : lists.characters) {
        if (!info || !info->UserCharacter)
            continue;
        const MountType mountType = MountTypeOf(*info->UserCharacter);
        RegisterUserMountMonster(cond, lists, *info->UserCharacter, mountType,
                                 MountTypeExtension::ToWeaponType(mountType), candidates);
    }
    // Ties go to the unit with more equipment; equal units keep the order in which they were built.
    std::ranges::stable_sort(candidates, [](const PartyUnitCompareValueInfo& a, const PartyUnitCompareValueInfo& b) {
        if (a.compareValue != b.compareValue)
            return a.compareValue > b.compareValue;
        // Accessories are not dealt yet at this point, so in practice a unit with a weapon
        // precedes an equally strong one without.
        return CountEquips(*a.unit) > CountEquips(*b.unit);
    });
    return candidates;
}

void PartyRecommendor::RegisterUserMountMonster(const Condition& cond, const Lists& lists,
                                                const UserCharacterModel& character, MountType mountType,
                                                WeaponType weaponType, Candidates& candidates) const {
    for (const Ptr<MountMonsterInfo>& info : lists.mountMonsters) {
        const Ptr<UserMountMonsterModel>& monster = info ? info->UserMountMonster : nullptr;
        const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
        // Only a mount of the character's own mount type is combined with it.
        if (master && master->MountType == mountType)
            RegisterUserWeapon(cond, lists, character, monster.Get(), weaponType, candidates);
    }
    // The unit without a mount is built even when mounts fit, so the character still has
    // candidates after other units have taken those mounts.
    RegisterUserWeapon(cond, lists, character, nullptr, weaponType, candidates);
}

void PartyRecommendor::RegisterUserWeapon(const Condition& cond, const Lists& lists,
                                          const UserCharacterModel& character,
                                          const UserMountMonsterModel* mountMonster, WeaponType weaponType,
                                          Candidates& candidates) const {
    if (lists.weapons) {
        for (const Ptr<WeaponInfo>& info : *lists.weapons) {
            const Ptr<UserWeaponModel>& weapon = info ? info->UserWeapon : nullptr;
            const Ptr<WeaponModel> master = weapon ? weapon->Weapon() : nullptr;
            if (master && master->WeaponType == weaponType)
                AddPartyUnitCompareValueInfoToList(
                    cond, CreateCharaMoumonWeaponUnit(character, mountMonster, weapon.Get()), candidates);
        }
    }
    // As with mounts, a weaponless unit is added in any case; it can still be picked once the
    // fitting weapons are gone.
    AddPartyUnitCompareValueInfoToList(cond, CreateCharaMoumonWeaponUnit(character, mountMonster, nullptr), candidates);
}

Ptr<UserPartyUnitModel> PartyRecommendor::CreateCharaMoumonWeaponUnit(const UserCharacterModel& character,
                                                                      const UserMountMonsterModel* mountMonster,
                                                                      const UserWeaponModel* weapon) {
    // Its skill slots come when it is picked: most candidates never are, and the slots take no part in the status.
    auto unit = Make<UserPartyUnitModel>();
    // The number 1 is provisional and Pick replaces it with the real slot. The reset also clears
    // every id, so a mount or weapon that is not given stays empty, which Pick reads as nothing to
    // share.
    ResetUnitIds(*unit, 1);
    unit->UserCharacterId = character.UserCharacterId;
    if (mountMonster)
        unit->UserMountMonsterId = mountMonster->UserMountMonsterId;
    if (weapon)
        unit->UserWeaponId = weapon->UserWeaponId;
    return unit;
}

void PartyRecommendor::AddPartyUnitCompareValueInfoToList(const Condition& cond, const Ptr<UserPartyUnitModel>& unit,
                                                          Candidates& candidates) {
    // The value is fixed here, before companions and accessories are given, and it is not computed
    // again afterwards.
    candidates.push_back({unit, GetFocusTypeValue(cond.focusType, *unit)});
}

// A focus without a case of its own is judged by battle power, so every number gives a usable
// value.
float PartyRecommendor::GetFocusTypeValue(int32_t focusType, const UserPartyUnitModel& unit) {
    const UIGenericStatus status(unit);
    switch (static_cast<GenericSortType>(focusType)) {
    case GenericSortType::PhysicalAttack:
        return static_cast<float>(status.PhysicalAttack());
    case GenericSortType::PhysicalDefense:
        return static_cast<float>(status.PhysicalDefense());
    case GenericSortType::MagicAttack:
        return static_cast<float>(status.MagicalAttack());
    case GenericSortType::MagicDefense:
        return static_cast<float>(status.MagicalDefense());
    case GenericSortType::OpmonEval:
        return status.OpmonEval();
    default:
        return static_cast<float>(status.BattlePower());
    }
}

int32_t PartyRecommendor::CountEquips(const UserPartyUnitModel& unit) {
    return static_cast<int32_t>(!unit.UserWeaponId.empty()) + static_cast<int32_t>(!unit.UserAccessory1Id.empty()) +
           static_cast<int32_t>(!unit.UserAccessory2Id.empty());
}

Ptr<UserPartyUnitModel> PartyRecommendor::CreateEmptyUnit(int32_t no) {
    auto unit = Make<UserPartyUnitModel>();
    ResetUnit(*unit, no);
    return unit;
}

void PartyRecommendor::ResetUnit(UserPartyUnitModel& unit, int32_t no) {
    ResetUnitIds(unit, no);
    ResetUnitSkillSlots(unit);
}

void PartyRecommendor::ResetUnitIds(UserPartyUnitModel& unit, int32_t no) {
    unit.No = no;
    for (WireString* id : {&unit.UserCharacterId, &unit.UserMountMonsterId, &unit.UserWeaponId, &unit.UserAccessory1Id,
                           &unit.UserAccessory2Id, &unit.LeftUserOptionMonsterId, &unit.RightUserOptionMonsterId})
        *id = std::string();
}

void PartyRecommendor::ResetUnitSkillSlots(UserPartyUnitModel& unit) {
    // Clearing first keeps the number of slots at four however often a unit is reset.
    unit.PlayerSkillSlots.clear();
    for (const ComboCommandType flick : FLICKS)
        unit.PlayerSkillSlots.emplace_back(Make<PlayerSkillSlotModel>())->CommandType = flick;
}

// Companions are not ranked by defence or battle power: these become the companion evaluation,
// while an attack focus stays. The second key is set in every case, and it is the one for which
// the left and the right sorter use different evaluations. The condition is passed by value, so
// the caller's stays as it was.
SortConditionParameter PartyRecommendor::ChangeValidSortCondForOpmon(SortConditionParameter condition) {
    const GenericSortType focus = condition.priority;
    if (focus == GenericSortType::PhysicalDefense || focus == GenericSortType::MagicDefense ||
        focus == GenericSortType::BattlePower)
        condition.priority = GenericSortType::OpmonEval;
    condition.prioritySub = GenericSortType::RecommendRoleOrder;
    return condition;
}

// A defence focus says nothing useful for ranking weapons here and turns into battle power; the
// other focuses pass through unchanged.
SortConditionParameter PartyRecommendor::ChangeValidSortCondForWeapon(SortConditionParameter condition) {
    if (condition.priority == GenericSortType::MagicDefense || condition.priority == GenericSortType::PhysicalDefense)
        condition.priority = GenericSortType::BattlePower;
    return condition;
}

// This mirrors the weapon rule: the attack focuses turn into battle power and the defence focuses
// stay.
SortConditionParameter PartyRecommendor::ChangeValidSortCondForAccessory(SortConditionParameter condition) {
    if (condition.priority == GenericSortType::MagicAttack || condition.priority == GenericSortType::PhysicalAttack)
        condition.priority = GenericSortType::BattlePower;
    return condition;
}

PartyRecommendor::PartyUnitCompareValueInfo PartyRecommendor::Pick(Candidates& candidates, size_t index,
                                                                   int32_t no) const {
    // The entry is copied because the removal below erases it from the list. The index must lie
    // within the candidates; both callers check that first.
    const PartyUnitCompareValueInfo picked = candidates[index];
    picked.unit->No = no;
    // The slots must exist before the skills are chosen, since the update only fills slots it
    // finds. A unit picked again in the second pass already has them.
    if (picked.unit->PlayerSkillSlots.empty())
        ResetUnitSkillSlots(*picked.unit);
    UpdateToRecommendedUnitSkills(picked.unit, true);
    const UserPartyUnitModel& chosen = *picked.unit;
    const auto shares = [&chosen](const PartyUnitCompareValueInfo& other) {
        const auto same = [&](WireString UserPartyUnitModel::* field) {
            // Empty ids do not count as shared, so two units without a weapon can stand in the
            // same party. The picked unit matches itself by its character id and is removed along
            // with its rivals.
            return !(chosen.*field).empty() && chosen.*field == (*other.unit).*field;
        };
        return same(&UserPartyUnitModel::UserCharacterId) || same(&UserPartyUnitModel::UserWeaponId) ||
               same(&UserPartyUnitModel::UserMountMonsterId);
    };
    // One pass keeps the order of the rest, as removing them one by one from the end would.
    std::erase_if(candidates, shares);
    return picked;
}

PartyRecommendor::PartyUnitCompareValueInfo PartyRecommendor::PickFirstOrEmpty(Candidates& candidates,
                                                                               int32_t no) const {
    if (candidates.empty())
        return {CreateEmptyUnit(no), 0};
    return Pick(candidates, 0, no);
}

// The checker sees a full party: the units picked so far, the candidate under test and empty units
// for the later slots. For slot 2 that is unit 1, the candidate and an empty unit 3. This needs
// the party to hold exactly one unit fewer than the slot's number.
std::optional<PartyRecommendor::PartyUnitCompareValueInfo> PartyRecommendor::PickSatisfying(
    Candidates& candidates, const std::vector<PartyUnitCompareValueInfo>& party,
    QuestEntranceRegulationChecker& checker, int32_t no) const {
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const PartyUnitCompareValueInfo& member : party)
        units.push_back(member.unit);
    units.push_back(nullptr);
    for (int32_t later = no + 1; later <= PARTY_UNIT_COUNT; ++later)
        units.push_back(CreateEmptyUnit(later));
    const size_t slot = party.size();
    for (size_t i = 0; i < candidates.size(); ++i) {
        units[slot] = candidates[i].unit;
        // The candidates are sorted by strength, so the first that passes is the strongest that
        // does. If none passes, the list is left unchanged for the caller's fallback.
        if (checker.IsSatisfied(units))
            return Pick(candidates, i, no);
    }
    return std::nullopt;
}

void PartyRecommendor::GiveOptionMonstersAndAccessories(Lists& lists, UserPartyUnitModel& unit) {
    const auto giveOptionMonster = [&](std::vector<Ptr<OptionMonsterInfo>>& from, OptionMonsterStandType side) {
        if (from.empty())
            return;
        // The pointer is copied before the removals, which would otherwise erase the element it
        // refers to while still comparing against it.
        const Ptr<OptionMonsterInfo> taken = from.front();
        unit.SetOptionMonsterId(taken->UserOptionMonster->UserOptionMonsterId, side);
        RemoveInfo(lists.leftOptionMonsters, taken);
        RemoveInfo(lists.rightOptionMonsters, taken);
    };
    // The left side chooses first. If one monster heads both lists, the left side takes it and the
    // right side gets the next in its own order.
    giveOptionMonster(lists.leftOptionMonsters, OptionMonsterStandType::Left);
    giveOptionMonster(lists.rightOptionMonsters, OptionMonsterStandType::Right);
    if (!lists.accessories)
        return;
    // The best remaining accessories go to one unit until its places are full or the list ends; a
    // place that gets none keeps its empty id.
    for (int32_t index = 0; index < UserPartyUnitModel::ACCESSORY_NUM && !lists.accessories->empty(); ++index) {
        unit.SetAccessoryId(lists.accessories->front()->UserAccessory->UserAccessoryId, index);
        lists.accessories->erase(lists.accessories->begin());
    }
}

void PartyRecommendor::UpdateToRecommendedUnitSkills(const Ptr<UserPartyUnitModel>& targetUnit,
                                                     bool isOverrideAlreadySet) const {
    if (!targetUnit)
        return;
    for (const Ptr<PlayerSkillSlotModel>& slot : targetUnit->PlayerSkillSlots) {
        // Without overriding, a slot with a skill id of 1 or more keeps its skill, and only unset
        // slots are filled.
        if (!slot || (!isOverrideAlreadySet && slot->SkillId >= 1))
            continue;
        const std::optional<RecommendedFlickSkillInfo> recommended =
            GetRecommendedFlickSkill(targetUnit, slot->CommandType);
        // When nothing can be recommended the slot is written with zeros, so a skill from before
        // does not remain in it.
        const SkillInfo* skill = recommended ? recommended->skillInfo.Get() : nullptr;
        slot->SkillId = skill ? skill->SkillId : 0;
        slot->SkillLevel = skill ? skill->SkillLevel : 0;
        slot->SkillRank = skill ? skill->SkillRank : 0;
    }
}

std::optional<PartyRecommendor::RecommendedFlickSkillInfo> PartyRecommendor::GetRecommendedFlickSkill(
    const Ptr<UserPartyUnitModel>& unit, ComboCommandType commandType) const {
    std::vector<Ptr<SkillInfo>> skills = GetRecommendableFlickSkill(unit, commandType);
    if (skills.empty())
        return std::nullopt;
    // The higher level wins, then the higher id: of level 5 with id 10, level 5 with id 12 and
    // level 3 with id 99, the second is chosen.
    std::ranges::stable_sort(skills, [](const Ptr<SkillInfo>& a, const Ptr<SkillInfo>& b) {
        return a->SkillLevel != b->SkillLevel ? a->SkillLevel > b->SkillLevel : a->SkillId > b->SkillId;
    });
    return RecommendedFlickSkillInfo{skills.front()};
}

std::vector<Ptr<SkillInfo>> PartyRecommendor::GetRecommendableFlickSkill(const Ptr<UserPartyUnitModel>& unit,
                                                                         ComboCommandType commandType) const {
    std::vector<Ptr<SkillInfo>> recommendable;
    if (!unit)
        return recommendable;
    const std::vector<Ptr<PlayerSkillInfo>> owned = UserPartyUnitModelExtensions::GetSkillsBelongTo(*unit, commandType);
    if (owned.empty())
        return recommendable;
    // The SP comes from what the unit holds at the time of the call. During a pick that is the
    // character, mount and weapon, as companions and accessories follow later.
    const Ptr<StatusValueSet> total = AbilityAppliedStatusCalculator::Calc(*unit);
    // Without a calculated status the unit counts as having no SP, so only skills that cost
    // nothing remain.
    const int32_t sp = total ? total->Sp() : 0;
    for (const Ptr<PlayerSkillInfo>& each : owned) {
        if (!each || !each->Skill)
            continue;
        auto info = Make<SkillInfo>(each->Skill->PlayerSkillId, each->Level(), each->MaxLevel(), commandType, unit);
        // A skill without a status at its level has no cost that the unit could be sure to pay.
        const Ptr<PlayerSkillStatusModel> status = info->GetSkillStatus();
        // A cost equal to the unit's SP still passes: 30 of 30 is accepted, 31 is not.
        if (status && status->ConsumedSp <= sp)
            recommendable.push_back(info);
    }
    return recommendable;
}

} // namespace Velk
