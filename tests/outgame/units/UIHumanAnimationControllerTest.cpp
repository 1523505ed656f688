/*
 * Covers the choice of the idle clip from a character's profile and the life of the player that
 * runs it. A profile is put into the shared Database, and the controller finds it through the
 * character's profile id, loads the clip and starts it on the human. A new load, or the end of the
 * controller, hands the earlier idle back.
 */
#include "outgame/units/attributes/UIHumanAnimationController.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "data/characters/CharacterRecords.h"
#include "data/registry/Database.h"
#include "support/engine/Frames.h"
#include "support/game/SampleHuman.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(UIHumanAnimationController, TheIdleClipFollowsTheGenderAndTheBodyShape) {
    // The letter and the two-digit body shape come from the profile: gender 1 gives pm, gender 2
    // gives pf, and gender 0 falls to pf as well.
    const struct {
        const char* profile;
        const char* clip;
    } cases[] = {
        {R"({"Gender": 2, "BodyShape": 1})", "pf_00_01_ui_idle_lp"},
        {R"({"Gender": 1, "BodyShape": 2})", "pm_00_02_ui_idle_lp"},
        {R"({"Gender": 0, "BodyShape": 0})", "pf_00_00_ui_idle_lp"},
    };
    for (const auto& c : cases) {
        const AssetPath::AssetPathData path =
            UIHumanAnimationController::CreateAssetPath(*Record<CharacterProfileModel>(c.profile));
        const std::string whole = path.AssetBundleName + " " + path.AssetName;
        EXPECT_NE(whole.find(c.clip), std::string::npos) << whole;
        EXPECT_NE(whole.find("ui/character/animation"), std::string::npos) << whole;
    }
}

/// The sample human standing, and a character record whose profile names the gender and the body shape.
struct IdleClipLoad : testing::Test {
    // The assets are ready at this point because member initialisers run before the constructor's
    // body.
    IdleClipLoad() { human = BuildSampleHuman(assets); }
    ~IdleClipLoad() override { Database::I().CharacterProfiles().Clear(); }

    /// Starts the idle of a profile; true once its completion came.
    bool Animate(const char* profile) {
        // The profile of an earlier call has the same id 1, so it is cleared before the new one
        // goes in.
        Database::I().CharacterProfiles().Clear();
        Database::I().CharacterProfiles().Update(Record<CharacterProfileModel>(profile), false);
        CharacterModel character;
        character.CharacterProfileId = 1;
        bool completed = false;
        controller->SetAndLoadAnimation(human, character, [&] { completed = true; });
        (void)RunUntil([&] { return completed; }, 5);
        // A failed load shows only as a completion that did not come before the wait ended.
        return completed;
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> human;
    Ptr<UIHumanAnimationController> controller = Make<UIHumanAnimationController>();
};

TEST_F(IdleClipLoad, AClipThatLoadsPlaysAtOnceAndOneThatFailsLeavesTheCharacterUnanimated) {
    ASSERT_TRUE(human);
    EXPECT_TRUE(Animate(R"({"CharacterProfileId": 1, "Gender": 1, "BodyShape": 1})"));
    // Held in a Ptr of its own, so it can still be asked after the controller has gone on to the
    // next load.
    const Ptr<CharacterAnimationClipPlayer> first = controller->ClipPlayer();
    EXPECT_TRUE(first->IsUsing()) << "the male idle of body shape 1 plays";

    // No content has a body shape 9: its load fails.
    EXPECT_FALSE(Animate(R"({"CharacterProfileId": 1, "Gender": 2, "BodyShape": 9})"));
    EXPECT_FALSE(first->IsUsing()) << "the earlier idle was handed back before the next load";
    EXPECT_FALSE(controller->ClipPlayer()->IsUsing()) << "nothing plays on the character";
    controller->Dispose();
}

TEST_F(IdleClipLoad, AControllerLetGoHandsTheCharacterBack) {
    ASSERT_TRUE(human);
    ASSERT_TRUE(Animate(R"({"CharacterProfileId": 1, "Gender": 1, "BodyShape": 1})"));
    const Ptr<CharacterAnimationClipPlayer> player = controller->ClipPlayer();
    ASSERT_TRUE(player->IsUsing());
    // This drops the fixture's reference while the human stays alive, so the end of the idle
    // cannot come from the character.
    controller = nullptr;
    EXPECT_FALSE(player->IsUsing()) << "the idle ends with the controller, not with the character";
}

} // namespace
} // namespace Velk
