/*
 * Checks PartyRecommendor against a signed-in account whose characters, monsters and gear are
 * collected once by the fixture and handed to each recommendation. Expected results are not fixed
 * ids: they come from a brute-force search over battle powers, or from an unrestricted run that
 * serves as the baseline for a restricted one. Several tests change the stored records in place or
 * add new ones before they ask again, so the order of those steps matters. The cases go from the
 * free choice through filters and regulations to the filling of skill slots.
 */
#include "outgame/party/recommend/PartyRecommendor.h"

#include "../VeteranParty.h"
#include "VeteranStock.h"
#include "app/shell/GameManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Units = std::vector<Ptr<UserPartyUnitModel>>;

/// A veteran's account with its master data: characters of three mount types, mount monsters of every type and
/// weapons, option monsters and accessories.
struct PartyRecommendorTest : testing::Test {
    PartyRecommendorTest() {
        // The sign-in yields the userId that the filter below compares with, and both it and the
        // boot data must come before the loops, which read the Database.
        userId = SignInVeteranForParty(server);
        StoreBootData();
        const auto mine = [this](const auto& record) { return std::string_view(record->UserId) == userId; };
        for (const auto& each : Database::I().UserCharacters())
            if (mine(each) && each->Status == UserCharaStatus::Playable)
                characters.push_back(each);
        // The sample's monsters carry no values; these make each one a little stronger than the one before.
        int32_t strength = 0;
        // The first monster gets Hp 1020, Attack 210 and both defenses 105, the second 1040, 220
        // and 110. The values are written to the stored records themselves, so a power worked out
        // from an id sees them as well.
        for (const auto& each : Database::I().UserMountMonsters())
            if (mine(each) && each->Status == MonsterStatus::Normal) {
                ++strength;
                each->Hp = 1000 + 20 * strength;
                each->Sp = 100;
                each->Attack = 200 + 10 * strength;
                each->PhysicalDefense = 100 + 5 * strength;
                each->MagicalDefense = 100 + 5 * strength;
                mountMonsters.push_back(each);
            }
        // The filter is looser than for mount monsters: it drops deleted ones and lets every other
        // status through.
        for (const auto& each : Database::I().UserOptionMonsters())
            if (mine(each) && each->Status != MonsterStatus::Deleted)
                optionMonsters.push_back(each);
        for (const auto& each : Database::I().UserWeapons())
            if (mine(each) && each->Status == EquipmentStatus::Active)
                weapons.push_back(each);
        for (const auto& each : Database::I().UserAccessories())
            if (mine(each) && each->Status == EquipmentStatus::Active)
                accessories.push_back(each);
    }

    bool Recommend(const PartyRecommendor::Condition& condition, Units& result) const {
        // Weapons and accessories go in as pointers because a caller may pass null for them, as
        // the lone character test does.
        return PartyRecommendor().CreateRecommendUnits(condition, characters, mountMonsters, optionMonsters, &weapons,
                                                       &accessories, result);
    }

    static MountType MountTypeOf(const UserPartyUnitModel& unit) {
        return unit.UserCharacter()->PlayableCharacter()->MountType;
    }

    /// The battle power of a unit of only that character, mount monster and weapon.
    static int32_t PowerOf(std::string_view character, std::string_view mountMonster, std::string_view weapon) {
        // The unit holds nothing but ids, and an empty id stands for no monster or no weapon.
        // Skills, accessories and option monsters stay out, so these powers compare main gear
        // alone.
        UserPartyUnitModel unit;
        unit.UserCharacterId = std::string(character);
        unit.UserMountMonsterId = std::string(mountMonster);
        unit.UserWeaponId = std::string(weapon);
        return UIGenericStatus(unit).BattlePower();
    }

