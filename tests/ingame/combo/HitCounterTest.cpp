/*
 * Checks the hit counters, from the arithmetic of the count-up to the layout the HUD uses. A hit
 * enters through `onHitAttack` on a character with a combo handler attached, and the counter that
 * has this character as its target turns it into digits, a unit, a fade and pops. The fixture uses
 * sprites that have nothing but a name, so its helpers can read the digits back from the names.
 * The text counter is fed by the same hits and is read as text. Expected values assume sixty
 * frames a second.
 */
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ComboHandler.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/combo/CountAnimator.h"
#include "ingame/combo/HitCounterImageLists.h"
#include "ingame/combo/UIHitCounter.h"
#include "ingame/combo/UIHitCounterMeshText.h"
#include "ingame/combo/UIHitNumber.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(CountAnimator, CountsUpOverItsTimeByAtLeastOneAFrame) {
    struct Case {
        const char* name;
        int from;
        int to;
        float time;
        int frames;
    };
    // At 60 frames a second a count-up of 0.5 s takes 30 frames; one that is slower than 1 a frame takes one per step.
    for (const Case test : {Case{"600 in half a second", 0, 600, 0.5f, 30}, Case{"8 to 12 by ones", 8, 12, 0.5f, 4},
                            Case{"already there", 5, 5, 0.5f, 1}}) {
        CountAnimator animator(test.time);
        // The target comes first and the start second, the other way round from the table. 600 in
        // 0.5 s is 1200 a second, or 20 a frame; 4 in 0.5 s would be about 0.13 a frame, so the
        // least step of 1 applies.
        animator.SetCount(test.to, test.from);
        int frames = 0;
        std::vector<int> shown;
        // The cap ends the loop if an animator never finishes; the count of frames then fails the
        // check.
        while (animator.IsPlaying() && frames < 100) {
            // The frame has to run first, so that time has passed when `Tick` is called.
            RunFrames(1);
            animator.Tick();
            shown.push_back(animator.GetCurrentAnimCount());
            ++frames;
        }
        // One frame of tolerance, which also lets the case that is already there take no frame at
        // all.
        EXPECT_NEAR(frames, test.frames, 1) << test.name;
        EXPECT_EQ(animator.GetCurrentAnimCount(), test.to) << test.name;
        // Only the 8 to 12 case has a difference of 4, so only its single steps are compared.
        if (test.to - test.from == 4)
            EXPECT_EQ(shown, (std::vector{9, 10, 11, 12}));
    }
    CountAnimator animator;
    animator.SetCount(10, 20);
    EXPECT_FALSE(animator.IsPlaying()) << "a target below the current value is ignored";
}

Ptr<Sprite> Named(const std::string& name) {
    auto sprite = Make<Sprite>();
    sprite->SetName(name);
    return sprite;
}

/// A character with a combo handler, and a hit counter of three digits and a unit over the sprites of levels 1 and 2.
struct HitCounter : testing::Test {
    HitCounter() {
        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
        combo = Make<ComboHandler>();
        // The handler is attached before the counter takes the character as its target.
        character->Optional().Combo.Attach(combo);

        // `comboNumbers` runs from the hundreds to the ones. `Shown` therefore reads like the
        // number on screen, and in `Pops` index 0 is the hundreds, 1 the tens and 2 the ones.
        const Handle<SceneObject> page = ShowPage(R"("/Counter": {
            "RectTransform": {}, "CanvasGroup": {}, "HitCounterImageListLegacy": {},
            "UIHitCounter": {"comboNumbers": ["#./Hundreds", "#./Tens", "#./Ones"], "unit": "#./Unit"},
            "/Hundreds": {"RectTransform": {}, "Image": {}, "UIHitNumber": {}},
            "/Tens": {"RectTransform": {}, "Image": {}, "UIHitNumber": {}},
            "/Ones": {"RectTransform": {}, "Image": {}, "UIHitNumber": {}},
            "/Unit": {"RectTransform": {}, "Image": {}, "UIHitUnit": {}}})");
        std::vector<Ptr<Sprite>> sprites;
        // Each level has ten digits and a unit of its own; the unit for a single hit is added
        // once, outside the levels.
        for (int level = 1; level <= 3; ++level) {
            for (int digit = 0; digit < 10; ++digit)
                sprites.push_back(Named(HitCounterSpriteNames::Number(level, digit)));
            sprites.push_back(Named(HitCounterSpriteNames::Unit(level)));
        }
        sprites.push_back(Named(HitCounterSpriteNames::UnitFirst()));
        page->Find("Counter")->GetComponent<HitCounterImageListLegacy>()->SetSprites(sprites);
        counter = page->Find("Counter")->GetComponent<UIHitCounter>();
        counter->SetTarget(character);
        RunFrames(1);
    }

    // Calls the character's callback directly, with only the damage filled in. The hit info lives
    // just for this call.
    void Hit(int damage) {
        auto hit = Make<HitProcessInfo>(nullptr);
        hit->damageValue = Make<DamageValue>(damage, false, AffinityType::None, true);
        character->onHitAttack(*hit);
    }

    /// The shown digits, hidden ones as '-', by their sprites' names.
    std::string Shown() const {
        std::string shown;
        for (const Handle<UIHitNumber>& number : counter->ComboNumbers()) {
            const Ptr<Sprite>& sprite = number->NumberSprite();
            // The last character of the name is the digit, so `num_hits_02_07` is read as 7. A
            // visible number without a sprite also reads as '-'.
            shown += number->IsVisible() && sprite ? sprite->Name().back() : '-';
        }
        return shown;
    }
    std::string UnitName() const {
        const Ptr<Sprite>& sprite = counter->Unit()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    // These totals only grow, so a test compares them with a reading taken earlier.
    std::vector<int> Pops() const {
        std::vector<int> pops;
        for (const Handle<UIHitNumber>& number : counter->ComboNumbers())
            pops.push_back(number->PopCount());
        return pops;
    }
    float Alpha() const { return counter->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha(); }

    Handle<Character> character;
    Ptr<ComboHandler> combo;
    Handle<UIHitCounter> counter;
};

