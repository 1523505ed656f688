/*
 * Checks a widget that shows each flick skill as an on or an off picture, depending on whether the
 * unit can pay its SP. The fixture builds the widget's page from JSON, then a character with 10 SP
 * whose controller knows a single flick. Setup binds the widget to the unit and takes the current
 * state silently; from then on SetSp alone drives the pictures and the clip, without a frame being
 * run.
 */
#include "ingame/statuswindows/UIFlickSkillCondition.h"

#include "actors/character/Character.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/PlayerParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A unit whose forward flick costs 30 SP and which has no other flick and no long tap, under a condition widget whose
/// forward arrow has a "fire" clip.
class FlickSkillConditionTest : public testing::Test {
protected:
    FlickSkillConditionTest() {
        // Added before the page is shown, because the page's animation controller refers to this
        // clip by its path.
        Resources::Add("Clips/Fire.json", R"({"type": "AnimationClip", "fields": [], "nodes": []})");
        std::string members = R"("/Condition": {"RectTransform": {}, "UIFlickSkillCondition": {
            "up": "#./Up", "upAnim": "#./Up", "upOff": "#./UpOff", "left": "#./Left", "leftOff": "#./LeftOff",
            "right": "#./Right", "rightOff": "#./RightOff", "down": "#./Down", "downOff": "#./DownOff",
            "longTapSkill": "#./LongTap", "longTapSkillOff": "#./LongTapOff"})";
        for (const char* name :
             {"UpOff", "Left", "LeftOff", "Right", "RightOff", "Down", "DownOff", "LongTap", "LongTapOff"})
            members += std::string(R"(, "/)") + name + R"(": {"RectTransform": {}, "Image": {}})";
        // Up is left out of the loop because it also carries the animation controller. It has to
        // come last: its closing braces also end the condition's object, which the first string
        // leaves open so that the pictures become its children.
        members += R"(, "/Up": {"RectTransform": {}, "Image": {},
            "SimpleAnimationController": {"entries": [{"name": "fire", "clip": "Clips/Fire"}]}}})";
        page = ShowPage(members);
        condition = page->Find("Condition")->GetComponent<UIFlickSkillCondition>();

        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                Make<PlayerParameter>(), nullptr);
        // Below the cost of 30, so the tests start with a skill that is assigned but cannot be
        // paid.
        character->Status()->SetSp(10);
        const auto controller = character->GetSceneObject()->AddComponent<PlayerController>();
        // The tests need the controller only for its action selector, so it is kept disabled.
        controller->SetEnabled(false);
        controller->Initialize(character, {}, {}, nullptr, nullptr, 0);
        const auto flick = Record<PlayerSkillModel>(R"({"PlayerSkillId": 5, "CommandType": 2,
            "Statuses": [{"PlayerSkillId": 5, "Rank": 1, "ConsumedSp": 30}]})");
        controller->ActionSelector().Initialize({}, {flick}, character);
        unit = Make<PlayerUnit>(1, nullptr, character, nullptr, nullptr);
    }

    bool Shown(const char* name) const { return page->Find(std::string("Condition/") + name)->IsActiveSelf(); }
    bool Fired() const {
        return page->Find("Condition/Up")->GetComponent<SimpleAnimationController>()->IsPlaying("fire");
    }

    Handle<SceneObject> page;
    Handle<UIFlickSkillCondition> condition;
    Handle<Character> character;
    Ptr<PlayerUnit> unit;
};

TEST_F(FlickSkillConditionTest, AnArrowTurnsOnWithEnoughSpAndFiresOnlyDuringPlay) {
    condition->Setup(*unit);
    EXPECT_FALSE(Shown("Up"));
    EXPECT_TRUE(Shown("UpOff")) << "has it, cannot pay";
    for (const char* name : {"Left", "LeftOff", "Right", "RightOff", "Down", "DownOff", "LongTap", "LongTapOff"})
        EXPECT_FALSE(Shown(name)) << name << ": not assigned";

    // Going from 10 to 50 SP crosses the cost of 30 while the unit is bound, which is what fires
    // the clip.
    character->Status()->SetSp(50);
    EXPECT_TRUE(Shown("Up"));
    EXPECT_FALSE(Shown("UpOff"));
    EXPECT_TRUE(Fired());
}

TEST_F(FlickSkillConditionTest, ASetupTakesTheStateWithoutTheClipAndLetsGoOfTheUnitBefore) {
    // Set before Setup, so the arrow is already payable when the widget first reads the unit and
    // no change happens while it is bound.
    character->Status()->SetSp(50);
    condition->Setup(*unit);
    EXPECT_TRUE(Shown("Up"));
    EXPECT_FALSE(Fired()) << "no clip at set-up";

    const Handle<Character> other = SceneObject::Create("Other")->AddComponent<Character>();
    other->InitFields();
    condition->Setup(*Make<PlayerUnit>(2, nullptr, other, nullptr, nullptr));
    EXPECT_FALSE(Shown("Up")) << "the other unit has no controller and no skills";
    // Falls below the cost and rises above it again: a widget still listening to the first
    // character would turn the arrow on and fire the clip.
    character->Status()->SetSp(10);
    character->Status()->SetSp(60);
    EXPECT_FALSE(Shown("Up")) << "no longer following the first unit";
    EXPECT_FALSE(Fired());
}

} // namespace
} // namespace Velk
