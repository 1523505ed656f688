#include "actors/character/Placeholders.h"

#include "actors/assembly/CharacterLoader.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/passive/PassiveSkillStatusSets.h"
#include "data/equipment/WeaponRecords.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "support/engine/Frames.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(PlaceholdersTest, ATransformTargetIsAPointThatEveryDistanceCallsOne) {
    const Handle<SceneObject> point = SceneObject::Create("DummyTarget");
    point->GetTransform()->SetPosition({1, 2, 7.5f});
    const Handle<DummyTransformTarget> target = point->AddComponent<DummyTransformTarget>();
    EXPECT_EQ(target->GetPosition(), Vector3(1, 2, 7.5f));
    EXPECT_EQ(target->GetBulletTargetPosition(), Vector3(1, 2, 7.5f));
    EXPECT_EQ(target->GetTransform(), point->GetTransform());
    EXPECT_FALSE(target->GetCharacter());
    EXPECT_TRUE(target->CanTarget() && target->CanLookAt());
    // The answer stays 1 even from the point itself, where the true value is 0, and from (100, 0,
    // 0), where it would be 9861.25. Callers cannot use it to rank targets by distance.
    for (const Vector3& from : {Vector3(), Vector3(100, 0, 0), Vector3(1, 2, 7.5f)})
        EXPECT_EQ(target->GetSqrMagnitude(from), 1);
    EXPECT_EQ(target->GetTargetRadius(), 1);
    EXPECT_EQ(target->GetTargetUIRadius(), 1);
}

TEST(PlaceholdersTest, TheCurrentPlayerTargetFollowsAChangeOfUnit) {
    const Handle<DummyCurrentPlayerTarget> target =
        SceneObject::Create("Target")->AddComponent<DummyCurrentPlayerTarget>();
    // Read before a CharacterManager exists, so the target must cope with having no player and
    // fall back to the origin.
    EXPECT_EQ(target->GetPosition(), Vector3::Zero()) << "no player yet";
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    std::vector<Handle<Character>> units;
    for (const float x : {3.0f, -4.0f}) {
        const Handle<Character> unit = SceneObject::Create("Unit")->AddComponent<Character>();
        unit->InitFields();
        unit->Component::GetTransform()->SetPosition({x, 0, 1});
        characters->PlayerUnitSet()->AddUnit(
            Make<PlayerUnit>(static_cast<int>(units.size()) + 1, nullptr, unit, nullptr, nullptr));
        units.push_back(unit);
    }
    // The first unit added is already the current one, without a call to ChangeTo.
    EXPECT_EQ(target->GetPosition(), Vector3(3, 0, 1));
    characters->PlayerUnitSet()->ChangeTo(characters->PlayerUnitSet()->Units().at(1), false, false, false);
    EXPECT_EQ(target->GetTransform(), units.at(1)->Component::GetTransform()) << "the new unit's";
    // Moved after the change, so a position remembered at the time of the change would fail here.
    units.at(1)->Component::GetTransform()->SetPosition({-4, 0, 9});
    EXPECT_EQ(target->GetPosition(), Vector3(-4, 0, 9));
    EXPECT_EQ(target->GetSqrMagnitude({}), 1);
}

TEST(PlaceholdersTest, ThePreviewSoundKeepsOnlyTheSoundsStillPlayingAndStopsThemAll) {
    SoundStage stage;
    stage.AddEffect(7, 0.5f, 0.2);
    stage.AddEffect(8, 0.5f);
    const auto sound = Make<SkillPreviewCharacterSound>();
    // Does not require a playback and still gets one, unlike the same request to CharacterSound.
    // The preview needs it to be able to stop the sound later.
    const Ptr<Sound::SoundPlayback> shortOne =
        sound->PlaySE(7, 1, 1, false, nullptr, SoundDef::TYPE::SE, /*isRequirePlayback=*/false);
    ASSERT_TRUE(shortOne) << "a playback whatever was asked";
    const Ptr<Sound::SoundPlayback> loop = sound->PlaySE(8, 1, 1, true, nullptr, SoundDef::TYPE::Voice, false);
    ASSERT_TRUE(loop);
    EXPECT_EQ(sound->PlayingCount(), 2u);
    RunSeconds(1);
    // Nobody reported the end of the short sound; the count itself has to leave out what no longer
    // plays.
    EXPECT_EQ(sound->PlayingCount(), 1u) << "the short sound ended by itself";
    EXPECT_TRUE(loop->Object()) << "the loop plays on";
    sound->StopAll();
    // The count drops to zero at once, while the loop's own object is checked only after two more
    // seconds.
    EXPECT_EQ(sound->PlayingCount(), 0u);
    RunSeconds(2);
    EXPECT_FALSE(loop->Object()) << "stopped";
    EXPECT_EQ(sound->PlayingCount(), 0u);
}

