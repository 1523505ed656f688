/*
 * Checks the HUD's skill-chain banners, one per chain length, each with arrows for the directions
 * used so far. The tests add directions to a unit's chain module, and the display, set up with
 * that unit, switches to the banner for the new length and marks the newest arrow. Setup with
 * another unit or Clear ends the link to the former one. The helpers translate banner numbers,
 * which start at 1, into indices of the display's list.
 */
#include "ingame/hud/UISkillChain.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/SkillChain.h"
#include "actors/party/PlayerUnit.h"
#include "app/animation/SimpleAnimationController.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using enum ComboCommandType;

/// The HUD's own skill-chain layout on a page, following one of two mounted units.
struct SkillChainHud : testing::Test {
    SkillChainHud() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIInGameSkillChain")),
                             page->GetTransform());
        display = layout->GetComponent<UISkillChain>();
        display->Setup(first);
    }

    static Ptr<PlayerUnit> Unit(int no) {
        const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        // A chain module has to be attached here, since ChainOf dereferences it without a check.
        player->Optional().SkillChain.Attach(Make<SkillChain>());
        return Make<PlayerUnit>(no, nullptr, player, nullptr, nullptr);
    }
    static SkillChain& ChainOf(const Ptr<PlayerUnit>& unit) { return *unit->Player->Optional().SkillChain.Module(); }

    /// The number of the banner on screen (0 for none), after its clips have run.
    int ShownBanner() {
        // Every call advances time by 0.4 s, so anything that must be seen while a clip is still
        // running has to be checked before calling this.
        RunSeconds(0.4);
        int shown = 0;
        for (std::size_t i = 0; i < display->CutinUIs().size(); ++i)
            if (display->CutinUIs()[i]->GetSceneObject()->IsActiveSelf()) {
                EXPECT_EQ(shown, 0) << "one banner at a time";
                shown = static_cast<int>(i) + 1;
            }
        return shown;
    }
    // Takes a banner number from 1 up; 0, the result of ShownBanner when nothing shows, would make
    // `at` throw. The result follows the fixed order of the loop and not the order in which
    // directions were added.
    std::vector<ComboCommandType> Arrows(int banner) const {
        std::vector<ComboCommandType> on;
        for (const ComboCommandType type : {FlickForward, FlickLeft, FlickRight, FlickBack})
            if (display->CutinUIs().at(banner - 1)->CommandArrow(type)->IsActiveSelf())
                on.push_back(type);
        return on;
    }
    Handle<SimpleAnimationController> Marked(int banner) const {
        return display->CutinUIs().at(banner - 1)->TargetEffect();
    }
    // Returns the arrow's controller, the same kind of handle as Marked, so the two can be
    // compared to tell which arrow is marked.
    Handle<SimpleAnimationController> ArrowOf(int banner, ComboCommandType type) const {
        return display->CutinUIs().at(banner - 1)->CommandArrow(type)->GetComponent<SimpleAnimationController>();
    }

    // The member initialisers run before the constructor's body, so both units and their chains
    // exist by the time Setup is called with the first.
    Ptr<PlayerUnit> first = Unit(1);
    Ptr<PlayerUnit> second = Unit(2);
    Handle<SceneObject> layout;
    Handle<UISkillChain> display;
};

TEST_F(SkillChainHud, EachStepShowsItsOwnBannerWithTheDirectionsSoFarAndMarksTheNewest) {
    ASSERT_TRUE(display);
    ASSERT_EQ(display->CutinUIs().size(), 4U);
    EXPECT_EQ(ShownBanner(), 0) << "hidden until a chain begins";

    ChainOf(first).AddChain(FlickLeft);
    EXPECT_EQ(ShownBanner(), 1);
    EXPECT_EQ(Arrows(1), std::vector{FlickLeft});
    EXPECT_EQ(Marked(1), ArrowOf(1, FlickLeft));

    // Two directions arrive without a frame in between, so the display must go from banner 1
    // straight to banner 3. The chain is left, forward, back; Arrows lists it as forward, left,
    // back.
    ChainOf(first).AddChain(FlickForward);
    ChainOf(first).AddChain(FlickBack);
    EXPECT_EQ(ShownBanner(), 3);
    EXPECT_EQ(Arrows(3), (std::vector{FlickForward, FlickLeft, FlickBack}));
    EXPECT_EQ(Marked(3), ArrowOf(3, FlickBack));

    ChainOf(first).CancelChain();
    EXPECT_EQ(ShownBanner(), 0) << "a dropped chain hides its banner";
    ChainOf(first).AddChain(FlickRight);
    EXPECT_EQ(ShownBanner(), 1);
    EXPECT_EQ(Arrows(1), std::vector{FlickRight}) << "the old chain's arrows are gone";
}

