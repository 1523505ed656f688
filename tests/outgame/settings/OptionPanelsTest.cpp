/*
 * Tests the settings window and its panels by calling their handlers directly, without taps. The
 * window switches between five panels; a controller attached to it takes the choices made there
 * into its record and passes the graphics ones on to GraphicsManager. The fixture builds the
 * window from a small JSON layout, so the button paths used in the tests must match that text. A
 * last test covers the view model of the information page.
 */
#include "outgame/settings/panels/OptionPanels.h"
#include "app/shell/GameManager.h"
#include "app/widgets/buttons/UISelectableButton.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Slider.h"
#include "outgame/settings/panels/InformationViewModel.h"
#include "presentation/graphics/GraphicsManager.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

/// A settings window of the five panels, two of them with controls, under a canvas of the screens.
constexpr std::string_view WINDOW = R"({
    "RectTransform": {"anchor": "Fill"},
    "UIOption": {"uIOptions": ["#Sound", "#Graphic", "#Battle", "#Notification", "#System"]},
    "/Sound": {"RectTransform": {}, "UIOptionSound": {}},
    "/Graphic": {
        "RectTransform": {},
        "UIOptionGraphic": {
            "drawingQualityUIs": [{"quality": "Low", "button": "#Graphic/Low"}, {"quality": "Middle", "button": "#Graphic/Middle"},
                                  {"quality": "High", "button": "#Graphic/High"}],
            "brightness": "#Graphic/Brightness"
        },
        "/Low": {"RectTransform": {}, "UISelectableButton": {}},
        "/Middle": {"RectTransform": {}, "UISelectableButton": {}},
        "/High": {"RectTransform": {}, "UISelectableButton": {}},
        "/Brightness": {"template": "UI/Kit/Slider", "Slider": {"minValue": -1, "maxValue": 1}}
    },
    "/Battle": {
        "RectTransform": {},
        "UIOptionBattle": {
            "virtualStickCtrlUIs": [{"enabled": true, "button": "#Battle/StickOn"}, {"enabled": false, "button": "#Battle/StickOff"}],
            "freeCtrlCameraUIs": [{"enabled": true, "button": "#Battle/CameraOn"}]
        },
        "/StickOn": {"RectTransform": {}, "UISelectableButton": {}},
        "/StickOff": {"RectTransform": {}, "UISelectableButton": {}},
        "/CameraOn": {"RectTransform": {}, "UISelectableButton": {}}
    },
    "/Notification": {"RectTransform": {}, "UIOptionNotification": {}},
    "/System": {"RectTransform": {}, "UIOptionSystem": {}}
})";

struct OptionPanelsTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // The layout is registered with its .json ending but loaded without it, and must be added
        // before the load. The base SetUp has to run first, as the window hangs under the
        // UIManager's root.
        Resources::Add("Test/OptionWindow.json", WINDOW);
        const auto object = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Test/OptionWindow")),
                                        UIManager::I()->SceneUIRoot());
        window = object->GetComponent<UIOption>();
        graphic = window->GetUIOption(UIOptionBase::Types::Graphic).As<UIOptionGraphic>();
        battle = window->GetUIOption(UIOptionBase::Types::Battle).As<UIOptionBattle>();
    }

    bool IsSelected(const Handle<UIOptionBase>& panel, std::string_view button) const {
        return panel->GetTransform()->Find(button)->GetComponent<UISelectableButton>()->IsSelected();
    }
    // Gives one flag for each type in enum order, so a list with only the third one true means
    // Battle alone. It asks for each panel's own active switch, whatever the state of its parents.
    std::vector<bool> ShownPanels() const {
        std::vector<bool> shown;
        for (const UIOptionBase::Types type : EnumValues<UIOptionBase::Types>())
            shown.push_back(window->GetUIOption(type)->GetSceneObject()->IsActiveSelf());
        return shown;
    }

    SoundStage sounds;
    Handle<UIOption> window;
    Handle<UIOptionGraphic> graphic;
    Handle<UIOptionBattle> battle;
};

