/*
 * Tests the cut-in that flashes when an EX skill is used: Setup picks the skill name, picture,
 * effect and sound from the unit's character, and Show plays the clip with them. The fixture
 * stores small skill and character records, loads the real layout and reads its parts by path. A
 * Setup during a flash is held back until the clip ends or the next Show, so the order and timing
 * of the two calls matter in each test. A second fixture adds assets and an effect manager for the
 * one test that needs real particle effects.
 */
#include "ingame/hud/UIExSkillCutIn.h"

#include "actors/party/PlayerUnit.h"
#include "app/animation/SimpleAnimationController.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's own EX-skill cut-in layout on a page, with three characters: two with an EX skill, of four and of three
/// stars, and one without.
struct ExSkillFlash : testing::Test {
    // Lookups go from unit to character to skill: Unit(11) finds character 11, whose
    // ExtremeSkillId 901 leads to "Storm Rend". Character 13 has no ExtremeSkillId, yet its five
    // stars still decide its effect.
    ExSkillFlash() {
        StartScreens();
        Store<PlayerSkillModel>(R"({"PlayerSkillId": 901, "Name": "Storm Rend"})");
        Store<PlayerSkillModel>(R"({"PlayerSkillId": 902, "Name": "Ember Dive"})");
        Store<PlayableCharacterModel>(
            R"({"PlayableCharacterId": 11, "CharacterId": 11, "Rarity": 4, "ExtremeSkillId": 901})");
        Store<PlayableCharacterModel>(
            R"({"PlayableCharacterId": 12, "CharacterId": 12, "Rarity": 3, "ExtremeSkillId": 902})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 13, "CharacterId": 13, "Rarity": 5})");
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIExSkillCutIn")),
                             page->GetTransform());
        cutIn = layout->GetComponent<UIExSkillCutIn>();
    }

    // The unit has no character object in the scene, since the cut-in gets what it needs here from
    // the user record and the character id in it.
    static Ptr<PlayerUnit> Unit(int playableCharacterId) {
        const auto unit = Make<PlayerUnit>(1, nullptr, nullptr, nullptr, nullptr);
        unit->UserCharacter =
            Record<UserCharacterModel>(R"({"PlayableCharacterId": )" + std::to_string(playableCharacterId) + "}");
        return unit;
    }
    Handle<SceneObject> Part(const std::string& path) const {
        return layout->GetTransform()->Find(path)->GetSceneObject();
    }
    std::string SkillName() const { return Part("CutIn/Band/SkillName")->GetComponent<Text>()->GetText(); }
    bool Playing() const { return Part("CutIn")->GetComponent<SimpleAnimationController>()->IsPlaying("play"); }

    Handle<SceneObject> layout;
    Handle<UIExSkillCutIn> cutIn;
};

/// The same with the content's assets and an effect manager.
struct ExSkillFlashWithEffects : ExSkillFlash {
    ExSkillFlashWithEffects() { StartAssets(); }

    // Takes the root by path because the normal and the rare effect each have their own Burst
    // child, and the tests must tell the two apart.
    Handle<UIEffectController> Burst(const std::string& root) const {
        return Part(root + "/Burst")->GetComponent<UIEffectController>();
    }
    bool IsLoaded(const std::string& root) const {
        return effects->IsCacheEffect(EffectManager::NameToHash(Burst(root)->EffectName()));
    }

    // Created after the base fixture has built the layout but before StartAssets runs, since
    // member initializers come before the constructor body.
    Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
};