    /// The strongest unit that the character makes with the offered mount monsters and weapons, each or none.
    int32_t BestPowerOf(const UserCharacterModel& character) const {
        const MountType type = character.PlayableCharacter()->MountType;
        // The leading empty id is the choice of going without. With three fitting monsters and two
        // fitting weapons the loops below try 4 * 3 = 12 pairs.
        std::vector<std::string> monsterIds{""};
        for (const auto& monster : mountMonsters)
            if (monster->MountMonster() && monster->MountMonster()->MountType == type)
                monsterIds.push_back(monster->UserMountMonsterId);
        std::vector<std::string> weaponIds{""};
        for (const auto& weapon : weapons)
            if (weapon->Weapon() && weapon->Weapon()->WeaponType == MountTypeExtension::ToWeaponType(type))
                weaponIds.push_back(weapon->UserWeaponId);
        // Both lists hold at least the empty id, so at least one power is compared and this
        // starting value is not what gets returned.
        int32_t best = std::numeric_limits<int32_t>::min();
        for (const std::string& monster : monsterIds)
            for (const std::string& weapon : weaponIds)
                best = std::max(best, PowerOf(character.UserCharacterId, monster, weapon));
        return best;
    }

    static void ExpectEmptyUnit(const Ptr<UserPartyUnitModel>& unit, int32_t no) {
        // A failing ASSERT leaves this helper but not the calling test; here it keeps the lines
        // below from reading through a null unit.
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->No, no);
        EXPECT_TRUE(unit->UserCharacterId.empty());
        EXPECT_TRUE(unit->UserMountMonsterId.empty());
        EXPECT_TRUE(unit->UserWeaponId.empty());
        // The size has to be settled before the loop indexes four slots. Their command types must
        // run 2, 3, 4, 5 in slot order, even in a unit without a character.
        ASSERT_EQ(unit->PlayerSkillSlots.size(), 4u);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(ToNumber(unit->PlayerSkillSlots[i]->CommandType), 2 + i) << "forward, left, right, back";
    }

    // Builds a regulation with exactly one content of one type. The fill callback runs before this
    // returns, so it may safely capture the caller's locals by reference.
    static Ptr<QuestEntranceRegulationModel> Regulation(
        RegulationRequestType request, QuestEntranceRegulationType type,
        const std::function<void(QuestEntranceRegulationContentModel&)>& fill) {
        const auto content = Make<QuestEntranceRegulationContentModel>();
        content->RequestType = request;
        content->RegulationTypes.push_back(type);
        fill(*content);
        const auto regulation = Make<QuestEntranceRegulationModel>();
        regulation->Contents.push_back(content);
        return regulation;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TestServer server;
    std::string userId;
    std::vector<Ptr<UserCharacterModel>> characters;
    std::vector<Ptr<UserMountMonsterModel>> mountMonsters;
    std::vector<Ptr<UserOptionMonsterModel>> optionMonsters;
    std::vector<Ptr<UserWeaponModel>> weapons;
    std::vector<Ptr<UserAccessoryModel>> accessories;
};

