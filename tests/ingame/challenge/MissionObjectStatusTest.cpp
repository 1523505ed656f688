/*
 * Builds a HUD page from an inline layout and checks how a status set gives each defended object a
 * widget and how that widget follows the object's HP. `Holder` makes the objects that go into
 * `Setup`, while `Shown` and `Alpha` read the outcome back from the widget's scene objects.
 * `Setup` binds widgets and `Release` lets them go, so a test that looks at a widget after the
 * release keeps a handle or reference from before it.
 */
#include "ingame/challenge/MissionObjectStatus.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"
#include "combat/status/CharacterStatus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/dungeon/DungeonStatusHolderGimmickInfo.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int HP_MAX = 1000;

/// The status set of a HUD with its one widget: a faded group over two backgrounds.
struct MissionObjectStatusTest : testing::Test {
    MissionObjectStatusTest() {
        StartScreens();
        // The `#` paths fill the components' references, so the set's view base is the Status
        // widget itself. `Shown` finds the backgrounds by the names Normal and Pinch.
        const Handle<SceneObject> page = ShowPage(R"(
            "/Set": {"RectTransform": {}, "UIDungeonMissionChallengeObjectStatusSet": {"m_StatusViewBase": "#Set/Status"},
                "/Status": {"RectTransform": {}, "CanvasGroup": {},
                    "UIDungeonMissionChallengeObjectStatus": {"m_CanvasGroup": "#Set/Status",
                        "m_NormalBackground": "#Set/Status/Normal", "m_PinchBackground": "#Set/Status/Pinch"},
                    "/Normal": {"RectTransform": {}, "Image": {}}, "/Pinch": {"RectTransform": {}, "Image": {}}}})");
        set = page->GetComponentInChildren<UIDungeonMissionChallengeObjectStatusSet>();
    }

    /// A defended object numbered `no` in its area with that HP.
    Ptr<DungeonStatusHolderGimmickInfo> Holder(int32_t no, int hp = HP_MAX) {
        const Handle<Character> object = SceneObject::Create("Object")->AddComponent<Character>();
        object->InitFields();
        const auto parameter = Make<CharacterObjectParameter>();
        // The parameter is its own object parameter, so a lookup through `ObjectParameter` reaches
        // the same `NoInArea`.
        parameter->ObjectParameter = parameter;
        parameter->NoInArea = no;
        const auto status = Make<CharacterStatus>(HP_MAX, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        status->SetHp(hp);
        object->SetParameter(status, parameter, nullptr);
        return Make<DungeonStatusHolderGimmickInfo>(object);
    }
    // Reads the image's enabled flag, not whether the object is active. `background` must name a
    // child that has an Image, as neither lookup is checked.
    static bool Shown(const UIDungeonMissionChallengeObjectStatus& view, const char* background) {
        return view.GetSceneObject()->Find(background)->GetComponent<Image>()->IsEnabled();
    }
    static float Alpha(const UIDungeonMissionChallengeObjectStatus& view) {
        return view.GetSceneObject()->GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    Handle<UIDungeonMissionChallengeObjectStatusSet> set;
};

TEST_F(MissionObjectStatusTest, ObjectsGetWidgetsInTheOrderOfTheirNumbersAndCopiesGoOnRelease) {
    ASSERT_TRUE(set);
    // Passed as 3, 1, 2, so the ascending result below cannot come from the input order.
    set->Setup({Holder(3), Holder(1), Holder(2)});
    ASSERT_EQ(set->StatusViews().size(), 3u);
    std::vector<int32_t> numbers;
    for (const auto& view : set->StatusViews())
        numbers.push_back(view->No());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));
    const Handle<UIDungeonMissionChallengeObjectStatus> base = set->StatusViews().front();
    const Handle<UIDungeonMissionChallengeObjectStatus> copy = set->StatusViews().back();
    EXPECT_EQ(copy->GetTransform()->Parent(), set->GetTransform());

    set->Release();
    // The handle of a removed copy is tested only after a frame has run.
    RunFrames(1);
    EXPECT_TRUE(set->StatusViews().empty());
    EXPECT_TRUE(base) << "the layout's own widget stays";
    EXPECT_FALSE(copy);

    set->Setup({Holder(1)});
    EXPECT_EQ(set->StatusViews(), std::vector{base}) << "one object uses the layout's widget alone";
}

TEST_F(MissionObjectStatusTest, AnObjectAtThePinchRateShowsPinchAndAFallenOneIsFaded) {
    const Ptr<DungeonStatusHolderGimmickInfo> holder = Holder(1);
    set->Setup({holder});
    // Refers to the widget, not to the list's entry, so it still holds after `Release` empties the
    // list: a single object uses the layout's own widget, which stays.
    const auto& view = *set->StatusViews().front();
    EXPECT_FALSE(view.IsPinch());
    EXPECT_TRUE(Shown(view, "Normal"));
    EXPECT_FALSE(Shown(view, "Pinch"));

    // 1000 * 3 / 10 is exactly 300. No frame runs before the checks, so the widget has to react
    // within `SetHp`.
    holder->Status->SetHp(HP_MAX * 3 / 10);
    EXPECT_TRUE(view.IsPinch()) << "at exactly the pinch rate";
    EXPECT_FALSE(Shown(view, "Normal"));
    EXPECT_TRUE(Shown(view, "Pinch"));

    // Zero is below the pinch rate too, yet a fallen object counts as not in pinch and gets the
    // normal background, faded to 0.4.
    holder->Status->SetHp(0);
    EXPECT_FALSE(view.IsPinch());
    EXPECT_TRUE(Shown(view, "Normal"));
    EXPECT_FLOAT_EQ(Alpha(view), 0.4f);

    set->Release();
    // Back to full HP, which a bound widget would answer; the release itself leaves the alpha as
    // it was.
    holder->Status->SetHp(HP_MAX);
    EXPECT_FLOAT_EQ(Alpha(view), 0.4f) << "a released widget no longer follows the object";
}

} // namespace
} // namespace Velk
