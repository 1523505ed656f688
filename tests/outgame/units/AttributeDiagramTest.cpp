/*
 * Opens the element chart twice on a running set of screens, checks its title and element names,
 * and closes it once with its button and once with Escape.
 */
#include "outgame/units/attributes/UIAttributeDiagramScene.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(AttributeDiagram, TheChartNamesTheRingOfElementsAndItsCloseButtonOrEscapeClosesIt) {
    StartScreens();
    OffScreen screen;
    for (const bool byButton : {true, false}) {
        const auto chart = PushScreen<UIAttributeDiagramScene>();
        SettleScreens();
        // Without this check the final one could pass for a chart that never came up, since it
        // merely asks that the chart is not on top.
        ASSERT_EQ(TopScreen(), chart);
        for (const char* element : {"Fire", "Wind", "Thunder", "Water"})
            EXPECT_TRUE(FindUIText(element)) << element;
        EXPECT_TRUE(FindUIText("Element Chart"));
        if (byButton) {
            screen.Screenshot("attribute-diagram");
            Tap(FindUI("Buttons/Close"));
        } else {
            PressKey(Engine::Key::Escape);
        }
        SettleScreens();
        EXPECT_NE(TopScreen(), chart) << (byButton ? "the close button" : "Escape");
    }
}

} // namespace
} // namespace Velk