TEST_F(PartyRecommendorTest, TheFreePathLeadsWithTheStrongestUnitsAndGivesEachThingToOneUnitOnly) {
    // With fewer than three characters some slot would have to stay empty, and the loop below asks
    // for a character in each.
    ASSERT_GE(characters.size(), 3u);
    Units result;
    ASSERT_TRUE(Recommend({}, result));
    ASSERT_EQ(result.size(), 3u);

    // Each character is rated with its own best gear, as if no other unit wanted the same items.
    // That is why just the top value is compared, and just with unit 1: the later units choose
    // from what is left.
    std::vector<int32_t> best;
    for (const auto& character : characters)
        best.push_back(BestPowerOf(*character));
    std::ranges::sort(best, std::greater{});
    std::set<std::string> used;
    for (int32_t no = 1; no <= 3; ++no) {
        const UserPartyUnitModel& unit = *result[no - 1];
        SCOPED_TRACE("unit " + std::to_string(no));
        EXPECT_EQ(unit.No, no);
        // This must hold before MountTypeOf is called, which goes through the unit's character
        // without checking it.
        ASSERT_TRUE(unit.IsExistUserChara());
        if (no == 1)
            EXPECT_EQ(PowerOf(unit.UserCharacterId, unit.UserMountMonsterId, unit.UserWeaponId), best.front())
                << "the strongest of every character, mount monster and weapon, each or none";
        if (!unit.UserMountMonsterId.empty())
            EXPECT_EQ(unit.UserMountMonster()->MountMonster()->MountType, MountTypeOf(unit));
        if (!unit.UserWeaponId.empty())
            EXPECT_EQ(unit.UserWeapon()->Weapon()->WeaponType, MountTypeExtension::ToWeaponType(MountTypeOf(unit)));
        // All kinds of ids share one set across the three units, and insert reports false for an
        // id already in it. Empty ids are skipped because several units may lack the same thing.
        for (const WireString* id :
             {&unit.UserCharacterId, &unit.UserMountMonsterId, &unit.UserWeaponId, &unit.LeftUserOptionMonsterId,
              &unit.RightUserOptionMonsterId, &unit.UserAccessory1Id, &unit.UserAccessory2Id})
            if (!id->empty())
                EXPECT_TRUE(used.insert(std::string(*id)).second) << std::string(*id) << " is given once";
        ASSERT_EQ(unit.PlayerSkillSlots.size(), 4u);
    }
    EXPECT_FALSE(result[0]->LeftUserOptionMonsterId.empty()) << "option monsters go to the first units first";
    EXPECT_FALSE(result[0]->UserAccessory1Id.empty());
}

TEST_F(PartyRecommendorTest, WithoutCharactersItFailsWithThreeAbsentUnitsOrNoneUnderRegulations) {
    const std::vector<Ptr<UserCharacterModel>> none;
    // The list starts with one unit to show that the call replaces old content: three nulls are
    // expected, not four entries.
    Units result{Make<UserPartyUnitModel>()};
    EXPECT_FALSE(PartyRecommendor().CreateRecommendUnits({}, none, mountMonsters, optionMonsters, &weapons,
                                                         &accessories, result));
    EXPECT_EQ(result, (Units{nullptr, nullptr, nullptr}));

    PartyRecommendor::Condition regulated;
    regulated.QuestRegulations.push_back(
        Regulation(RegulationRequestType::Required, QuestEntranceRegulationType::Element,
                   [](auto& content) { content.ElementalTypes.push_back(ElementalType::Fire); }));
    // The result still holds the three nulls of the first call, so an empty list afterwards means
    // that this path cleared it.
    EXPECT_FALSE(PartyRecommendor().CreateRecommendUnits(regulated, none, mountMonsters, optionMonsters, &weapons,
                                                         &accessories, result));
    EXPECT_TRUE(result.empty());

    // Here the full character list is passed, and it is the filter on elements 0 to 6 that leaves
    // nobody. The call has to fail just as it does for an empty list.
    PartyRecommendor::Condition everyElement;
    for (int32_t element = 0; element <= 6; ++element)
        everyElement.ignoreElements.push_back(static_cast<ElementalType>(element));
    EXPECT_FALSE(Recommend(everyElement, result)) << "every character filtered out";
}

TEST_F(PartyRecommendorTest, ALoneCharacterLeadsBareAndTheOtherSlotsAreEmptyUnits) {
    Units result;
    // Empty monster lists and null gear lists together: the call must still succeed, with the one
    // character in slot 1.
    ASSERT_TRUE(PartyRecommendor().CreateRecommendUnits({}, {characters.front()}, {}, {}, nullptr, nullptr, result));
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(std::string(result[0]->UserCharacterId), std::string(characters.front()->UserCharacterId));
    EXPECT_TRUE(result[0]->UserMountMonsterId.empty());
    EXPECT_TRUE(result[0]->UserWeaponId.empty());
    EXPECT_TRUE(result[0]->LeftUserOptionMonsterId.empty());
    ExpectEmptyUnit(result[1], 2);
    ExpectEmptyUnit(result[2], 3);
}

