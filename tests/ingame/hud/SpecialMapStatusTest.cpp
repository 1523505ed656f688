/*
 * Checks the status of a special map in two halves: a view model that follows its model, and a
 * panel that turns a kind and a remaining time into a title, an icon, a time text and its own
 * visibility. The view model is tested without a page, while the panel tests share a fixture that
 * builds a small page from JSON and read the results back from its scene objects. The kind reaches
 * the panel through Setup and the time through UpdateRemainTime, and both calls affect whether it
 * is visible.
 */
#include "ingame/hud/SpecialMapStatus.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using enum DungeonPredeterminedComponent;

// Release cuts the link to the model but leaves the last value readable: five minutes arrive, the
// one minute set afterwards does not.
TEST(SpecialMapStatusTest, TheViewModelFollowsItsModelsKindAndTimeUntilReleased) {
    StartScreens();
    const auto model = Make<SpecialMapStatusViewModel::Model>();
    model->cmp = Egg;
    const auto viewModel = Make<SpecialMapStatusViewModel>();
    viewModel->Setup(model);
    EXPECT_EQ(viewModel->Icon(), Egg);
    EXPECT_EQ(viewModel->TitleText(), TextHolder::StatusTxt(TextIdStatus::AppearingEgg));
    EXPECT_FALSE(viewModel->TitleText().empty());
    model->UpdateRemainTime(TimeSpan::FromMinutes(5));
    EXPECT_EQ(viewModel->RemainTimeText(), TimeSpan::FromMinutes(5));
    viewModel->Release();
    model->UpdateRemainTime(TimeSpan::FromMinutes(1));
    EXPECT_EQ(viewModel->RemainTimeText(), TimeSpan::FromMinutes(5)) << "released";

    EXPECT_EQ(SpecialMapStatusTitle(MountMonsterBoss), TextHolder::StatusTxt(TextIdStatus::ConfirmMerge));
    EXPECT_EQ(SpecialMapStatusTitle(None), "");
}

/// A status panel that has an icon for the egg only.
struct StatusPanel : testing::Test {
    StatusPanel() {
        StartScreens();
        // References resolve by name, so "#Title" needs the child "/Title", and "#." means the
        // panel's own object, where Alpha() also looks.
        const Handle<SceneObject> page = ShowPage(R"("/Status": {
            "RectTransform": {"size": [300, 60]},
            "CanvasGroup": {},
            "TimeSpanToStringConverter": {},
            "UISpecialMapStatus": {
                "contents": [{"type": "Egg", "icon": "UI/Art/IconEgg"}],
                "canvasGroup": "#.", "titleText": "#Title", "icon": "#Icon", "iconAnim": "#IconAnim",
                "remainTimeText": "#Time"
            },
            "/Title": {"RectTransform": {}, "Text": {}},
            "/Time": {"RectTransform": {}, "Text": {}},
            "/Icon": {"RectTransform": {}, "Image": {}},
            "/IconAnim": {"RectTransform": {}, "Image": {}}
        })");
        panel = page->GetComponentInChildren<UISpecialMapStatus>();
    }

    float Alpha() const { return panel->GetComponent<CanvasGroup>()->Alpha(); }
    std::string Text(const std::string& name) const {
        return panel->GetTransform()->Find(name)->GetSceneObject()->GetComponent<Engine::Text>()->GetText();
    }
    bool IconShown() const {
        return panel->GetTransform()->Find("Icon")->GetSceneObject()->GetComponent<Image>()->IsEnabled();
    }

    Handle<UISpecialMapStatus> panel;
};

TEST_F(StatusPanel, ItShowsWhileTimeIsLeftAndAZeroSpanHidesItKeepingTheLastText) {
    ASSERT_TRUE(panel);
    EXPECT_EQ(Alpha(), 0) << "hidden when created";
    panel->Setup(Egg);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Text("Title"), TextHolder::StatusTxt(TextIdStatus::AppearingEgg));
    EXPECT_TRUE(IconShown());
    panel->UpdateRemainTime(TimeSpan::FromMinutes(90));
    const std::string shown = Text("Time");
    EXPECT_FALSE(shown.empty());
    // A default TimeSpan is zero, the edge at which the panel hides.
    panel->UpdateRemainTime(TimeSpan());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(Text("Time"), shown) << "the last text stays";
    // A span below zero acts like zero, so a countdown that overshoots does not bring the panel
    // back.
    panel->UpdateRemainTime(TimeSpan::FromSeconds(-3));
    EXPECT_EQ(Alpha(), 0);
    panel->UpdateRemainTime(TimeSpan::FromMinutes(2));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_NE(Text("Time"), shown);
}

TEST_F(StatusPanel, AKindWithoutAnEntryHidesItAndATimeUpdateShowsOnlyTheTime) {
    panel->Setup(Egg);
    // The egg goes first so that there is a title, an icon and an alpha of 1 to take away; a panel
    // that merely ignored unlisted kinds would fail here.
    panel->Setup(MountMonsterBoss);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(Text("Title"), "");
    EXPECT_FALSE(IconShown());
    panel->UpdateRemainTime(TimeSpan::FromMinutes(2));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Text("Title"), "") << "time updates never fill the title";
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(Text("Time").empty());
}

} // namespace
} // namespace Velk
