#include "ingame/flow/InGameUI.h"

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/UIMiniMap.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

// The HUD's mini-map lies inside its layout, not at its root: play must still find it, or neither the menu input
// nor the end of a field can see it.
TEST(InGameUITest, FindsTheHudsMiniMapInsideItsLayout) {
    StartScreens();
    const auto ui = Make<InGameUI>();
    EXPECT_FALSE(ui->MiniMap());
    EXPECT_FALSE(ui->IsMiniMapEnabled());
    const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
    const Handle<SceneObject> layout =
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/Map/MiniMap")), page->GetTransform());
    RunFrames(1);
    ASSERT_TRUE(ui->MiniMap());
    EXPECT_EQ(ui->MiniMap().Get(), layout->GetComponentInChildren<UIMiniMap>().Get());
    EXPECT_TRUE(ui->IsMiniMapEnabled());
}

} // namespace
} // namespace Velk
