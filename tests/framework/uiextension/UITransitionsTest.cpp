/*
 * Shows and hides fades, scales and slides on a page and checks state, values and callbacks on the
 * way. A transition is read before it starts, straight after the call and once frames have run,
 * because the first value is set within the call and the rest follow frame by frame.
 */
#include "framework/uiextension/UITransitions.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Nivora::UIExtension {
namespace {

using namespace Testing;

/// Runs frames until the transition settles, and gives the largest value that `read` saw on the way.
template <class Read>
float PeakUntilSettled(const UITransitionBase& transition, Read read) {
    // Read once before any frame, so a transition that has already settled gives its present
    // value.
    float peak = read();
    // The limit of 60 frames keeps a transition that never settles from hanging the test; callers
    // check the end state or value themselves.
    for (int frame = 0; frame < 60 && (transition.CurrentState() == UITransitionState::Showing ||
                                       transition.CurrentState() == UITransitionState::Hiding);
         ++frame) {
        RunFrames();
        peak = std::max(peak, read());
    }
    return peak;
}

TEST(UITransitions, AFadeClipsAnOvershootingCurveWhereAScaleFollowsIt) {
    const auto page = ShowPage(R"("/Panel": {"RectTransform": {}, "CanvasGroup": {}},
        "/Card": {"RectTransform": {}},
        "UITransitionAlphaFade": {"canvasGroup": "#Panel", "easeType": "OutBack"},
        "UITransitionScale": {"targetRect": "#Card", "easeType": "OutBack"})");
    const auto fade = page->GetComponent<UITransitionAlphaFade>();
    const auto scale = page->GetComponent<UITransitionScale>();
    const auto panel = page->Find("Panel")->GetComponent<CanvasGroup>();
    const auto card = page->Find("Card")->GetComponent<RectTransform>();
    EXPECT_FALSE(panel->GetSceneObject()->IsActiveSelf());
    // A hidden card is scaled to a small value rather than to zero.
    EXPECT_EQ(card->LocalScale().x, 0.001f);
    EXPECT_TRUE(fade->CanShow());

    int shown = 0;
    fade->Show({page, [&shown] { ++shown; }});
    scale->Show();
    EXPECT_EQ(fade->CurrentState(), UITransitionState::Showing);
    EXPECT_FALSE(fade->CanShow());
    EXPECT_TRUE(panel->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(panel->Alpha(), 0) << "The first value is that of progress 0";
    // OutBack runs past its end before it comes back. Alpha is held at 1, while the scale below
    // has to pass 1.05 and still end on 1.
    EXPECT_EQ(PeakUntilSettled(*fade, [&] { return panel->Alpha(); }), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(fade->CurrentState(), UITransitionState::Show);

    // The scale has been running during the fade's frames. Hiding and showing it again starts it
    // anew, so that its peak can be seen.
    scale->Hide();
    scale->Show();
    EXPECT_GT(PeakUntilSettled(*scale, [&] { return card->LocalScale().x; }), 1.05f);
    EXPECT_EQ(card->LocalScale().x, 1);

    fade->Hide();
    EXPECT_EQ(PeakUntilSettled(*fade, [&] { return panel->Alpha(); }), 1);
    EXPECT_FALSE(panel->GetSceneObject()->IsActiveSelf());
}

TEST(UITransitions, AnInterruptedTransitionNeverCallsBackAndAnInstantOneFinishesInTheCall) {
    const auto page = ShowPage(R"("/A": {"RectTransform": {"at": [10, 0]}}, "/B": {"RectTransform": {"at": [0, 20]}},
        "UITransitionMove": {"targetList": [{"rect": "#A", "offset": [100, 0, 0]}, {"rect": "#B", "offset": [0, -50, 0]}],
            "showDuration": 0})");
    const auto move = page->GetComponent<UITransitionMove>();
    const auto placeOf = [&](std::string_view name) { return page->Find(name)->GetTransform()->LocalPosition(); };
    // The hidden place is the shown one plus the offset: 10 + 100 = 110 for A and 20 - 50 = -30
    // for B.
    EXPECT_EQ(placeOf("A"), Vector3(110, 0, 0)) << "Hidden at the start";
    EXPECT_EQ(placeOf("B"), Vector3(0, -30, 0));

    std::string log;
    move->Show({page, [&log] { log += "shown "; }});
    // No frame has run yet: with a duration of 0, the callback and the final place come within
    // Show itself.
    EXPECT_EQ(log, "shown ");
    EXPECT_EQ(placeOf("A"), Vector3(10, 0, 0));

    move->Hide({page, [&log] { log += "hidden "; }});
    RunFrames(3);
    EXPECT_EQ(move->CurrentState(), UITransitionState::Hiding);
    // Cuts the hide short. Its callback is dropped, and the second that follows gives a late one
    // time to turn up in the log.
    move->Show({page, [&log] { log += "back "; }});
    RunSeconds(1);
    EXPECT_EQ(log, "shown back ");
    // Back exactly on the original place, not shifted by the point at which the hide was cut off.
    EXPECT_EQ(placeOf("B"), Vector3(0, 20, 0));
}

TEST(UITransitions, ASlideThatStartsShownKeepsItsTargetsInPlace) {
    const auto page = ShowPage(R"("/A": {"RectTransform": {"at": [10, 0]}},
        "UITransitionMove": {"currentState": "Show", "targetList": [{"rect": "#A", "offset": [100, 0, 0]}]})");
    // The offset is not applied to a transition that starts shown, so A stays at 10 rather than
    // 110.
    EXPECT_EQ(page->Find("A")->GetTransform()->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(page->GetComponent<UITransitionMove>()->CanShow());
}

} // namespace
} // namespace Nivora::UIExtension
