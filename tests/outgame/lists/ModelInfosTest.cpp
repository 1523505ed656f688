/*
 * Checks the entries that lists show for a player's records: which party units use a record,
 * whether it counts as assigned, whether a quest's rules require it, and which entries are left
 * out. The user records and units are handed to the generators as arguments, while the weapon,
 * accessory and character they refer to by id come from the database that the fixture fills. For
 * this reason the fixture stores its records before a test builds any entry.
 */
#include "outgame/lists/infos/ModelInfoGenerator.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<UserPartyUnitModel> Unit(const std::string& json) {
    return Record<UserPartyUnitModel>(json);
}

// Reduces units to their ids, keeping order and repeats. A missing list and an empty one both give
// no ids, so a test that must tell them apart asks has_value itself.
std::vector<std::string> UnitIds(const PartyUnits& units) {
    std::vector<std::string> ids;
    if (units)
        for (const auto& unit : *units)
            ids.push_back(unit->UserPartyUnitId);
    return ids;
}

struct ModelInfosTest : testing::Test {
    void SetUp() override {
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Sword"})");
        Store<AccessoryModel>(R"({"AccessoryId": 5, "Name": "Ring"})");
        // Element 1 and mount type 2 are what the quest rules further down are matched against.
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 30, "ElementalType": 1,
                                          "MountType": 2})");
    }
};

TEST_F(ModelInfosTest, AListFindsTheUnitsThatReferenceEachRecordInTheirOrder) {
    // Both weapons are of the same kind, WeaponId 1, and differ only in UserWeaponId. Matching by
    // kind would wrongly give w1 the units that carry w2.
    const std::vector weapons{Record<UserWeaponModel>(R"({"UserWeaponId": "w1", "WeaponId": 1})"),
                              Record<UserWeaponModel>(R"({"UserWeaponId": "w2", "WeaponId": 1})")};
    const std::vector units{Unit(R"({"UserPartyUnitId": "a", "UserWeaponId": "w2"})"),
                            Unit(R"({"UserPartyUnitId": "b", "UserWeaponId": ""})"),
                            Unit(R"({"UserPartyUnitId": "c", "UserWeaponId": "w2"})")};
    const auto infos = ModelInfoGenerator().CreateWeaponInfoArray(weapons, units, nullptr);
    ASSERT_EQ(infos.size(), 2u);
    // A weapon that no unit carries has no list at all, as opposed to an empty one.
    EXPECT_FALSE(infos[0]->AssignedUserPartyUnits.has_value());
    EXPECT_FALSE(infos[0]->IsAssigned());
    EXPECT_EQ(UnitIds(infos[1]->AssignedUserPartyUnits), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(infos[1]->IsAssigned());
    EXPECT_EQ(infos[1]->GetModel(), Ptr<Object>(weapons[1]));
    EXPECT_EQ(infos[1]->Id(), "w2");

    // The copy keeps its units and only stops counting as assigned, so IsAssigned can't be worked
    // out from the list alone. Clone, checked last, keeps the flag as it was.
    const auto copy = infos[1]->CreateDeactiveAssigned();
    EXPECT_EQ(UnitIds(copy->AssignedUserPartyUnits), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(copy->IsAssigned());
    EXPECT_TRUE(infos[1]->Clone()->IsAssigned());
}

TEST_F(ModelInfosTest, AUnitWithTheSameAccessoryTwiceIsListedTwice) {
    const std::vector accessories{Record<UserAccessoryModel>(R"({"UserAccessoryId": "r", "AccessoryId": 5})")};
    // Both accessory slots name r, and the unit is listed once for each slot. Removing repeats
    // would change the expected a, a to a single a.
    const std::vector units{Unit(R"({"UserPartyUnitId": "a", "UserAccessory1Id": "r", "UserAccessory2Id": "r"})")};
    const auto infos = ModelInfoGenerator().CreateAccessoryInfoArray(accessories, units, nullptr);
    EXPECT_EQ(UnitIds(infos[0]->AssignedUserPartyUnits), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(infos[0]->Accessory()->Name, "Ring");
}

TEST_F(ModelInfosTest, AnEmptyCompanionChoiceHasItsNameAndNoId) {
    LoadTexts(Multilingual::Language::Japanese);
    // No record means the choice that takes the companion off. The getters below must all answer
    // without one, with a step of 0 and no assignment.
    const auto empty = Make<OptionMonsterInfo>(nullptr);
    EXPECT_EQ(empty->GetName(), "外す");
    // The language changes while the entry lives on. Its name must follow, so it has to be looked
    // up when asked for and not kept from construction.
    LoadTexts(Multilingual::Language::English);
    EXPECT_EQ(empty->GetName(), "Remove");
    EXPECT_EQ(empty->GetUserOptionMonsterId(), "");
    EXPECT_FALSE(empty->IsAssigned());
    EXPECT_EQ(empty->LimitBreakStep(), 0);
}

TEST_F(ModelInfosTest, ACharacterIsRequiredByTheFirstRequiredRuleItMeetsAndNeverWhileInAParty) {
    const auto character = Store<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 3})");
    // Wraps one rule in a regulation of its own, so that each case stands or falls by that rule
    // alone.
    const auto regulation = [](const std::string& content) {
        return Regulations{Record<QuestEntranceRegulationModel>(R"({"Contents": [)" + content + "]}")};
    };
    struct Case {
        std::string content;
        bool required;
    };
    // The character has id 3, element 1 and mount type 2. Elements 4 and 1 match because one hit
    // in the list is enough; weapon type 2 matches and 1 does not. The combat power rule never
    // makes a character required here, however low its bound, and the id rule that holds under
    // RequestType 1 has no such effect under 2 or 3.
    for (const Case& each : {
             Case{R"({"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [3]})", true},
             Case{R"({"RequestType": 1, "RegulationTypes": [3], "ElementalTypes": [4, 1]})", true},
             Case{R"({"RequestType": 1, "RegulationTypes": [4], "WeaponTypes": [2]})", true},
             Case{R"({"RequestType": 1, "RegulationTypes": [4], "WeaponTypes": [1]})", false},
             Case{R"({"RequestType": 1, "RegulationTypes": [7], "UnitRegulations": [{"PlayableCharacterId": 3}]})",
                  true},
             Case{R"({"RequestType": 1, "RegulationTypes": [6], "CombatPower": 1})", false},
             Case{R"({"RequestType": 2, "RegulationTypes": [2], "PlayableCharacterIds": [3]})", false},
             Case{R"({"RequestType": 3, "RegulationTypes": [2], "PlayableCharacterIds": [3]})", false},
         }) {
        SCOPED_TRACE(each.content);
        // Needs a name of its own because its address is passed to the constructor two lines on.
        const Regulations rules = regulation(each.content);
        EXPECT_EQ(UserCharacterInfo::IsRequiredUnit(*character, rules), each.required);
        // The static check and the flag set by the constructor must agree, since callers may use
        // either.
        EXPECT_EQ(Make<UserCharacterInfo>(character, nullptr, std::nullopt, true, &rules)->IsRequired, each.required);
    }
    const Regulations rules = regulation(R"({"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [3]})");
    // The rule is the one that required this character above. A party unit that holds c1 is the
    // only difference, and it must be enough to clear the flag.
    const auto inParty =
        ModelInfoGenerator().CreateCharacterInfoArray({character}, {Unit(R"({"UserCharacterId": "c1"})")}, &rules);
    EXPECT_FALSE(inParty[0]->IsRequired);
    // Taking the assigned mark off the copy must not make the character required again.
    EXPECT_FALSE(inParty[0]->CreateDeactiveAssigned()->IsRequired);
}