TEST_F(PartyRecommendorTest, IgnoredElementsAndMountTypesKeepTheirCharactersAndMonstersOut) {
    // The unrestricted run tells which element and mount type to forbid, so the filter is sure to
    // hit a character that would otherwise lead.
    Units free;
    ASSERT_TRUE(Recommend({}, free));
    const ElementalType leaderElement = free[0]->UserCharacter()->PlayableCharacter()->ElementalType;
    const MountType leaderType = MountTypeOf(*free[0]);

    PartyRecommendor::Condition condition;
    condition.ignoreElements.push_back(leaderElement);
    condition.ignoreJobs.push_back(leaderType);
    Units result;
    ASSERT_TRUE(Recommend(condition, result));
    for (const auto& unit : result) {
        // The filters may leave fewer than three characters. The remaining slots are then units
        // without a character, whose master data cannot be read.
        if (!unit->IsExistUserChara())
            continue;
        EXPECT_NE(unit->UserCharacter()->PlayableCharacter()->ElementalType, leaderElement);
        EXPECT_NE(MountTypeOf(*unit), leaderType);
    }
}

TEST_F(PartyRecommendorTest, AnAvailableGradeLimitKeepsHigherMountMonstersOut) {
    PartyRecommendor::Condition condition;
    condition.QuestRegulations.push_back(Regulation(RegulationRequestType::Available,
                                                    QuestEntranceRegulationType::MountMonsterGrade,
                                                    [](auto& content) { content.MountMonsterGrade = 1; }));
    Units result;
    ASSERT_TRUE(Recommend(condition, result));
    // The grade check in the loop would also pass if no unit had a monster at all; this count
    // rules that out.
    int32_t withMonster = 0;
    for (const auto& unit : result)
        if (!unit->UserMountMonsterId.empty()) {
            ++withMonster;
            EXPECT_LE(unit->UserMountMonster()->MountMonster()->Grade, 1);
        }
    EXPECT_GT(withMonster, 0) << "grade 1 mount monsters are still used";
}

TEST_F(PartyRecommendorTest, ARequiredCharacterTakesTheLastSlotBehindTheStrongestUnits) {
    // The baseline is taken before the weak character joins, and slots 1 and 2 of the regulated
    // party are compared with it.
    Units free;
    ASSERT_TRUE(Recommend({}, free));
    // A character weaker than every other, of a master that the account does not have yet.
    std::set<int32_t> owned;
    for (const auto& character : characters)
        owned.insert(character->PlayableCharacterId);
    // Stays 0 if no unowned master of the wanted mount type exists, which the ASSERT after the
    // loop turns into a clear failure.
    int32_t newcomer = 0;
    for (const auto& master : Database::I().PlayableCharacters())
        if (!owned.contains(master->PlayableCharacterId) && master->MountType == MountType::Strike) {
            newcomer = master->PlayableCharacterId;
            break;
        }
    ASSERT_NE(newcomer, 0);
    // Level and all values are 1, so the character has no chance on power and can enter the party
    // through the regulation alone.
    Store<UserCharacterModel>(
        R"({"UserId": ")" + userId + R"(", "UserCharacterId": "weakling", "PlayableCharacterId": )" +
        std::to_string(newcomer) +
        R"(, "Status": 1, "Level": 1, "Hp": 1, "Sp": 1, "Attack": 1, "PhysicalDefense": 1, "MagicalDefense": 1})");
    // The character list is fixed when the fixture is built, so a record stored later has to be
    // fetched and appended by hand.
    const Ptr<UserCharacterModel> weakest = Database::I().UserCharacters().Find(
        [](const Ptr<UserCharacterModel>& each) { return std::string_view(each->UserCharacterId) == "weakling"; });
    ASSERT_TRUE(weakest);
    characters.push_back(weakest);
    // A control run: with the weak character on offer but no regulation, it must not be picked.
    // Otherwise finding it in slot 3 later would prove nothing.
    Units stillFree;
    ASSERT_TRUE(Recommend({}, stillFree));
    ASSERT_TRUE(std::ranges::none_of(
        stillFree, [](const auto& unit) { return std::string_view(unit->UserCharacterId) == "weakling"; }));
    PartyRecommendor::Condition condition;
    const int32_t playable = weakest->PlayableCharacter()->PlayableCharacterId;
    condition.QuestRegulations.push_back(
        Regulation(RegulationRequestType::Required, QuestEntranceRegulationType::Character,
                   [&](auto& content) { content.PlayableCharacterIds.push_back(playable); }));
    Units result;
    ASSERT_TRUE(Recommend(condition, result));
    EXPECT_EQ(std::string(result[0]->UserCharacterId), std::string(free[0]->UserCharacterId));
    // The record names no gear, so a monster in this slot shows that the required character is
    // equipped like any other and not put in bare.
    EXPECT_FALSE(result[2]->UserMountMonsterId.empty()) << "the best unit of that character, with its gear";
    EXPECT_EQ(std::string(result[1]->UserCharacterId), std::string(free[1]->UserCharacterId));
    EXPECT_EQ(std::string(result[2]->UserCharacterId), std::string(weakest->UserCharacterId));
    EXPECT_EQ(result[2]->No, 3);

    // No character on offer may have the id 999999. The call must still return true, with three
    // units numbered 1 to 3.
    PartyRecommendor::Condition impossible;
    impossible.QuestRegulations.push_back(
        Regulation(RegulationRequestType::Required, QuestEntranceRegulationType::Character,
                   [](auto& content) { content.PlayableCharacterIds.push_back(999999); }));
    ASSERT_TRUE(Recommend(impossible, result)) << "a regulation that cannot be met still gives a party";
    for (int32_t no = 1; no <= 3; ++no)
        EXPECT_EQ(result[no - 1]->No, no);
}

