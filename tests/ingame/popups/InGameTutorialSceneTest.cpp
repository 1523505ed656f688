/*
 * Opens the in-game tutorial screen and checks the panel and the hand it hands over through its
 * start-up callbacks. Open() pushes the scene and waits until both have arrived, and from then on
 * the tests work on those two directly. Texts, counter and hand depend on the tutorial type, and
 * the key icons on the type and the input device together. Closing has two stages: the hand goes
 * at once, while the screen stays until the panel's hide clip has ended.
 */
#include "ingame/popups/InGameTutorialScene.h"

#include "app/root/GameCommonScene.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/popups/UITutorialDisplay.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The tutorial screen over an empty common scene, with the panel and the hand it hands over; the journal notes
/// "f" for its finish.
struct InGameTutorialSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        PushScreen<GameCommonScene>();
    }

    void Open(InGameTutorialType type, int32_t maxCount) {
        const auto param = Make<InGameTutorialScene::SceneParam>();
        param->type = type;
        param->maxCount = maxCount;
        param->onInitDisplay = {journal, [this](const Handle<UITutorialDisplay>& shown) { display = shown; }};
        param->onInitHand = {journal, [this](const Handle<UITutorialHand>& shown) { hand = shown; }};
        param->onFinish = {journal, [this] { journal->text += "f"; }};
        AppGameSceneManager::I()->Push<InGameTutorialScene>(Value(param));
        // Both handles are filled by callbacks some frames after the push, and the tests use them
        // without checking.
        ASSERT_TRUE(RunUntil([this] { return display && hand; }));
        SettleScreens();
    }

    // An object that is not found counts as not shown. One that is active itself but sits under an
    // inactive parent is not shown either.
    static bool Shown(std::string_view path) {
        const Handle<SceneObject> object = FindUI(path);
        return object && object->IsActiveInHierarchy();
    }

    struct Journal final : Object {
        std::string text;
    };
    Ptr<Journal> journal = Make<Journal>();
    Handle<UITutorialDisplay> display;
    Handle<UITutorialHand> hand;
};

TEST_F(InGameTutorialSceneTest, ShowsTheStepPanelWithItsCountAndHandAndClosesWhenToldOnceThePanelHasGone) {
    Open(InGameTutorialType::PlayerStep, 5);
    EXPECT_EQ(TextOfUI("Panel/Text"), "Flick to step aside.");
    EXPECT_EQ(TextOfUI("Counter/Title"), "Successes");
    EXPECT_EQ(TextOfUI("Counter/Max"), "5");
    display->SetCount(3);
    EXPECT_EQ(TextOfUI("Counter/Count"), "3");
    EXPECT_FALSE(Shown("Panel/Keys")) << "the key icons belong to the desktop build";
    EXPECT_EQ(hand->ActiveHandObject()->Name(), "Step");
    EXPECT_FALSE(TopScreen()->IsEnableEscape());

    // The event starts the close without finishing it, so the two checks right after it run before
    // any frame does.
    AppGameSceneManager::I()->Dispatch(InGameTutorialScene::Event::EndTutorial);
    EXPECT_FALSE(hand->ActiveHandObject()) << "the hand goes at once";
    EXPECT_EQ(journal->text, "") << "the panel's hide clip is still running";
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }));
    EXPECT_EQ(journal->text, "f");
}

