/*
 * Builds real characters from the sample game's data and checks the figures that stand at the
 * party top, along with the lighting of the player's face. Create starts builds that finish over
 * later frames, so the tests run frames until the figures are there and only then look at them.
 * SetActive and Release may come while builds are still running, and both must also hold for
 * figures that finish afterwards. The helpers read a face's shadow vector, count characters in the
 * world and make spots for a unit.
 */
#include "outgame/home/field/HomePartyTopUnits.h"
#include "actors/appearance/ShaderProperties.h"
#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/lists/MountTypeExtension.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <functional>

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct HomePartyTopUnitsTest : testing::Test {
    HomePartyTopUnitsTest() {
        StartScreens();
        SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, Monster, Weapon, PlayableCharacter, Character, CharacterProfile});
        StartAssets();
    }

    // As a member it is constructed before the constructor's body signs the player in, and it
    // lasts until the test ends.
    TestServer server;
};

// Gives a zero vector when there is no main setting or no face material, so a check for 1 then
// fails instead of dereferencing null.
Vector4 FaceShadowOf(const Handle<Character>& character) {
    const Ptr<RendererSetting>& face = character->GetCharacterRenderer()->MainSetting();
    return face && face->FaceMaterial() ? face->FaceMaterialProperty().GetVector(ShaderProperties::DisableShadowMap())
                                        : Vector4{};
}

/// The characters standing anywhere in the world, line-up or not.
size_t CharactersInWorld() {
    size_t count = 0;
    // A std::function, because the walk calls itself by name for the children. It does not look at
    // the active state, so a hidden character that was left behind is counted too.
    const std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
        if (object.GetComponent<Character>())
            ++count;
        for (const Ptr<SceneObject>& child : object.Children())
            walk(*child);
    };
    for (const Handle<SceneObject>& root : World::Roots())
        walk(*root);
    return count;
}

/// The first unit's spots: its character's and one for each mount type.
std::array<HomeNodeContainer::PartyTopUnitNode, 3> SpotsOf(const UserPartyUnitModel& unit) {
    // Only the first entry is filled. The other two keep their default values, so they offer no
    // spot for another unit.
    std::array<HomeNodeContainer::PartyTopUnitNode, 3> nodes{};
    nodes[0].No = unit.No;
    nodes[0].Character = SceneObject::Create("Spot")->GetTransform();
    for (Handle<Transform>& spot : nodes[0].MountTypes)
        spot = SceneObject::Create("MountSpot")->GetTransform();
    return nodes;
}

// The player who comes home has its face lit as the party top's figures are.
TEST_F(HomePartyTopUnitsTest, TheHomeUnshadowsThePlayersFaceAsItSetsUp) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Ptr<UserPartyModel> party = UserManager::I()->My()->GetCurrentParty();
    ASSERT_TRUE(party && !party->GetExistCharaPartyUnitList().empty());
    const Ptr<UserCharacterModel> leader = party->GetExistCharaPartyUnitList().front()->UserCharacter();
    ASSERT_TRUE(leader);
    // The future is kept in a local for as long as the build runs.
    const Ptr<IFuture<Handle<Character>>> build =
        CharacterBuilder::Npc(HumanBuildParam(*leader, nullptr), true)->Build(characters);
    ASSERT_TRUE(RunUntil([&] { return build->Completed(); }, 20));
    ASSERT_TRUE(build->Succeeded());
    const Handle<Character> player = build->GetValue();
    RunFrames(2);
    // Taken before the home exists, so the later change can be put down to its set-up.
    ASSERT_NE(FaceShadowOf(player), (Vector4{1, 0, 1, 0})) << "a built face starts shadowed";
    // Adding the unit is what makes this character the current player, and it has to happen before
    // the home sets up.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    ASSERT_EQ(characters->CurrentPlayerCharacter(), player);

    const Handle<HomeController> home = SceneObject::Create("Home")->AddComponent<HomeController>();
    home->Initialize(Make<MapGenerateInfoModel>());
    // No frame is run between this start and the check below, so the face must change in the part
    // of the set-up that runs at once.
    home->StartRoutine(home->Setup());
    const Vector4 shadow = FaceShadowOf(player);
    EXPECT_EQ(shadow.x, 1) << "no self-shadow";
    EXPECT_EQ(shadow.z, 1) << "and no directional light";
    home->Release();
}