TEST_F(SkillChainHud, AListThatDoesNotGrowIsANewChainWhoseFirstDirectionIsTheNewOne) {
    // A longer list marks its newest direction. A shorter one, or one of equal length such as
    // left-right followed by forward-back, counts as a new chain and marks its first. A tap has no
    // arrow, so a list that grows by one marks nothing.
    const struct {
        std::vector<ComboCommandType> before, after;
        ComboCommandType marked;
    } cases[] = {
        {{FlickLeft}, {FlickLeft, FlickRight}, FlickRight},
        {{FlickLeft, FlickRight}, {FlickRight}, FlickRight},
        {{FlickLeft, FlickRight}, {FlickForward, FlickBack}, FlickForward},
        {{FlickLeft}, {FlickLeft, Tap}, None},
    };
    for (const auto& each : cases) {
        display->Setup(first);
        // The handler is called directly, which lets a list shrink or keep its length from one
        // call to the next.
        display->OnChangeChainCount(static_cast<int>(each.before.size()), each.before);
        const int count = static_cast<int>(each.after.size());
        display->OnChangeChainCount(count, each.after);
        const Handle<SimpleAnimationController> expected = each.marked == None ? nullptr : ArrowOf(count, each.marked);
        EXPECT_EQ(Marked(count), expected) << each.before.size() << " then " << each.after.size();
    }
}

// Each banner, on its first showing, has played no clip that could be ended: the chain's links log nothing, the
// first chain as the second.
TEST_F(SkillChainHud, ABannerShownForTheFirstTimeEndsNoClip) {
    std::vector<std::string> logged;
    // Declared after the vector that its lambda captures by reference, so it is destroyed before
    // that vector.
    const Subscription listening =
        EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) { logged.push_back(entry.Text); });
    for (int chain = 0; chain < 2; ++chain) {
        for (const ComboCommandType type : {FlickForward, FlickLeft, FlickRight, FlickBack})
            ChainOf(first).AddChain(type);
        EXPECT_EQ(ShownBanner(), 4);
        ChainOf(first).CancelChain();
        EXPECT_EQ(ShownBanner(), 0);
    }
    // Comparing the whole list makes a failure print the logged lines, where a check for emptiness
    // would not.
    EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST_F(SkillChainHud, AnotherUnitsChainIsNotShownAndTheMarkedArrowPulsesAsTheBannerArrives) {
    display->Setup(second);
    ChainOf(first).AddChain(FlickLeft);
    EXPECT_EQ(ShownBanner(), 0) << "the previous unit is let go";
    ChainOf(second).AddChain(FlickForward);
    // Long enough for the show clip to reach its event, yet read before ShownBanner lets a further
    // 0.4 s pass.
    RunSeconds(0.12);
    EXPECT_TRUE(ArrowOf(1, FlickForward)->IsPlaying(UISkillChainCutin::ARROW_EF)) << "the show clip's event";
    EXPECT_EQ(ShownBanner(), 1);
    display->Clear();
    EXPECT_EQ(ShownBanner(), 0);
    // The chain itself still works after Clear; what is checked is that the display no longer
    // listens to it.
    ChainOf(second).AddChain(FlickLeft);
    EXPECT_EQ(ShownBanner(), 0) << "cleared: no unit followed";
}

} // namespace
} // namespace Velk
