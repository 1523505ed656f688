#include "actors/assembly/BuildParams.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// An enemy's monster part takes the element of its enemy record and the colour pattern of its unit record, as the
// recipe that loads the pattern and the element's lists expects.
TEST(BuildParamsTest, AnEnemyTakesItsRecordsElementAndItsUnitsDesign) {
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
        R"({"Enemies": [{"EnemyId": 101, "MonsterId": 1, "ElementalType": 3, "EnemyAi": {"EnemyAiId": 1, "AiId": 1}}]})"));
    const auto unit = Record<EnemyUnitModel>(R"({"MapEnemyId": 101, "EnemyId": 101, "ScaleFactor": 1.5,
        "ModelId": 101, "MotionId": 102, "SequenceId": 103, "Design": {"TextureName": "stripe"}})");
    for (const EnemyBuildParam& param : {EnemyBuildParam(EnemyParameter::CreateFrom(unit)), EnemyBuildParam(unit)}) {
        const MonsterBuildParam& monster = param.Monster;
        EXPECT_EQ(monster.MonsterModelId, 101);
        EXPECT_EQ(monster.MotionId, 102);
        EXPECT_EQ(monster.SequenceId, 103);
        EXPECT_EQ(monster.Scale, 1.5f);
        EXPECT_EQ(monster.ElementalType, ElementalType::Thunder);
        EXPECT_EQ(monster.Grade, 1);
        ASSERT_TRUE(monster.HasPattern());
        EXPECT_EQ(monster.Design->TextureName, "stripe");
        ASSERT_TRUE(param.EnemyParameter);
        EXPECT_EQ(param.EnemyParameter->EnemyUnitModel, unit);
    }
}

// A rider described from records takes the element of the mount it rides, and the character's own on foot; only a
// user's own mount carries a colour pattern.
TEST(BuildParamsTest, ARiderTakesTheElementOfItsMountAndOnlyAUsersMountCarriesADesign) {
    Store<MonsterModel>(R"({"MonsterId": 7, "ModelId": 70, "SequenceId": 71})");
    Store<CharacterModel>(R"({"CharacterId": 3, "ModelId": 30, "SequenceId": 31})");
    const auto character =
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 3, "ElementalType": 1})");
    const auto mount =
        Store<MountMonsterModel>(R"({"MountMonsterId": 7, "MonsterId": 7, "MountType": 2, "ElementalType": 4})");
    const auto userMount = Store<UserMountMonsterModel>(
        R"({"UserMountMonsterId": "mine", "MountMonsterId": 7, "Design": {"TextureName": "dots"}})");

    const PlayerBuildParam onFoot(character, nullptr, Ptr<MountMonsterModel>());
    EXPECT_FALSE(onFoot.MountMonster);
    EXPECT_EQ(onFoot.MainElement, ElementalType::Fire);
    EXPECT_EQ(onFoot.SequenceId(), 31);

    const PlayerBuildParam riding(character, nullptr, mount);
    ASSERT_TRUE(riding.MountMonster);
    EXPECT_EQ(riding.MainElement, ElementalType::Water);
    EXPECT_EQ(riding.MountType(), MountType::Power);
    EXPECT_EQ(riding.MountMonster->Monster.MonsterModelId, 70);
    EXPECT_FALSE(riding.MountMonster->Monster.HasPattern());

    const PlayerBuildParam owned(character, nullptr, userMount);
    ASSERT_TRUE(owned.MountMonster);
    EXPECT_EQ(owned.MainElement, userMount->GetElementalType());
    ASSERT_TRUE(owned.MountMonster->Monster.HasPattern());
    EXPECT_EQ(owned.MountMonster->Monster.Design->TextureName, "dots");
    EXPECT_EQ(owned.Human.HumanModelId, 30);

    const auto userCharacter = Record<UserCharacterModel>(R"({"UserCharacterId": "u", "PlayableCharacterId": 3})");
    const HumanBuildParam human(*userCharacter, nullptr);
    EXPECT_EQ(human.HumanModelId, 30);
    EXPECT_EQ(human.SequenceId, 31);
    EXPECT_EQ(human.WeaponModelId, 0) << "no weapon";
}