TEST_F(ModelInfosTest, OnlyActiveEntriesAndItemsWithSomeLeftAreKept) {
    // Both weapons are valid records and differ in Status: 1 is dropped and 0 is kept.
    const std::vector weapons{
        Make<WeaponInfo>(Record<UserWeaponModel>(R"({"UserWeaponId": "gone", "WeaponId": 1, "Status": 1})")),
        Make<WeaponInfo>(Record<UserWeaponModel>(R"({"UserWeaponId": "kept", "WeaponId": 1, "Status": 0})"))};
    const auto active = ActiveModelArrayGenerator::GenerateWeaponInfo(weapons);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->Id(), "kept");
    const std::vector materials{Record<UserMaterialModel>(R"({"MaterialId": 1, "Count": 0})"),
                                Record<UserMaterialModel>(R"({"MaterialId": 2, "Count": 3})")};
    const auto left = ActiveModelArrayGenerator::GenerateMaterial(materials);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->MaterialId, 2);
    // The order is reversed from materials: the entry with 3 left comes first and the one with 0
    // second, so entries[0] is the one expected to remain.
    const std::vector entries{Make<ProvidableMaterialInfo>(materials[1], std::nullopt),
                              Make<ProvidableMaterialInfo>(materials[0], std::nullopt)};
    const auto counted = ActiveModelArrayGenerator::GeenrateItem(entries);
    EXPECT_EQ(counted, std::vector{entries[0]}) << "the entry of which none is left goes";
}

} // namespace
} // namespace Velk
