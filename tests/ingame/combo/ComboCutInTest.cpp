/*
 * Fires skill and controller events on a character and reads which banners the cut-in shows for
 * them. `Register` ties the cut-in to the character, and from then on the tests call the
 * character's and the controller's callbacks directly instead of playing real actions. `Shown`
 * turns the banners into a list of texts, front first, which leaves out the hidden ones. Timing
 * matters throughout: a banner in the middle of its hide still counts as shown, so each check
 * follows a chosen number of frames or seconds.
 */
#include "actors/character/Character.h"
#include "actors/control/PlayerController.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/combo/UIComboCutIn.h"
#include "ingame/combo/UIComboCutInItem.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The cut-in layout over a player character with a controller.
struct ComboCutIn : testing::Test {
    /// Drawn; the screen comes before the page, which takes its size.
    OffScreen screen{1280, 720};
    ComboCutIn() {
        LoadTexts();
        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
        controller = character->GetSceneObject()->AddComponent<PlayerController>();
        // Switched off, as the tests raise its events by hand through `onCtrlEvent`.
        controller->SetEnabled(false);
        cutIn = ShowPage(R"("/CutIn": {"template": "UI/New/InGameMain/UIComboCutIn"})")
                    ->GetComponentInChildren<UIComboCutIn>();
        cutIn->Initialize();
        cutIn->Register(character);
        RunFrames(1);
    }

    static Ptr<PlayerSkillModel> Skill(const std::string& name, ComboCommandType type) {
        auto skill = Make<PlayerSkillModel>();
        skill->Name = name;
        skill->CommandType = type;
        return skill;
    }

    /// The text of every banner that shows, front first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Sorts a copy, so the cut-in keeps its own order of banners.
        std::vector<Handle<UIComboCutInItem>> items(cutIn->Items().begin(), cutIn->Items().end());
        // Later siblings are drawn over earlier ones, so the highest index comes first.
        std::ranges::stable_sort(items, std::greater{}, [](const Handle<UIComboCutInItem>& item) {
            return item->GetTransform()->SiblingIndex();
        });
        for (const Handle<UIComboCutInItem>& item : items)
            if (item->IsShow())
                shown.push_back(item->ShownText());
        return shown;
    }

    Handle<Character> character;
    Handle<PlayerController> controller;
    Handle<UIComboCutIn> cutIn;
};

TEST_F(ComboCutIn, AFlickSkillShowsItsNameForAMomentAndTheNextTakesTheOtherBannerInFront) {
    ASSERT_EQ(cutIn->Items().size(), 2u);
    EXPECT_TRUE(Shown().empty()) << "both start hidden";
    character->onPlayActionWithModel(Skill("Rising Fang", ComboCommandType::FlickForward));
    // Long enough for the show clip and well short of the 0.8 s a banner stays.
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Rising Fang"}));
    // The banner lies whole on the screen, as the show clip leaves it.
    const Handle<Transform> body = cutIn->Items().front()->GetSceneObject()->Find("Body")->GetTransform();
    // Takes the position as the middle of the banner: one 400 wide at x 1080 ends at 1080 + 200 =
    // 1280 and just fits.
    EXPECT_LE(body->Position().x + RectTransform::Of(*body->GetSceneObject())->Size().x / 2, 1280);
    // Comes while the first name is still up, so it needs the second banner; a frame later the
    // first is still on its way out and both are listed.
    character->onPlayActionWithModel(Skill("Gale Edge", ComboCommandType::FlickLeft));
    RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Gale Edge", "Rising Fang"})) << "the first hides behind";
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Gale Edge"}));
    screen.Screenshot("combo-cut-in");
    RunSeconds(0.8);
    EXPECT_TRUE(Shown().empty()) << "0.8 s, then its hide";
}

TEST_F(ComboCutIn, TapsShowNothingAndARefusedFlickShowsWhy) {
    character->onPlayActionWithModel(Skill("Slash", ComboCommandType::Tap));
    character->onPlayActionWithModel(Skill("Charge", ComboCommandType::LongTap));
    // A refused tap stays silent too, so the message depends on the command as well as on the
    // event.
    controller->onCtrlEvent(PlayerControllerEvent::ShortOfSp, ComboCommandType::Tap);
    RunFrames(1);
    EXPECT_TRUE(Shown().empty());
    controller->onCtrlEvent(PlayerControllerEvent::ShortOfSp, ComboCommandType::FlickRight);
    RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Not enough SP."}));
    controller->onCtrlEvent(PlayerControllerEvent::NoneExistsSkill, ComboCommandType::FlickBack);
    RunFrames(1);
    // Looks at the front alone, since the SP message may still be hiding behind it.
    EXPECT_EQ(Shown().front(), "No skill is equipped.");
    EXPECT_EQ(UIComboCutIn::GetAlertMessage(PlayerControllerEvent::None, ComboCommandType::FlickBack), std::nullopt);
}

TEST_F(ComboCutIn, AHeldTipStaysUntilItsEndAResetOrAnUnregister) {
    struct Case {
        const char* name;
        std::function<void(ComboCutIn&)> end;
    };
    const Case cases[] = {
        {"its end",
         [](ComboCutIn& t) {
             t.controller->onCtrlEvent(PlayerControllerEvent::HeavyMagicWarpSkillEnd, ComboCommandType::FlickForward);
         }},
        {"a reset", [](ComboCutIn& t) { t.character->onReset(); }},
        {"an unregister", [](ComboCutIn& t) { t.cutIn->Unregister(); }},
        {"a notice effect", [](ComboCutIn& t) { t.cutIn->Invalidate(); }},
    };
    for (const Case& test : cases) {
        // Undoes what the pass before may have done: `Validate` reverses `Invalidate`, and
        // `Register` reverses `Unregister`.
        cutIn->Validate();
        cutIn->Register(character);
        controller->onCtrlEvent(PlayerControllerEvent::HeavyMagicWarpSkillStart, ComboCommandType::FlickForward);
        // Well past the 0.8 s of an ordinary banner, which shows that the tip is held and not
        // timed.
        RunSeconds(2);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Flick while casting to warp."})) << test.name;
        test.end(*this);
        RunSeconds(0.5);
        EXPECT_TRUE(Shown().empty()) << test.name;
    }
    // Relies on the notice effect being the last case of the table, as the cut-in is still
    // invalidated here while the character is registered. A case added after it would break this
    // check.
    character->onPlayActionWithModel(Skill("Rising Fang", ComboCommandType::FlickForward));
    RunFrames(1);
    EXPECT_TRUE(Shown().empty()) << "nothing shows while a notice effect is on screen";
}

} // namespace
} // namespace Velk