// A unit without a weapon of its own stands with its mount type's default weapon in hand, and every figure of the
// party top has its weapon out and its face without self-shadow or the directional light.
TEST_F(HomePartyTopUnitsTest, AUnitWithoutAWeaponHoldsTheDefaultOneOutWithTheFaceUnshadowed) {
    const Ptr<UserPartyModel> party = UserManager::I()->My()->GetCurrentParty();
    ASSERT_TRUE(party);
    const std::vector<Ptr<UserPartyUnitModel>> units = party->GetExistCharaPartyUnitList();
    ASSERT_FALSE(units.empty());
    const Ptr<UserPartyUnitModel> unit = units.front();
    ASSERT_TRUE(unit->UserCharacter() && unit->UserCharacter()->PlayableCharacter());
    ASSERT_TRUE(unit->UserWeapon() && unit->UserWeapon()->Weapon());
    // The same call is made before and after the unit loses its weapon, which covers both the
    // unit's own weapon and the fallback.
    EXPECT_EQ(UserPartyUnitModelExtensions::GetWeaponModel(*unit), unit->UserWeapon()->Weapon()) << "its own first";
    const WeaponType type = MountTypeExtension::ToWeaponType(unit->UserCharacter()->PlayableCharacter()->MountType);
    const Ptr<WeaponModel> fallback = Database::I().GetDefaultWeapon(type);
    ASSERT_TRUE(fallback) << "the sample game has a default weapon of the type";
    unit->UserWeaponId = "";
    EXPECT_EQ(UserPartyUnitModelExtensions::GetWeaponModel(*unit), fallback) << "else the mount type's default";

    const Handle<HomeController> host = SceneObject::Create("Home")->AddComponent<HomeController>();
    // Only the character's spot is given and the mount spots stay empty, so a single figure is
    // expected, whatever monster the unit has.
    std::array<HomeNodeContainer::PartyTopUnitNode, 3> nodes{};
    nodes[0].No = unit->No;
    nodes[0].Character = SceneObject::Create("Spot")->GetTransform();
    HomePartyTopUnits figures(host);
    figures.Create(party, nodes);
    ASSERT_TRUE(RunUntil([&] { return figures.Characters().size() == 1; }, 20));
    // The figure is already listed, and these further frames let its weapon and pose settle before
    // they are checked.
    RunFrames(30);
    const Handle<Character> figure = figures.Characters().front();
    const Handle<Transform> hand = figure->Transforms()->Find(CharacterTransform::RIGHT_HAND_NODE);
    ASSERT_TRUE(hand);
    // Exactly one child also rules out a second weapon attached on top of the first.
    EXPECT_EQ(hand->ChildCount(), 1) << "the default weapon in the right hand";
    const Ptr<ChangeableWeapon> module = figure->GetModule<ChangeableWeapon>();
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->IsActive()) << "the weapon is out, and stays out under the talk clip";
    const Ptr<RendererSetting>& face = figure->GetCharacterRenderer()->MainSetting();
    ASSERT_TRUE(face && face->FaceMaterial());
    const Vector4 shadow = face->FaceMaterialProperty().GetVector(ShaderProperties::DisableShadowMap());
    EXPECT_EQ(shadow.x, 1) << "no self-shadow";
    // Only x and z are raised; y has to stay 0.
    EXPECT_EQ(shadow.y, 0);
    EXPECT_EQ(shadow.z, 1) << "and no directional light";
    figures.Release();
}

// A unit without a mount monster of its own stands beside its character's default one; figures that finish while the
// line-up is hidden stay hidden until it is shown.
TEST_F(HomePartyTopUnitsTest, FiguresFinishingWhileHiddenStayHiddenAndAUnitWithoutAMonsterGetsTheDefault) {
    const Ptr<UserPartyModel> party = UserManager::I()->My()->GetCurrentParty();
    ASSERT_TRUE(party && !party->GetExistCharaPartyUnitList().empty());
    const Ptr<UserPartyUnitModel> unit = party->GetExistCharaPartyUnitList().front();
    unit->UserMountMonsterId = "";
    // Both conditions are needed for the test to mean anything: the unit has no monster of its
    // own, and there is a default one to stand in for it.
    ASSERT_FALSE(unit->UserMountMonster());
    ASSERT_TRUE(unit->GetDefaultMoumon()) << "the sample game has a default mount monster for the mount type";

    const Handle<HomeController> host = SceneObject::Create("Home")->AddComponent<HomeController>();
    HomePartyTopUnits figures(host);
    figures.Create(party, SpotsOf(*unit));
    // Called right after Create, with no frame in between, so the line-up has to remember that it
    // is hidden and apply that to figures that arrive later.
    figures.SetActive(false);
    // Waits for the loading count and not for the first figure, because the character and the
    // monster are separate builds and may end on different frames.
    ASSERT_TRUE(RunUntil([&] { return figures.LoadingCount() == 0; }, 20));
    ASSERT_EQ(figures.Characters().size(), 2) << "the character and the default mount monster";
    for (const Handle<Character>& figure : figures.Characters())
        EXPECT_FALSE(figure->GetSceneObject()->IsActiveSelf()) << "finished while hidden";
    // One call must reach the figures that finished while the line-up was hidden.
    figures.SetActive(true);
    for (const Handle<Character>& figure : figures.Characters())
        EXPECT_TRUE(figure->GetSceneObject()->IsActiveSelf());
    figures.Release();
}

// However far the builds have gone when the line-up is released (the party top closed, or updated again at once),
// nothing of it is left standing on the field.
TEST_F(HomePartyTopUnitsTest, ReleasingAtAnyPointOfTheBuildsLeavesNoFigureBehind) {
    const Ptr<UserPartyModel> party = UserManager::I()->My()->GetCurrentParty();
    ASSERT_TRUE(party && !party->GetExistCharaPartyUnitList().empty());
    const auto nodes = SpotsOf(*party->GetExistCharaPartyUnitList().front());
    const Handle<HomeController> host = SceneObject::Create("Home")->AddComponent<HomeController>();
    // The baseline is taken once, before the first round, so a figure left over from one round
    // would also fail the rounds after it.
    const size_t before = CharactersInWorld();
    // Thirteen rounds, each releasing one frame later than the last. Round 0 releases straight
    // after Create, before any frame has run.
    for (int frames = 0; frames <= 12; ++frames) {
        HomePartyTopUnits figures(host);
        figures.Create(party, nodes);
        RunFrames(frames);
        figures.Release();
        // Gives a build that was still under way at the release time to finish, so that a figure
        // turning up late would be counted.
        RunFrames(30);
        EXPECT_EQ(CharactersInWorld(), before) << "released after " << frames << " frames";
        EXPECT_TRUE(figures.Characters().empty());
    }
}

} // namespace
} // namespace Velk