// A character without passive skills pays a skill's cost times its status rate, rounded up, and gains nothing.
TEST(PlaceholdersTest, ThePlaceholderStatusesChargeTheCostRoundedUpAndGiveNothing) {
    const DummyPassiveSkillStatusSet set;
    for (const IPassiveSkillValue* values :
         {static_cast<const IPassiveSkillValue*>(DummyPassiveSkillStatus::Instance().Get()),
          static_cast<const IPassiveSkillValue*>(&set)}) {
        // 25 times 1.1 is 27.5, which is charged as 28, while the exact 25 on the next line must
        // not be rounded up any further.
        EXPECT_EQ(values->CalcConsumeSp(25, ComboCommandType::Tap, 1.1f), 28);
        EXPECT_EQ(values->CalcConsumeSp(25, ComboCommandType::None, 1.0f), 25);
        EXPECT_EQ(values->Atk(), 0);
        EXPECT_EQ(values->MoveSpeedRate(), 0);
        EXPECT_EQ(values->GetElementValue(ElementalType::Fire), 0);
    }
    EXPECT_EQ(DummyPassiveSkillStatus::Instance(), DummyPassiveSkillStatus::Instance()) << "one for the process";
}

TEST(PlaceholdersTest, ThePlaceholderGranterNeverGrants) {
    DummyGrantEnchant granter;
    // Switched on first, because an inactive answer from an untouched granter would prove little.
    granter.SetActive(true);
    EXPECT_FALSE(granter.IsActive());
}

TEST(PlaceholdersTest, AWeaponWithoutAModelGivesALoadingCancelledAtOnce) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto loader = Make<CharacterLoader>();
    // No frame runs between the call and the check, so the loading must already be cancelled when
    // it is returned. A missing record and a ModelId of 0 are treated alike.
    EXPECT_TRUE(loader->LoadWeapon(nullptr)->IsCanceled());
    EXPECT_TRUE(loader->LoadWeapon(Record<WeaponModel>(R"({"ModelId": 0})"))->IsCanceled());
    const auto weapon = loader->LoadWeapon(Record<WeaponModel>(R"({"ModelId": 1})"));
    // A real model is loaded over several frames, so this one has to be awaited before its value
    // is read.
    ASSERT_TRUE(RunUntil([&] { return weapon->Completed(); }));
    EXPECT_TRUE(weapon->GetValue()) << "the sample weapon's template";
}

TEST(PlaceholdersTest, EveryEggShowsTheOneEggModel) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto loader = Make<CharacterLoader>();
    const auto first = loader->LoadEgg(3);
    ASSERT_TRUE(RunUntil([&] { return first->Completed(); }));
    ASSERT_TRUE(first->GetValue()) << first->GetError().Message();
    EXPECT_TRUE(first->GetValue()->GetTransform()->Find("Model")) << "the shell under the egg's root";
    // A very different id has to give the same model. Names are compared and not handles, so the
    // test does not demand that both loadings share one object.
    const auto second = loader->LoadEgg(99);
    ASSERT_TRUE(RunUntil([&] { return second->Completed(); }));
    ASSERT_TRUE(second->GetValue());
    EXPECT_EQ(second->GetValue()->Name(), first->GetValue()->Name()) << "whatever the id";
}

} // namespace
} // namespace Velk
