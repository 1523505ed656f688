/*
 * Checks how records reach the Database's tables, which of them win when ids repeat, and which
 * answers are kept after the data changes. Store sends a record through the cascade, which files
 * nested records in their own tables, while Init, Update and the action data calls are made on the
 * database directly. Database::I() is one shared object, and the counts expected here rely on
 * tables that are empty when a test begins. The ClientConfig cases read settings from stored
 * records and check when a value is fixed and when the default is used.
 */
#include "data/registry/Database.h"
#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/DataSets.h"
#include "data/boot/FixedDataRecords.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"
#include "data/tuning/ClientConfig.h"
#include "data/tuning/ClientConfigModel.h"
#include "engine/core/format/Format.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

// The JSON lists the master weapon first and the attribute last, yet the attribute and its emblem
// are stored first and the master last. The order comes from the model's fields, not from the
// text.
TEST(Database, TheCascadeStoresParentsBeforeChildrenInFieldOrder) {
    Database& database = Database::I();
    std::string order;
    database.UserAttributes().onUpdate.Add([&] { order += "attribute "; });
    database.Emblems().onUpdate.Add([&] { order += "emblem "; });
    database.UserWeapons().onUpdate.Add([&] { order += "owned "; });
    database.Weapons().onUpdate.Add([&] { order += "master "; });
    Store<UserGeneralItemDataSetModel>(R"({"GeneralItemDataSet":{"Weapons":[{"WeaponId":1}]},
        "UserWeapons":[{"UserWeaponId":"a","WeaponId":1},{"UserWeaponId":"b"}],"UserAttribute":{"Emblem":{}}})");
    EXPECT_EQ(order, "attribute emblem owned owned master ");
    // The owned weapon was stored before its master, so the link cannot depend on the master being
    // there at that moment. The second weapon names no master and gets null.
    EXPECT_EQ(database.UserWeapons()[0]->Weapon(), database.Weapons()[0]);
    EXPECT_FALSE(database.UserWeapons()[1]->Weapon());
}

// What came before the null stays stored and what follows it is not reached, so one of the two
// hates is left. Nothing is rolled back.
TEST(Database, ANullElementStopsTheCascadeWithAnError) {
    EXPECT_THROW(Store<FixedDataSetModel>(R"({"Hates":[{"HateId":1},null,{"HateId":2}]})"), NullReferenceException);
    EXPECT_EQ(Database::I().Hates().Count(), 1);
}

// Emblems are keyed by EmblemId and not by UserEmblemId, and stamp decks by DeckNo without the
// user. In each pair the second record therefore takes the place of the first.
TEST(Database, SomeKeysAreNotTheObviousOnes) {
    Store<UserEmblemModel>(R"({"UserEmblemId":"a","EmblemId":1})");
    Store<UserEmblemModel>(R"({"UserEmblemId":"b","EmblemId":1})");
    Store<UserStampDeckModel>(R"({"UserId":"a","DeckNo":1})");
    Store<UserStampDeckModel>(R"({"UserId":"b","DeckNo":1})");
    EXPECT_EQ(Database::I().UserEmblems().Count(), 1);
    EXPECT_EQ(Database::I().UserStampDecks().Count(), 1);
}

TEST(Database, DirectUpdatesTakeOnlyWhatHasATable) {
    Database& database = Database::I();
    // Init passes over the enemy, which has no table, and the null, and goes on to store the
    // attribute. The emblem nested in it is not stored, as the count of 0 below shows.
    database.Init({Record<EnemyModel>(), nullptr, Record<UserAttributeModel>(R"({"Emblem":{}})")});
    database.Update(Record<GeneralItemDataSetModel>(R"({"Materials":[{}],"Emblems":[{}]})"));
    EXPECT_EQ(database.UserAttributes().Count(), 1);
    EXPECT_EQ(database.Materials().Count(), 1);
    EXPECT_EQ(database.Emblems().Count(), 0);
    // True for a user's own model as well, so the answer does not separate master records from
    // owned ones.
    EXPECT_TRUE(database.IsMasterData<UserCharacterModel>());
    EXPECT_FALSE(database.IsMasterData<EnemyModel>());
}

