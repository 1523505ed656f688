/*
 * Checks that the debug GUI scales a cached copy of a skin to the screen, and that scopes put the
 * shared GUI state back when they end.
 */
#include "framework/debuggui/DebugStyle.h"
#include "framework/debuggui/GUIScopes.h"

namespace Nivora::Debugs {

namespace {

TEST(DebugStyle, ScalesACopyOfItsSkinAndKeepsItUntilSomethingChanges) {
    const auto original = Make<GuiSkin>();
    original->customStyles.resize(1);
    DebugStyle style(original);
    style.SetBaseScreenHeight(360);
    style.SetHorizontalPadding({20, 120});
    const Ptr<GuiSkin> skin = style.GetSkin();
    // The scale is 720 / 360 = 2, so the paddings become 40 and 240 and leave 1000 of 1280.
    EXPECT_EQ(style.GetScreenRect(), Rect(40, 0, 1000, 720));
    EXPECT_EQ(skin->customStyles.at(0).fontSize, 36);
    EXPECT_EQ(original->label.fontSize, 13);
    EXPECT_EQ(style.GetSkin(), skin);

    style.SetFixedAspectRatio(true);
    EXPECT_NE(style.GetSkin(), skin);
    // The width is 720 * 9 / 16 = 405, centred in the padded area: 40 + (1000 - 405) / 2 = 337.5.
    EXPECT_EQ(style.GetScreenRect(), Rect(337.5f, 0, 405, 720));
}

TEST(GUIScopes, RestoreWhatTheyChanged) {
    int changes = 0;
    {
        const GUIColorScope color(Color::Red());
        const GUIDisabledScope disabled;
        // Passing false must not enable what the scope before it disabled.
        const GUIDisabledScope inert(false);
        const GUIChangedScope changed([&] { ++changes; });
        EXPECT_FALSE(Gui::Current().enabled);
        Gui::Current().changed = true;
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Gui::Current().color, Color::White());
    EXPECT_TRUE(Gui::Current().enabled && !Gui::Current().changed);
}

} // namespace

} // namespace Nivora::Debugs