// A unit carries its own weapon; without one, the default weapon of the type that its character's mount type carries,
// not the weapon that the character record names.
TEST(BuildParamsTest, AUnitWithoutAWeaponShowsTheDefaultWeaponOfItsMountTypesWeaponType) {
    Store<CharacterModel>(R"({"CharacterId": 3, "ModelId": 30, "DefaultWeaponId": 9})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 3, "MountType": 2})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "u", "PlayableCharacterId": 3})");
    Store<WeaponModel>(R"({"WeaponId": 9, "ModelId": 90, "WeaponType": 1, "Use": 1})");
    Store<WeaponModel>(R"({"WeaponId": 5, "ModelId": 50, "WeaponType": 2, "Use": 1})");
    Store<WeaponModel>(R"({"WeaponId": 6, "ModelId": 60, "WeaponType": 2})");
    Store<UserWeaponModel>(R"({"UserWeaponId": "w", "WeaponId": 6})");
    const auto unarmed = Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "u"})");
    EXPECT_EQ(PlayerBuildParam(*unarmed).Human.WeaponModelId, 50);
    const auto armed = Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "u", "UserWeaponId": "w"})");
    EXPECT_EQ(PlayerBuildParam(*armed).Human.WeaponModelId, 60);
}

// A monster part from a record takes the record's model, sequence, motion, category and voice and the scale,
// element and grade given; a mount's part from plain values has no motion set and scale 1. Neither has a design.
TEST(BuildParamsTest, AMonsterPartFromItsRecordOrFromValues) {
    const auto record = Record<MonsterModel>(R"({"MonsterId": 5, "ModelId": 51, "MotionId": 52, "SequenceId": 53,
        "Category": 1, "VoiceCategory": 4})");
    const MonsterBuildParam fromRecord(*record, 0.5f, ElementalType::Dark, 3);
    EXPECT_EQ(fromRecord.MonsterModelId, 51);
    EXPECT_EQ(fromRecord.MotionId, record->GetMotionId());
    EXPECT_EQ(fromRecord.SequenceId, 53);
    EXPECT_EQ(fromRecord.MonsterCategory, MonsterCategory::Rare);
    EXPECT_EQ(fromRecord.MonsterVoiceCategory, record->VoiceCategory);
    EXPECT_EQ(fromRecord.Scale, 0.5f);
    EXPECT_EQ(fromRecord.ElementalType, ElementalType::Dark);
    EXPECT_EQ(fromRecord.Grade, 3);
    EXPECT_FALSE(fromRecord.HasPattern());

    const MountMonsterBuildParam mount(61, MountType::Wide, 62, MonsterCategory::Normal, ElementalType::Light,
                                       MonsterVoiceCategory::None, 2);
    EXPECT_EQ(mount.Monster.MonsterModelId, 61);
    EXPECT_EQ(mount.Monster.SequenceId, 62);
    EXPECT_EQ(mount.Monster.MotionId, 0);
    EXPECT_EQ(mount.Monster.Scale, 1);
    EXPECT_EQ(mount.Monster.ElementalType, ElementalType::Light);
    EXPECT_EQ(mount.Monster.Grade, 2);
    EXPECT_EQ(mount.MountType, MountType::Wide);
}

// Another player's companion is remote and one's own is not; either stands on the player side with its own
// scale and element, and takes its colour from the parameter.
TEST(BuildParamsTest, ACompanionOfAnotherPlayerIsRemoteAndKeepsItsColour) {
    Store<MonsterModel>(R"({"MonsterId": 101, "ModelId": 111, "MotionId": 112, "SequenceId": 113})");
    Store<OptionMonsterModel>(
        R"({"OptionMonsterId": 41, "MonsterId": 101, "ScaleFactor": 0.8, "ElementalType": 2, "Name": "Sprig"})");
    const auto user = Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 41})");
    for (const OpmonType owner : {OpmonType::Own, OpmonType::Another}) {
        const auto parameter =
            OptionMonsterParameter::CreateFrom(user, 9, OptionMonsterStandType::Right, UnitColorType::Multi2, owner);
        EXPECT_EQ(parameter->IsRemote, owner == OpmonType::Another);
        EXPECT_EQ(parameter->GroupType, CharacterGroup::Player);
        EXPECT_EQ(parameter->UniqueId, 9);
        EXPECT_EQ(parameter->Type(), CharacterParameter::CharacterType::OptionMonster);
        const OptionMonsterBuildParam param(parameter, false);
        EXPECT_EQ(param.UnitColorType, UnitColorType::Multi2);
        EXPECT_EQ(param.Monster.MonsterModelId, 111);
        EXPECT_EQ(param.Monster.SequenceId, 113);
        EXPECT_EQ(param.Monster.Scale, 0.8f);
        EXPECT_EQ(param.Monster.ElementalType, ElementalType::Wind);
        EXPECT_EQ(param.Monster.Grade, 1);
    }
}

} // namespace
} // namespace Velk