TEST_F(ExSkillFlashWithEffects, TheFlashBurstsWithTheEffectOfItsRarity) {
    cutIn->Setup(Unit(12));
    // Setup starts the load and the effect arrives some frames later, so the test waits for it
    // before Show. Only the effect of the current rarity is requested, which is why the rare one
    // is still absent here.
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("CutIn/Effect"); }));
    EXPECT_FALSE(IsLoaded("CutIn/RareEffect"));
    cutIn->Show();
    RunSeconds(0.1);
    EXPECT_TRUE(Burst("CutIn/Effect")->IsEmitting());
    EXPECT_FALSE(Burst("CutIn/RareEffect")->IsEmitting());

    // Together with the 0.1 s above this makes 1.7 s, long enough for the clip to end. A Setup
    // made earlier would be held back and the rare effect would not load yet.
    RunSeconds(1.6);
    cutIn->Setup(Unit(11));
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("CutIn/RareEffect"); }));
    cutIn->Show();
    RunSeconds(0.1);
    EXPECT_TRUE(Burst("CutIn/RareEffect")->IsEmitting()) << "four stars";
}

TEST_F(ExSkillFlash, ItIsHiddenUntilShownAndAboveThreeStarsTheRareEffectAndSoundStand) {
    ASSERT_TRUE(cutIn);
    EXPECT_FALSE(Part("CutIn")->IsActiveSelf());
    const struct {
        int playable;
        std::string effect;
        int32_t sound;
    } cases[] = {{11, "CutIn/RareEffect", UIExSkillCutIn::RARE_SE}, {12, "CutIn/Effect", UIExSkillCutIn::NORMAL_SE}};
    // No flash is running, so each Setup takes effect at once. The order counts too: character 12
    // comes last, which is why "Ember Dive" is expected after the loop.
    for (const auto& each : cases) {
        cutIn->Setup(Unit(each.playable));
        EXPECT_EQ(cutIn->TargetEffect(), Part(each.effect)) << each.playable;
        EXPECT_EQ(cutIn->CurrentSeId(), each.sound) << each.playable;
    }
    EXPECT_EQ(SkillName(), "Ember Dive");
    cutIn->Show();
    EXPECT_TRUE(Part("CutIn")->IsActiveSelf());
    EXPECT_TRUE(Playing());
    RunSeconds(1.6);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(Part("CutIn/Band/Picture")->GetComponent<RawImage>()->IsEnabled())
        << "no picture in the content: the image stays off and the flash still plays";
}

// The clip is still running at 0.5 s and over by 1.7 s, so the first wait puts Setup inside the
// flash and the second one passes its end.
TEST_F(ExSkillFlash, AUnitChangeDuringTheFlashWaitsUntilItEndsOrTheNextFlashBegins) {
    cutIn->Setup(Unit(11));
    cutIn->Show();
    RunSeconds(0.5);
    cutIn->Setup(Unit(12));
    EXPECT_EQ(SkillName(), "Storm Rend") << "the flash keeps the unit that fired it";
    EXPECT_EQ(cutIn->CurrentSeId(), UIExSkillCutIn::RARE_SE);
    RunSeconds(1.2);
    EXPECT_EQ(SkillName(), "Ember Dive") << "set up when the clip ended";

    cutIn->Show();
    RunSeconds(0.5);
    cutIn->Setup(Unit(11));
    // Show first applies the waiting unit and then restarts the clip, so the name and sound change
    // at once, although the earlier flash had not finished.
    cutIn->Show();
    EXPECT_EQ(SkillName(), "Storm Rend") << "a new flash runs the waiting set-up first";
    EXPECT_EQ(cutIn->CurrentSeId(), UIExSkillCutIn::RARE_SE);
    EXPECT_TRUE(Playing());
}

// Setting up character 12 first gives a name that can be kept. The missing skill leaves that text
// alone, while effect and picture are still updated for the new character.
TEST_F(ExSkillFlash, ACharacterWithoutAnExSkillKeepsThePreviousNameAndShowsNoPicture) {
    cutIn->Setup(Unit(12));
    cutIn->Setup(Unit(13));
    EXPECT_EQ(SkillName(), "Ember Dive");
    EXPECT_FALSE(Part("CutIn/Band/Picture")->GetComponent<RawImage>()->IsEnabled());
    EXPECT_EQ(cutIn->TargetEffect(), Part("CutIn/RareEffect")) << "five stars";
}

} // namespace
} // namespace Velk