TEST_F(HitCounter, TheFirstHitShowsOneHitAndTheSecondTwoHits) {
    EXPECT_FLOAT_EQ(Alpha(), 0) << "invisible until a hit counts";
    Hit(30);
    RunFrames(1);
    EXPECT_EQ(Shown(), "--1");
    EXPECT_EQ(UnitName(), "num_hits_01_hit");
    // Not exactly 1, because the fade has already begun by the first frame.
    EXPECT_GT(Alpha(), 0.9f);
    Hit(30);
    RunFrames(1);
    EXPECT_EQ(Shown(), "--2");
    EXPECT_EQ(UnitName(), "num_hits_01_hits");
}

TEST_F(HitCounter, DigitsHideLeadingZerosAndTheCountStopsAt999) {
    struct Case {
        int count;
        const char* shown;
    };
    // 70 and 100 check that only leading zeros are hidden, and 1200 that the count is held at 999.
    for (const Case test : {Case{7, "--7"}, Case{70, "-70"}, Case{700, "700"}, Case{100, "100"}, Case{1200, "999"}}) {
        // Starts each case from zero, so that 100 does not follow 700 as a falling count.
        counter->Reset();
        counter->SetHitCount(test.count);
        RunFrames(40);
        EXPECT_EQ(Shown(), test.shown) << test.count;
    }
}

TEST_F(HitCounter, AJumpFrom8To12CountsByOnesAndPopsTheDigitsTensFirstOnlyAtTheEnd) {
    // Settled at 8 first, so that the pops of that count are part of the baseline and the jump is
    // four steps of one.
    counter->SetHitCount(8);
    RunFrames(40);
    const std::vector<int> before = Pops();
    counter->SetHitCount(12);
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        frames.push_back(Shown());
        if (i < 3)
            EXPECT_EQ(Pops(), before) << "no pop before the count settles";
    }
    // The tens appear with the 10, and each of the four frames moves the count by one.
    EXPECT_EQ(frames, (std::vector<std::string>{"--9", "-10", "-11", "-12"}));
    // Popped in the frames after: the tens at once, the ones 0.033 s later.
    RunFrames(1);
    EXPECT_EQ(Pops()[1], before[1] + 1);
    EXPECT_EQ(Pops()[2], before[2]);
    // 0.033 s is about two frames, so three leave one to spare.
    RunFrames(3);
    EXPECT_EQ(Pops()[2], before[2] + 1);
    EXPECT_EQ(Pops()[0], before[0]) << "a hidden digit does not pop";
}

TEST_F(HitCounter, TheAlphaFollowsTheCurveOverTheResetWaitAndIsZeroAfterTheReset) {
    Hit(10);
    RunFrames(1);
    const float early = Alpha();
    // With the frame before, about 1.02 s of the 2 s wait have passed, so a straight fall from 1
    // to 0 stands near 0.49, inside the tolerance.
    RunSeconds(1);
    const float half = Alpha();
    EXPECT_GT(early, half);
    EXPECT_NEAR(half, 0.5f, 0.05f) << "the default curve falls from 1 to 0";
    // Brings the total to about 2.1 s, past the end of the wait, so the combo has been reset and
    // the count is back at zero.
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(counter->CurrentCount(), 0);
}

