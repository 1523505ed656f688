/*
 * Plays a slider gauge through its bound view model and records what it reports, then checks
 * meters that fill by value or rate and a panel that slides by its anchors. The gauge's values
 * count whole gauges: 2.5 means two full ones and a half, and the slider shows the part left over.
 * The expected results depend on simulated time, so each wait is chosen to fall just before or
 * after an event.
 */
#include "app/widgets/gauges/GuageBinding.h"
#include "app/widgets/gauges/Meters.h"
#include "app/widgets/panels/PanelMoves.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/game/ShowWidget.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

class Gauges : public ::testing::Test {
protected:
    // Binds the view model to a new widget and starts it. The context, the handlers and the three
    // values are all set before Play, so nothing the animation reports is missed. Each full gauge
    // adds its count and a space to events, and completion adds "done".
    void Play(float before, float after, int maximum) {
        sounds.AddEffect(3000029, 0.5f);
        const auto widget = ShowWidget(R"("Slider": {}, "GuageAnimationController": {"guage": "#."},
            "GuageAnimationControllerBeforeBinder": {"path": "m_BeforeValue"},
            "GuageAnimationControllerAfterBinder": {"path": "m_AfterValue"},
            "GuageAnimationControllerNumBinder": {"path": "m_GuageNum"},
            "GuageAnimationControllerRunBinder": {"path": "m_Run"},
            "GuageAnimationControllerCommandExceed": {"path": "Exceed"},
            "GuageAnimationControllerCommandComplete": {"path": "Complete"})");
        slider = widget->GetComponent<Slider>();
        widget->GetComponentInParent<ContextBinder>()->SetContext(gauge);
        gauge->onExceed.Add([this](int count) { events += std::to_string(count) + " "; });
        gauge->onComplete.Add([this] { events += "done"; });
        gauge->SetBefore(before);
        gauge->SetAfter(after);
        gauge->SetGuageNum(maximum);
        gauge->Play();
    }

    SoundStage sounds;
    Ptr<GuageAnimationControllerViewModel> gauge = Make<GuageAnimationControllerViewModel>();
    Handle<Slider> slider;
    std::string events;
};

TEST_F(Gauges, ReportEachFullGauge) {
    Play(2.5f, 4.25f, 10);
    // The way from 2.5 to 4.25 is 1.75 gauges, and the times fit one gauge a second: 3 and 4 are
    // passed by 1.7 seconds, and the end is reached by 1.8.
    RunSeconds(1.7);
    EXPECT_EQ(events, "3 4 ");
    RunSeconds(0.1);
    EXPECT_EQ(events, "3 4 done");
    EXPECT_EQ(slider->GetValue(), 0.25f);
}

TEST_F(Gauges, StopFullAtTheMaximum) {
    Play(1.5f, 3, 2);
    RunSeconds(0.6);
    EXPECT_EQ(events, "2 done");
    // The maximum of 2 ends the run short of 3. The slider then stays full, where the fraction
    // left over from 2 would show it empty.
    EXPECT_EQ(slider->GetValue(), 1);
}

TEST_F(Gauges, SkipToTheEnd) {
    Play(2.5f, 4.25f, 10);
    RunSeconds(1);
    // After one second only 3 has been passed. Skipping still yields the report of 4 and the
    // completion, each once.
    gauge->Skip();
    RunSeconds(2);
    EXPECT_EQ(events, "3 4 done");
}

TEST(Meters, FillByTheirValuesAndMoveTheSlashBehindTheCurrentOne) {
    const auto page = ShowWidget(R"("/Bar": {"Image": {}}, "/Max": {"Text": {}}, "/Now": {"Text": {}},
        "/Slash": {"RectTransform": {"at": [0, 7]}, "Text": {}},
        "UIMeter": {"m_Bar": "#Bar", "m_MaxValueText": "#Max", "m_CurrentValueText": "#Now", "m_Slash": "#Slash"},
        "/Ring": {"Image": {}, "UICircleMeter": {"m_Bar": "#."}})");
    const auto meter = page->GetComponent<UIMeter>();
    const auto fillOf = [&](std::string_view bar) {
        return page->GetTransform()->Find(bar)->GetComponent<Image>()->FillAmount();
    };
    // With no maximum to divide by, the bar stays empty; setting the maximum afterwards fills it
    // from the value already held, 75 / 100.
    meter->SetCurrentValue(75);
    EXPECT_EQ(fillOf("Bar"), 0) << "No maximum";
    meter->SetMaxValue(100);
    EXPECT_EQ(fillOf("Bar"), 0.75f);
    EXPECT_EQ(page->GetTransform()->Find("Now")->GetComponent<Text>()->GetText(), "75");
    EXPECT_EQ(page->GetTransform()->Find("Max")->GetComponent<Text>()->GetText(), "100");
    // Only x is moved; the slash keeps its own height of 7.
    EXPECT_EQ(page->GetTransform()->Find("Slash")->LocalPosition(), Vector3(165, 7, 0));

    const auto ring = page->GetComponentInChildren<UICircleMeter>();
    // The second argument is the fill of a full ring. A rate of 0.5 draws 0.5 * 0.5 = 0.25, a rate
    // of 2 is held at 0.5, and -1 draws nothing.
    ring->Setup(-1, 0.5f);
    for (const auto& [rate, fill] : {std::pair{-1.f, 0.f}, {0.5f, 0.25f}, {2.f, 0.5f}}) {
        ring->DrawByRate(rate);
        EXPECT_EQ(fillOf("Ring"), fill) << rate;
    }
}

TEST(PanelMoves, ANewMoveReplacesTheOld) {
    const auto move = ShowWidget(R"("RectTransform": {}, "UIMove": {})")->GetComponent<UIMove>();
    std::string events;
    move->In({0, 1}, [&events] { events += "in"; });
    // Begun before a frame has passed, this takes over from the move in, whose callback never
    // runs.
    move->Out({1, 0}, [&events] { events += "out"; });
    RunSeconds(0.6);
    EXPECT_EQ(events, "out");
    // Moved out to the right: the panel's left edge, pivot x 0, lies on its parent's right edge,
    // anchor x 1.
    EXPECT_EQ(move->GetRectTransform()->AnchorMin(), Vector2(1, 0.5f));
    EXPECT_EQ(move->GetRectTransform()->Pivot(), Vector2(0, 0.5f));
}

} // namespace
} // namespace Velk