TEST(Database, DeletedUnitsStayUntilTheyAreSweptOut) {
    // The same number differs by type: Status 1 keeps a character but marks the weapon, accessory
    // and monsters as deleted. A character is deleted at 2.
    Store<UserGeneralItemDataSetModel>(R"({
        "UserCharacters":[{"UserCharacterId":"stays","Status":1},{"UserCharacterId":"left","Status":2}],
        "UserWeapons":[{"Status":1}],"UserAccessories":[{"Status":1}],
        "UserMountMonsters":[{"Status":1}],"UserOptionMonsters":[{"Status":1}]})");
    Database& database = Database::I();
    EXPECT_EQ(database.UserWeapons().Count(), 1);
    database.RemoveDeleteStateUserModels();
    EXPECT_TRUE(database.UserCharacters().FindByKey("stays"));
    // Counts the empty tables. Only the characters still hold a record, so the number has to grow
    // with each table added to the database.
    EXPECT_EQ(std::ranges::count(database.GetTables(), 0, &ModelTableBase::Count), 145);
    EXPECT_EQ(database.UserCharacters().Count(), 1);
}

TEST(Database, ActionDataIsLinkedAndSearchedPartyFirstFromTheEnd) {
    Database& database = Database::I();
    const auto party = Record<CurrentPartyActionDataSetModel>(R"({
        "AttackActions":[{"AttackActionId":1},{"AttackActionId":1,"AdditionalEffectIds":[5,9,5]}],
        "AdditionalEffects":[{"AdditionalEffectId":5},{"AdditionalEffectId":5}]})");
    const auto enemies = Record<EnemyDataSetModel>(R"({"Enemies":[{"EnemyId":4},{"EnemyId":4}],
        "AttackActions":[{"AttackActionId":1},{"AttackActionId":2,"AdditionalEffectIds":[6]}],
        "AdditionalEffects":[{"AdditionalEffectId":5},{"AdditionalEffectId":6}]})");
    database.UpdatePlayerActionDataSet(party);
    database.UpdateEnemyActionDataSet(enemies);
    database.AddMultiplayAdditionalEffectModel({Record<AdditionalEffectModel>(R"({"AdditionalEffectId":7})")});

    const auto first = party->AdditionalEffects[0];
    // Linking takes the first effect with an id, while the lookup by id below takes the last, so
    // effect 5 is a different record in each. An id without a record keeps its place as null, and
    // a repeated id is linked twice.
    EXPECT_EQ(database.GetAttackActionModel(1)->AdditionalEffectModels(),
              (std::vector<Ptr<AdditionalEffectModel>>{first, nullptr, first}));
    // Action 2 exists only in the enemies' set, so the search goes on there after the party's.
    EXPECT_EQ(database.GetAttackActionModel(2)->AdditionalEffectModels().at(0), database.GetAdditionalEffectModel(6));
    EXPECT_EQ(database.GetAdditionalEffectModel(5), party->AdditionalEffects[1]);
    EXPECT_TRUE(database.GetAdditionalEffectModel(7));

    const auto unit = Record<EnemyUnitModel>(R"({"EnemyId":4})");
    EXPECT_EQ(unit->Enemy(), enemies->Enemies[1]);
    // An empty set loaded afterwards does not take away the enemy this unit has already found.
    database.UpdateEnemyActionDataSet(Record<EnemyDataSetModel>());
    EXPECT_EQ(unit->Enemy(), enemies->Enemies[1]);
}