TEST(HitCounterImages, AnAtlasCopyLosesItsCloneSuffix) {
    const Handle<SceneObject> root = SceneObject::Create("Images");
    auto atlas = Make<SpriteAtlas>();
    // Carries the suffix the engine gives to copies; the lookup for level 2, digit 7 must find it
    // under the plain name.
    atlas->sprites.push_back(Named("num_hits_02_07(Clone)"));
    const Handle<HitCounterImageList> images = root->AddComponent<HitCounterImageList>();
    images->SetAtlas(atlas);
    ASSERT_TRUE(images->GetNumberSprite(2, 7));
    EXPECT_EQ(images->GetNumberSprite(2, 7)->Name(), "num_hits_02_07");
    // The atlas holds a single digit, and a sprite it lacks comes back empty.
    EXPECT_FALSE(images->GetUnitFirstSprite());
}

TEST_F(HitCounter, TheTextCounterJumpsToTheLastEndsOnAnotherHitAndShowsZeroAfterTheReset) {
    const Handle<SceneObject> root = ShowPage(R"("/Text": {
        "RectTransform": {}, "CanvasGroup": {}, "UIHitCounterMeshText": {"hitValue": "#./Hits", "daamgeValue": "#./Damage"},
        "/Hits": {"RectTransform": {}, "Text": {}}, "/Damage": {"RectTransform": {}, "Text": {}}})")
                                         ->Find("Text");
    const Handle<Text> hits = root->Find("Hits")->GetComponent<Text>();
    const Handle<Text> damage = root->Find("Damage")->GetComponent<Text>();
    const Handle<UIHitCounterMeshText> text = root->GetComponent<UIHitCounterMeshText>();
    text->Setup(character);
    EXPECT_FLOAT_EQ(text->GetCanvasGroup()->Alpha(), 0);
    // The damage counts up over 0.1 s, six frames: 6000 / 6 = 1000 is added within the hit, and
    // the next frame adds 5000 / 6, cut to 833.
    Hit(6000);
    RunFrames(1);
    EXPECT_TRUE(text->IsShowUI());
    EXPECT_EQ(hits->GetText(), "1");
    // Set anew each frame, the count-up covers a sixth of what is left a frame: 1000, then 833 more.
    EXPECT_EQ(damage->GetText(), "1833");
    // No frame runs before the next two checks, so both texts must change within the hit. The step
    // is 100 / 6 = 16.7, cut to 16.
    Hit(100);
    // The first count-up jumps to its end, and the new one takes its first step at once.
    EXPECT_EQ(hits->GetText(), "2");
    EXPECT_EQ(damage->GetText(), "6016") << "6000 and a step of 100 / 0.1 s over a sixtieth of a second";
    RunFrames(40);
    // The damage of the whole combo is added up: 6000 + 100.
    EXPECT_EQ(damage->GetText(), "6100");
    // Resets the combo handler and not the text, which has to learn of it from there.
    combo->Reset();
    RunFrames(1);
    EXPECT_FALSE(text->IsShowUI());
    EXPECT_EQ(hits->GetText(), "0");
    EXPECT_EQ(damage->GetText(), "0");
}

TEST(HitCounterLayout, TheHudsCounterFindsEveryImageItLooksUpAndCountsTheHitsOfItsCharacter) {
    // Comes before the page, which takes its size from the screen.
    OffScreen screen{1280, 720};
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, nullptr, nullptr);
    character->Optional().Combo.Attach(Make<ComboHandler>());
    const Handle<SceneObject> page = ShowPage(R"("/Hud": {"template": "UI/New/InGameMain/UIHitCounter"})");
    const Handle<UIHitCounter> counter = page->Find("Hud")->GetComponent<UIHitCounter>();
    const Handle<HitCounterImageListLegacy> images = page->Find("Hud")->GetComponent<HitCounterImageListLegacy>();
    // Goes through each level and digit, so a failure names the sprite that is absent from the
    // layout.
    for (int level = 1; level <= 3; ++level) {
        for (int digit = 0; digit < 10; ++digit)
            EXPECT_TRUE(images->GetNumberSprite(level, digit)) << level << " " << digit;
        EXPECT_TRUE(images->GetUnitSprite(level)) << level;
    }
    EXPECT_TRUE(images->GetUnitFirstSprite());

    counter->SetTarget(character);
    // Twelve hits of 25 make the 300 expected below. They come three frames apart, about 0.05 s,
    // far inside the reset wait, so they count as one combo.
    for (int hit = 0; hit < 12; ++hit) {
        auto info = Make<HitProcessInfo>(nullptr);
        info->damageValue = Make<DamageValue>(25, false, AffinityType::None, true);
        character->onHitAttack(*info);
        RunFrames(3);
    }
    // Time for the count-ups to end, but still short of the reset that would set both values back
    // to zero.
    RunSeconds(0.6);
    EXPECT_EQ(page->Find("Hud/Damage")->GetComponent<Text>()->GetText(), "300");
    EXPECT_EQ(counter->CurrentCount(), 12);
    screen.Screenshot("hit-counter");
    Destroy(character->GetSceneObject());
}

} // namespace
} // namespace Velk
