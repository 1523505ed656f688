/*
 * Drives the two limit-break widgets through data binding alone. A test builds a small layout from
 * JSON text, hands a LimitBreakMarks to the ContextBinder above it as context, then sets
 * properties and reads the Image and animation components back. The binder paths in the JSON name
 * the same properties as the view model, so a rename on one side has to be made on the other.
 */
#include "outgame/limitbreak/LimitBreakIcons.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/binding/VelkViewModel.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/game/ShowWidget.h"

namespace Velk {

/// What a layout binds the two widgets to.
class LimitBreakMarks final : public VelkViewModel {
public:
    Property<LimitBreakIconCondition> m_Condition{this, "Condition"};
    Property<int> m_Step{this, "Step"};
};
VELK_REGISTER(LimitBreakMarks) {}

namespace {

using namespace Testing;

TEST(LimitBreakIcons, TheStepMarksFillFromTheFifth) {
    const Handle<SceneObject> widget = ShowWidget(R"("LimitBreakIcons": {"icon1": "#1:Image", "icon2": "#2:Image",
            "icon3": "#3:Image", "icon4": "#4:Image", "icon5": "#5:Image"},
        "LimitBreakIconsBinder": {"path": "Step"},
        "/1": {"Image": {}}, "/2": {"Image": {}}, "/3": {"Image": {}}, "/4": {"Image": {}}, "/5": {"Image": {}})");
    const auto marks = Make<LimitBreakMarks>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(marks);
    // Reads the five images as one string, with a digit for an enabled mark and a dot for a
    // disabled one, so that step 2 reads "...45".
    const auto shown = [&] {
        std::string lit;
        for (const char* name : {"1", "2", "3", "4", "5"})
            lit +=
                widget->GetTransform()->Find(name)->GetSceneObject()->GetComponent<Image>()->IsEnabled() ? name : ".";
        return lit;
    };
    struct Case {
        int step;
        const char* lit;
    };
    // One widget takes the whole sequence, so the order counts: 5 then 7 must leave the row full,
    // and the last case, 3, must turn marks 1 and 2 off again. Steps below zero light none and
    // steps above five light five.
    for (const Case test : {Case{0, "....."}, Case{-1, "....."}, Case{1, "....5"}, Case{2, "...45"}, Case{5, "12345"},
                            Case{7, "12345"}, Case{3, "..345"}}) {
        marks->m_Step.Set(test.step);
        EXPECT_EQ(shown(), test.lit) << test.step;
    }
}

TEST(LimitBreakIcons, TheMarkShowsEachConditionAndEndsItsAnimationAtOnce) {
    const Handle<SceneObject> widget = ShowWidget(R"("/Mark": {
        "UILimitBreakIconController": {"animationController": "#.", "limitBreakIcon": "#Icon:Image"},
        "SimpleAnimationController": {"entries": [{"name": "limit_break", "clip": "UI/New/Upgrade/Clips/MiniPop"}]},
        "LimitBreakControllerBinder": {"path": "Condition"},
        "/Icon": {"Image": {}}})");
    const auto marks = Make<LimitBreakMarks>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(marks);
    const Handle<SceneObject> mark = widget->GetTransform()->Find("Mark")->GetSceneObject();
    const Handle<Image> icon = mark->GetTransform()->Find("Icon")->GetSceneObject()->GetComponent<Image>();
    const Handle<SimpleAnimationController> animation = mark->GetComponent<SimpleAnimationController>();

    marks->m_Condition.Set(LimitBreakIconCondition::LimitBreaking);
    RunFrames(1);
    EXPECT_TRUE(mark->IsActiveSelf());
    EXPECT_TRUE(icon->IsEnabled());
    EXPECT_TRUE(animation->IsPlaying("limit_break"));
    EXPECT_TRUE(animation->Player()->IsPlaying());

    // The icon answers within the setter, while the player is given a frame to stop. The
    // controller still names the clip as playing afterwards, which is why both are asked.
    marks->m_Condition.Set(LimitBreakIconCondition::LimitBreaked);
    EXPECT_TRUE(icon->IsEnabled());
    RunFrames(1);
    EXPECT_FALSE(animation->Player()->IsPlaying()) << "ended at once, held at its end";
    EXPECT_TRUE(animation->IsPlaying("limit_break"));

    marks->m_Condition.Set(LimitBreakIconCondition::OnlyFrame);
    EXPECT_TRUE(mark->IsActiveSelf());
    EXPECT_FALSE(icon->IsEnabled());

    marks->m_Condition.Set(LimitBreakIconCondition::None);
    EXPECT_FALSE(mark->IsActiveSelf()) << "the frame hides";
    EXPECT_FALSE(icon->IsEnabled()) << "and the icon is left as it was";
}

} // namespace
} // namespace Velk