TEST_F(OptionPanelsTest, ATabShowsItsPanelAloneAndTheShownOneChangesNothingUnlessForced) {
    window->ChangeTab(UIOptionBase::Types::Battle, false);
    EXPECT_EQ(ShownPanels(), (std::vector{false, false, true, false, false}));
    // The graphic panel is switched on behind the window's back as a marker: the unforced call
    // leaves it on, as Battle is already shown, and the forced one switches it off again.
    graphic->GetSceneObject()->SetActive(true);
    window->ChangeTab(UIOptionBase::Types::Battle, false);
    EXPECT_TRUE(graphic->GetSceneObject()->IsActiveSelf()) << "the shown tab again changes nothing";
    window->ChangeTab(UIOptionBase::Types::Battle, true);
    EXPECT_EQ(ShownPanels(), (std::vector{false, false, true, false, false})) << "forced, it applies again";
    window->OnClickTabSystem();
    EXPECT_EQ(window->OptionType(), UIOptionBase::Types::System);
    // No panel has the value 5, and asking for it gives an empty handle.
    EXPECT_FALSE(window->GetUIOption(static_cast<UIOptionBase::Types>(5)));
}

TEST_F(OptionPanelsTest, TheControllerShowsTheRecordAndAppliesWhatIsChosen) {
    // The manager has to exist before the first choice, since the graphics choices are applied to
    // it and read back from it.
    Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"));
    const auto controller = Make<OptionController>();
    controller->SetUI(window);
    EXPECT_EQ(window->OptionType(), UIOptionBase::Types::Graphic) << "outside the prologue";

    graphic->GetTransform()->Find("Low")->GetComponent<UISelectableButton>()->OnClick();
    EXPECT_TRUE(IsSelected(graphic, "Low"));
    EXPECT_FALSE(IsSelected(graphic, "High"));
    EXPECT_EQ(controller->Data().graphic.drawingQuality, VelkQuality::Low);
    EXPECT_EQ(GraphicsManager::I()->CurrentQuality(), VelkQuality::Low);

    // The handler takes no value, so the slider must be set first; 0.5 lies inside the layout's
    // range of -1 to 1.
    graphic->GetTransform()->Find("Brightness")->GetComponent<Slider>()->SetValue(0.5f);
    graphic->OnSlideBrightness();
    EXPECT_FLOAT_EQ(GraphicsManager::I()->ScreenBrightness(), 0.5f);

    // Undoes both changes above: the quality goes from Low to High and the brightness from 0.5 to
    // 0, the middle of the slider's range.
    graphic->OnReturnToInitialState();
    EXPECT_TRUE(IsSelected(graphic, "High")) << "the graphics reset shows High";
    EXPECT_FLOAT_EQ(graphic->GetTransform()->Find("Brightness")->GetComponent<Slider>()->GetValue(), 0);
    EXPECT_EQ(GraphicsManager::I()->CurrentQuality(), VelkQuality::High);

    battle->GetTransform()->Find("StickOn")->GetComponent<UISelectableButton>()->OnClick();
    EXPECT_TRUE(IsSelected(battle, "StickOn"));
    EXPECT_FALSE(IsSelected(battle, "StickOff"));
    // The layout pairs StickOn with true and StickOff with false, so a reset to false selects
    // StickOff.
    battle->OnReturnToInitialState();
    EXPECT_TRUE(IsSelected(battle, "StickOff")) << "the battle reset shows not enabled";

    controller->ReleaseUI();
    // The reset left the manager on High, so a click that still got through would show as Middle.
    graphic->GetTransform()->Find("Middle")->GetComponent<UISelectableButton>()->OnClick();
    EXPECT_EQ(GraphicsManager::I()->CurrentQuality(), VelkQuality::High) << "a released window applies nothing";
}

TEST(InformationViewModel, ShowsItsPageAndTellsTheTabTapped) {
    const auto view = Make<InformationViewModel>();
    view->Setup("https://example.invalid/info");
    EXPECT_EQ(view->WebView(), "https://example.invalid/info");
    std::vector<int> tapped;
    // The listener gets the index just as ClickTab was given it, and one call must give one entry.
    view->OnClickTab.Add(view, [&tapped](int index) { tapped.push_back(index); });
    view->ClickTab(2);
    EXPECT_EQ(tapped, std::vector{2});
}

} // namespace
} // namespace Velk