TEST_F(PartyRecommendorTest, TwoRequiredCharactersOfOneRegulationTakeSlotsTwoAndThreeBehindTheStrongestUnit) {
    Units free;
    ASSERT_TRUE(Recommend({}, free));
    std::set<int32_t> owned;
    for (const auto& character : characters)
        owned.insert(character->PlayableCharacterId);
    // Two weak characters of masters that the account does not have yet.
    std::vector<int32_t> newcomers;
    // Takes the first two unowned masters, in database order, that have a mount type. Their order
    // here is also the order in which the slots are expected to be filled.
    for (const auto& master : Database::I().PlayableCharacters())
        if (!owned.contains(master->PlayableCharacterId) && master->MountType != MountType::None &&
            newcomers.size() < 2)
            newcomers.push_back(master->PlayableCharacterId);
    ASSERT_EQ(newcomers.size(), 2u);
    // The index makes the ids "weakling0" and "weakling1", so the checks at the end can tell which
    // of the two landed in which slot.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        const auto weakling = Store<UserCharacterModel>(
            R"({"UserId": ")" + userId + R"(", "UserCharacterId": "weakling)" + std::to_string(i) +
            R"(", "PlayableCharacterId": )" + std::to_string(newcomers[i]) +
            R"(, "Status": 1, "Level": 1, "Hp": 1, "Sp": 1, "Attack": 1, "PhysicalDefense": 1, "MagicalDefense": 1})");
        characters.push_back(Database::I().UserCharacters().Find([&](const Ptr<UserCharacterModel>& each) {
            return std::string_view(each->UserCharacterId) == std::string_view(weakling->UserCharacterId);
        }));
    }

    // One content naming both characters splits into two checks: one for slot 2 and one for slot 3.
    PartyRecommendor::Condition condition;
    // Both ids go into one content and not into two regulations, in the order in which the
    // characters were stored.
    condition.QuestRegulations.push_back(
        Regulation(RegulationRequestType::Required, QuestEntranceRegulationType::Character,
                   [&](auto& content) { content.PlayableCharacterIds.assign(newcomers.begin(), newcomers.end()); }));
    Units result;
    ASSERT_TRUE(Recommend(condition, result));
    ASSERT_EQ(result.size(), 3u);
    // The two required characters push out the second and third strongest units, while the leader
    // stays the one of the free run.
    EXPECT_EQ(std::string(result[0]->UserCharacterId), std::string(free[0]->UserCharacterId))
        << "slot 1 is the strongest unit";
    EXPECT_EQ(std::string(result[1]->UserCharacterId), "weakling0");
    EXPECT_EQ(std::string(result[2]->UserCharacterId), "weakling1");
    for (int32_t no = 1; no <= 3; ++no)
        EXPECT_EQ(result[no - 1]->No, no);
}

