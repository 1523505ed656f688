/*
 * Pushes and pops logging panels on a stacker and checks the order of their hooks, the results of
 * the requests and the state of the stack, then measures the mesh of a partly filled image.
 * Requests are queued, so a test issues several at once and waits for the last; the earlier ones
 * are finished by then and their results can be read.
 */
#include "framework/uiextension/UIStacker.h"
#include "framework/uiextension/ImageEffects.h"
#include "framework/uiextension/UITransitions.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Nivora::UIExtension {

namespace {

using namespace Testing;

class LoggingPanel : public StackableUIBase<UIStacker::DefaultParam> {
public:
    Routine OnShow() override { return Note("show"); }
    Routine OnHide() override { return Note("hide"); }
    Routine OnClose() override { return Note("close"); }
    void OnEscape(Action<>) override {}
    // B has no transition component, so the stacker is tested with panels that have one and panels
    // that do not.
    Handle<UITransitionBase> GetTransition() override { return GetComponent<UITransitionBase>(); }

    // Shared by all panels so that the order between them shows; SetUp must clear it, or text from
    // an earlier test would stay.
    static inline std::string log;

private:
    Routine Note(const std::string& step) {
        log += GetSceneObject()->Name().substr(0, 1) + ":" + step + " ";
        return {};
    }
};

// A type of its own lets PopTo tell this panel from the plain ones above it.
class HomePanel : public LoggingPanel {};

VELK_REGISTER(LoggingPanel) {}
VELK_REGISTER(HomePanel) {}

class UIStackerTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::Add(
            "A.json",
            R"({"RectTransform": {}, "HomePanel": {}, "Nivora::UIExtension::UITransitionScale": {"targetRect": "#"}})");
        Resources::Add("B.json", R"({"LoggingPanel": {}})");
        stacker = ShowPage(R"("UIStacker": {})")->GetComponent<UIStacker>();
        LoggingPanel::log.clear();
    }

    static void Finish(const Ptr<IFuture<>>& request) {
        // A failed request counts as completed too. The assertion ends this function alone, so the
        // calling test goes on after a timeout.
        ASSERT_TRUE(RunUntil([&] { return request->Completed(); }));
    }

    Handle<UIStacker> stacker;
};

TEST_F(UIStackerTest, RequestsRunInOrder) {
    const auto home = stacker->Push<HomePanel>("A");
    stacker->Push<LoggingPanel>("B");
    stacker->Push<LoggingPanel>("B");
    const auto back = stacker->PopTo<HomePanel>();
    Finish(back);
    // PopTo closes from the top down, and the lower B is hidden again although it was already
    // covered. It is not shown in between; A is shown once, at the end.
    EXPECT_EQ(LoggingPanel::log, "A:show A:hide B:show B:hide B:show B:hide B:close B:hide B:close A:show ");
    EXPECT_EQ(back->GetValue(), home->GetValue());
    EXPECT_EQ(home->GetValue()->GetTransition()->CurrentState(), UITransitionState::Show);
    EXPECT_EQ(home->GetValue()->GetTransform()->LocalScale().x, 1);

    Finish(stacker->PopAll());
    RunFrames();
    EXPECT_EQ(stacker->GetTransform()->ChildCount(), 0);
}

TEST_F(UIStackerTest, FailedRequestsLeaveTheStackAndTheQueueGoesOn) {
    const auto loadsNothing = Make<UIStacker::DefaultParam>();
    loadsNothing->loadFunction = [](const std::string&) { return Future<Ptr<SceneObject>>::FromValue(nullptr); };
    stacker->Push<LoggingPanel>("B");
    const auto empty = stacker->Push<HomePanel>("A", loadsNothing);
    const auto absent = stacker->PopTo<HomePanel>();
    Finish(absent);
    EXPECT_EQ(empty->GetError().Message(), "「A」のロードに失敗しました");
    EXPECT_EQ(absent->GetError().Message(), "HomePanel型のUIがPushされていません");
    // The top panel is hidden before the load fails and shown again afterwards. The PopTo that
    // finds no HomePanel touches no panel.
    EXPECT_EQ(LoggingPanel::log, "B:show B:hide B:show ");
    EXPECT_TRUE(stacker->IsStacked<LoggingPanel>());
}

TEST(SlicedImageFillTest, CutsTheMeshOrCarriesTheCap) {
    for (const bool innerOnly : {false, true}) {
        const auto image =
            ShowPage(
                std::string(R"("/Bar": {"RectTransform": {"size": [200, 40]}, "Image": {"sprite": "UI/Art/GaugeFill"},
            "SlicedImageFillHorizon": {"fillAmount": 0.5, "innerOnly": )") +
                (innerOnly ? "true}}" : "false}}"))
                ->GetComponentInChildren<Image>();
        const float right = std::ranges::max(image->GetMesh().Vertices(), {}, [](const UIVertex& vertex) {
                                return vertex.position.x;
                            }).position.x;
        // The bar is 200 wide around 0, so half of it ends at 0. With innerOnly the right cap is
        // kept whole and moved along, ending one border's width further right.
        EXPECT_NEAR(right, innerOnly ? image->NativeBorder().z : 0, 0.01f);
    }
}

} // namespace

} // namespace Nivora::UIExtension