TEST(Database, DefaultsAreGatheredOnceAndOutliveClear) {
    Database& database = Database::I();
    // Asking before there is data gives null, and that miss is not remembered: the loop below
    // finds the mount stored next.
    EXPECT_FALSE(database.GetDefaultMountMonster(MountType::Power));
    Store<FixedDataSetModel>(R"({
        "MountMonsters":[{"MountMonsterId":1,"MountType":2},{"MountMonsterId":2,"MountType":2,"IsDefault":true}],
        "Weapons":[{"WeaponId":1,"WeaponType":2,"Use":3},{"WeaponId":2,"WeaponType":2,"Use":1}],
        "PlayerTapSkills":[{"PlayerTapSkillId":1,"MountType":2,"No":2},{"PlayerTapSkillId":2,"MountType":2,"No":1}]})");
    // The second round runs after Clear and must give the same answers. Weapon 2 is chosen for its
    // Use of 1 although weapon 1 is listed first, and the tap skills come sorted by No.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(database.GetDefaultMountMonster(MountType::Power)->MountMonsterId, 2);
        EXPECT_EQ(database.GetDefaultWeapon(WeaponType::Axe)->WeaponId, 2);
        EXPECT_EQ(database.GetPlayerTapSkills(MountType::Power).at(0)->No, 1);
        database.Clear();
    }
}

TEST(Database, CapacitiesFollowTheLatestBootData) {
    Database& database = Database::I();
    int32_t capacity = 0;
    EXPECT_FALSE(database.TryGetCapacity(GeneralItemType::Weapon, capacity));
    // A miss overwrites the caller's 0 with -1, so the variable does not keep its earlier value.
    EXPECT_EQ(capacity, -1);
    for (const int32_t max : {300, 350}) {
        database.UpdateItemCapacities(
            Record<BootMasterDataSetModel>(Format(R"({{"ItemCapacities":[{{"Type":1,"Max":{0}}}]}})", max)));
        EXPECT_TRUE(database.TryGetCapacity(GeneralItemType::Weapon, capacity));
        EXPECT_EQ(capacity, max);
    }
}

TEST(ClientConfig, TheFirstReadFixesAValue) {
    EXPECT_EQ(ClientConfig::GetCriticalProbability(), 5);
    const auto served = Store<ClientConfigModel>(R"({"ClientConfigId":34,"Value":"12"})");
    Store<ClientConfigModel>(R"({"ClientConfigId":70,"Value":"2.5"})");
    // The first read fixed the default of 5, so the stored 12 comes too late. The other setting
    // had not been read yet and takes its stored 2.5.
    EXPECT_EQ(ClientConfig::GetCriticalProbability(), 5);
    EXPECT_EQ(ClientConfig::GetEasyBreakBonusRate(), 2.5f);
    // Rebuild works from the list it is given, not from the table. The second record is missing
    // from that list, so its setting returns to the default of 100.
    ClientConfig::Rebuild({served});
    EXPECT_EQ(ClientConfig::GetCriticalProbability(), 12);
    EXPECT_EQ(ClientConfig::GetEasyBreakBonusRate(), 100);
}

TEST(ClientConfig, AValueThatDoesNotParseFallsBackAlone) {
    Store<ClientConfigModel>(R"({"ClientConfigId":30,"Value":"0,2"})");
    Store<ClientConfigModel>(R"({"ClientConfigId":31,"Value":"0f,2f,3f"})");
    Store<ClientConfigModel>(R"({"ClientConfigId":5,"Value":"70,30,6,9"})");
    Store<ClientConfigModel>(R"({"ClientConfigId":6,"Value":"70f,30,6"})");
    // Announced before the getters run, since a value is parsed when it is first read.
    Testing::ExpectError("[ClientConfigModel] Vector3のパースに失敗しました");
    Testing::ExpectError("[ClientConfigModel] ActionBlowValueのパースに失敗しました");
    // Two numbers do not make a vector, so this is the default, while the neighbouring record with
    // its f suffixes parses to (0, 2, 3).
    EXPECT_EQ(ClientConfig::GetExtrusionOffset(), Vector3(0, 1, 1));
    EXPECT_EQ(ClientConfig::GetExtrusionSize(), Vector3(0, 2, 3));
    EXPECT_EQ(ClientConfig::GetEnemyAirBlowValue()->gravityCoefficient, 6);
    // Both blow records begin with 70, so an angle of 60 can only be the default.
    EXPECT_EQ(ClientConfig::GetEnemyDeadBlowValue()->angle, 60);
}

} // namespace
} // namespace Velk
