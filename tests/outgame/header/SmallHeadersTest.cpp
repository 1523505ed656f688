/*
 * Exercises two small headers placed straight under the scene's UI root, with no screen pushed.
 * The item header is told its values through setters and fades in and out, so its test depends on
 * running time. The plain header gets its texts from the stored user record instead, and its test
 * compares them before and after that record arrives.
 */
#include "outgame/header/small/SmallHeaders.h"
#include "app/animation/SimpleAnimationController.h"
#include "data/account/UserAttributeModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct SmallHeadersTest : ScreenTest {
    Handle<SceneObject> Place(std::string_view path) {
        return Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(path)), UIManager::I()->SceneUIRoot());
    }
};

TEST_F(SmallHeadersTest, TheItemHeaderShowsItsValuesAndSlidesOutTwiceAsFastAsIn) {
    const auto object = Place("UI/New/OutGameCommon/UIOutGameCommonItemHeader");
    const auto header = object->GetComponent<UIOutGameCommonItemHeader>();
    header->SetMoneyValue(1234567);
    header->SetOrbValue(42);
    header->SetExpValue(0);
    EXPECT_EQ(object->Find("Root/Money/Value")->GetComponent<Text>()->GetText(), "1234567") << "plain decimal";
    EXPECT_EQ(object->Find("Root/Orbs/Value")->GetComponent<Text>()->GetText(), "42");
    header->OrbRootSetActive(false);
    EXPECT_FALSE(object->Find("Root/Orbs")->IsActiveSelf());
    header->MoneyRootSetActive(true);
    EXPECT_TRUE(object->Find("Root/Money")->IsActiveSelf()) << "already active, it stays";
    // Only the first two values reach the anchored position; the 99 leaves no trace in it.
    header->SetOffset(-40, -8, 99);
    EXPECT_EQ(object->Find("Root")->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-40, -8));

    // At twice the speed the 0.3 s clip takes 0.15 s, so it is over after 0.2 s. Show needs the
    // full 0.3 s: still playing at 0.2 s, done by 0.4 s.
    header->Hide(false);
    RunSeconds(0.2);
    EXPECT_FALSE(object->GetComponent<SimpleAnimationController>()->IsPlaying("fade")) << "0.3 s at twice the speed";
    EXPECT_LT(object->Find("Root")->GetComponent<CanvasGroup>()->Alpha(), 0.01f);
    header->Show(false);
    RunSeconds(0.2);
    EXPECT_TRUE(object->GetComponent<SimpleAnimationController>()->IsPlaying("fade")) << "in at the clip's own speed";
    RunSeconds(0.2);
    EXPECT_GT(object->Find("Root")->GetComponent<CanvasGroup>()->Alpha(), 0.99f);
    // No time runs before the check, so an animated hide would still read as opaque.
    header->Hide(true);
    EXPECT_LT(object->Find("Root")->GetComponent<CanvasGroup>()->Alpha(), 0.01f) << "at once";
}

TEST_F(SmallHeadersTest, ThePlainHeaderFollowsTheAttributeRecordFromItsStartOn) {
    SignIn("u1");
    // Each label starts as "-", which tells an untouched text from one filled with 0.
    Resources::Add("Test/PlainHeader.json", R"({
        "RectTransform": {},
        "UIOutGameHeader": {"nameText": "#Name", "moneyText": "#Money", "orbText": "#Orbs",
                            "itemButton": "#Item", "menuButton": "#Menu"},
        "/Name": {"template": "UI/Kit/Label", "Text": {"text": "-"}},
        "/Money": {"template": "UI/Kit/Label", "Text": {"text": "-"}},
        "/Orbs": {"template": "UI/Kit/Label", "Text": {"text": "-"}},
        "/Item": {"RectTransform": {}},
        "/Menu": {"RectTransform": {}}
    })");
    const auto object = Place("Test/PlainHeader");
    const auto header = object->GetComponent<UIOutGameHeader>();
    // The header needs this frame to start before the record is stored, since it follows the
    // record only from then on.
    RunFrames(1);
    EXPECT_EQ(object->Find("Money")->GetComponent<Text>()->GetText(), "-") << "nothing is filled as it starts";
    Store<UserAttributeModel>(R"({"UserId": "u1", "Name": "Aria", "Money": 1000000})");
    EXPECT_EQ(object->Find("Name")->GetComponent<Text>()->GetText(), "Aria");
    EXPECT_EQ(object->Find("Money")->GetComponent<Text>()->GetText(), "1,000,000");
    // The record names no orbs, yet the text moves from "-" to "0".
    EXPECT_EQ(object->Find("Orbs")->GetComponent<Text>()->GetText(), "0");

    header->HideButtons();
    EXPECT_FALSE(object->Find("Item")->IsActiveSelf() || object->Find("Menu")->IsActiveSelf());
    header->HideHeader();
    EXPECT_FALSE(object->IsActiveSelf());
}

} // namespace
} // namespace Velk