TEST_F(PartyRecommendorTest, SkillsFillEmptySlotsUnlessOverridingAndOnlyThoseTheUnitsSpPays) {
    // Every monster teaches the flick skills of its mount type, at level 2.
    for (const auto& monster : mountMonsters) {
        // Cleared first, so the forward flick skills added below are the only ones a monster
        // teaches. Which skills a unit can be offered then depends on its mount type.
        monster->PlayerSkills.clear();
        for (const auto& skill : Database::I().PlayerSkills())
            if (skill->MountType == monster->MountMonster()->MountType &&
                skill->CommandType == ComboCommandType::FlickForward)
                monster->PlayerSkills.push_back(Record<MonsterPlayerSkillModel>(
                    R"({"PlayerSkillId": )" + std::to_string(skill->PlayerSkillId) + R"(, "Level": 2})"));
    }
    Units result;
    ASSERT_TRUE(Recommend({}, result));
    // The checks need a unit with a mount monster, since the monster is where this test put the
    // skills. Unit 1 is asserted to have one.
    const Ptr<UserPartyUnitModel> unit = result[0];
    ASSERT_FALSE(unit->UserMountMonsterId.empty());
    const PartyRecommendor recommendor;
    const auto& slots = unit->PlayerSkillSlots;
    // An iterator into the unit's own slot list, used until the end of the test. It stays valid as
    // long as the updates change slots in place and do not resize the list.
    const auto filled = std::ranges::find_if(slots, [](const auto& slot) { return slot->SkillId > 0; });
    ASSERT_NE(filled, slots.end()) << "a recommended unit has a skill";
    const ComboCommandType type = (*filled)->CommandType;
    // Proves that a candidate exists for this slot's command type; without one, the overriding
    // update would have nothing to put in place of the marker id.
    const std::vector<Ptr<SkillInfo>> offered = recommendor.GetRecommendableFlickSkill(unit, type);
    ASSERT_FALSE(offered.empty());

    (*filled)->SkillId = 424242;
    // The marker 424242 written just before makes the two modes visible: it has to survive the
    // update without overriding and disappear in the one with it.
    recommendor.UpdateToRecommendedUnitSkills(unit, false);
    EXPECT_EQ((*filled)->SkillId, 424242) << "a filled slot is kept without overriding";
    recommendor.UpdateToRecommendedUnitSkills(unit, true);
    EXPECT_NE((*filled)->SkillId, 424242);
    EXPECT_GT((*filled)->SkillLevel, 0);

    // Raises the cost in the master data of every skill and status, far above the SP of 100 that
    // the fixture gives each mount monster. The update must look at the cost when it is called,
    // since the unit was recommended at the old prices.
    for (const auto& skill : Database::I().PlayerSkills())
        for (const auto& status : skill->Statuses)
            status->ConsumedSp = 1'000'000;
    EXPECT_TRUE(recommendor.GetRecommendableFlickSkill(unit, type).empty());
    // Overriding is what allows the filled slot to be touched. With no candidate left, id, level
    // and rank all go back to 0, so no part of the old skill remains.
    recommendor.UpdateToRecommendedUnitSkills(unit, true);
    EXPECT_EQ((*filled)->SkillId, 0) << "no skill that the unit's SP pays: the slot is cleared";
    EXPECT_EQ((*filled)->SkillLevel, 0);
    EXPECT_EQ((*filled)->SkillRank, 0);
}

} // namespace
} // namespace Velk