TEST_F(InGameTutorialSceneTest, EachTypeShowsItsOwnTextCounterAndHand) {
    struct Case {
        InGameTutorialType type;
        std::string text; // empty: the panel is hidden
        bool counter;
        std::string hand; // empty: no hand
    };
    const Case cases[] = {
        {InGameTutorialType::PlayerMove, "Drag to move.", false, "Move"},
        {InGameTutorialType::TapSkill, "Tap to attack.", true, "Tap"},
        {InGameTutorialType::FlickSkill, "Flick during an attack to use a skill.", true, "Flick"},
        {InGameTutorialType::Break, "Hold to use a hold skill.", false, "Flick"},
        {InGameTutorialType::ExtreamSkill, "Fill the gauge to unleash your strongest skill.", false, "Extreme"},
        {InGameTutorialType::WeakPoint, "", false, "Flick"},
        {InGameTutorialType::CharacterChange, "Tap a portrait to switch units.", false, "Change"},
        {InGameTutorialType::PlayerStep2, "Flick once more to step again.", false, ""},
        {InGameTutorialType::Merge, "", false, ""},
    };
    // The screen is opened only once. Each case then sets up the same panel and hand again, so the
    // loop also shows that nothing of one type is left over in the next.
    Open(InGameTutorialType::Merge, 0);
    for (const Case& each : cases) {
        // Takes away the hand of the case before, so that a type with no hand of its own is seen
        // with none.
        hand->Close();
        display->Setup(each.type, 4);
        hand->Setup(each.type);
        RunFrames(1);
        const int type = static_cast<int>(each.type);
        // Panel, counter and hand are checked separately because they vary independently:
        // WeakPoint hides the panel and still shows a hand, while PlayerStep2 shows the panel
        // without one.
        EXPECT_EQ(Shown("UITutorialDisplay(Clone)/Panel"), !each.text.empty()) << type;
        if (!each.text.empty())
            EXPECT_EQ(TextOfUI("Panel/Text"), each.text) << type;
        EXPECT_EQ(Shown("UITutorialDisplay(Clone)/Counter"), each.counter) << type;
        EXPECT_EQ(hand->ActiveHandObject() ? hand->ActiveHandObject()->Name() : "", each.hand) << type;
    }
    // A hidden panel closes at once.
    bool closed = false;
    // Relies on Merge being the last case, which leaves the panel hidden. After a type with a
    // text, the panel would have its hide clip to run and the callback would not have come yet.
    display->Close({journal, [&closed] { closed = true; }});
    EXPECT_TRUE(closed);
}

TEST_F(InGameTutorialSceneTest, TheDesktopKeysShowTheButtonsOfTheDeviceInUse) {
    struct Case {
        InGameTutorialType type;
        PointerDeviceType device;
        std::string key1; // the sprite of the first key, by its resource path
        std::string key2; // empty: the plus and the second key are hidden
    };
    // The order of the rows matters, because the last one expects what the row before it has set.
    const Case cases[] = {
        {InGameTutorialType::Break, PointerDeviceType::Gamepad, "UI/Input/Gamepad/leftShoulder",
         "UI/Input/Gamepad/buttonNorth"},
        {InGameTutorialType::WeakPoint, PointerDeviceType::Gamepad, "UI/Input/Gamepad/leftShoulder",
         "UI/Input/Gamepad/buttonNorth"},
        {InGameTutorialType::ExtreamSkill, PointerDeviceType::Gamepad, "UI/Input/Gamepad/leftShoulder",
         "UI/Input/Gamepad/rightShoulder"},
        {InGameTutorialType::Break, PointerDeviceType::Mouse, "UI/Input/Keyboard/2", ""},
        {InGameTutorialType::WeakPoint, PointerDeviceType::Touchscreen, "UI/Input/Keyboard/2", ""},
        {InGameTutorialType::ExtreamSkill, PointerDeviceType::Mouse, "UI/Input/Keyboard/Space", ""},
        // A type without keys of its own leaves them as they were.
        {InGameTutorialType::PlayerMove, PointerDeviceType::Mouse, "UI/Input/Keyboard/Space", ""},
    };
    Open(InGameTutorialType::Break, 0);
    // The keys are the desktop build's, hidden here: they are found under the panel rather than in view.
    const auto node = [this](std::string_view path) { return display->GetTransform()->Find(path)->GetSceneObject(); };
    const auto sprite = [&node](std::string_view path) { return node(path)->GetComponent<Image>()->GetSprite(); };
    for (const Case& each : cases) {
        // Changes the same display each time. A gamepad shows two keys with a plus between them,
        // while mouse and touchscreen both get a single keyboard key.
        display->SetPCDescriptionIcon(each.type, each.device);
        // Holds type and device as numbers, since the same type appears with several devices and
        // would not identify the row alone.
        const std::string label =
            std::to_string(static_cast<int>(each.type)) + "/" + std::to_string(static_cast<int>(each.device));
        const Ptr<Sprite> key1 = Resources::Load<Sprite>(each.key1);
        // If the expected sprite failed to load, its null could match a key with no sprite set and
        // the check would pass for nothing.
        ASSERT_TRUE(key1) << each.key1;
        EXPECT_EQ(sprite("Panel/Keys/Key1"), key1) << label;
        // Asks for the object's own active flag, because in this build the parent Keys object is
        // hidden and nothing under it is active in the hierarchy.
        EXPECT_EQ(node("Panel/Keys/Plus")->IsActiveSelf(), !each.key2.empty()) << label;
        EXPECT_EQ(node("Panel/Keys/Key2")->IsActiveSelf(), !each.key2.empty()) << label;
        if (!each.key2.empty())
            EXPECT_EQ(sprite("Panel/Keys/Key2"), Resources::Load<Sprite>(each.key2)) << label;
    }
}

} // namespace
} // namespace Velk
