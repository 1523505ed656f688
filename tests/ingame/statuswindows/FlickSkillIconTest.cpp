/*
 * Lights a flick icon with different commands and checks which of its five images and which
 * highlights come on. The fixture builds a small page from a JSON string, makes a view model the
 * context of its root and reads the images back as a five-character string. One test calls the
 * icon's Set and reads the result at once; the other puts values in the view model and runs a
 * frame first, so that the binder can pass them on.
 */
#include "ingame/statuswindows/FlickSkillIcon.h"

#include "app/binding/VelkViewModel.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using enum ComboCommandType;
using Ranked = std::vector<std::pair<ComboCommandType, int>>;

struct Skills : VelkViewModel {
    // The name given here is the path of the FlickSkillIconBinder in the fixture's JSON, so the
    // two have to change together.
    Property<Value> m_Commands{this, "Commands"};
};

/// An icon with its five images and a highlight root for each flick, bound to a view model's commands.
class FlickSkillIconTest : public testing::Test {
protected:
    FlickSkillIconTest() {
        // The braces of "/Icon" stay open at the end of this string, so the images and glow roots
        // appended below become its children; the "}" added in the ShowPage call closes them.
        std::string members = R"("ContextBinder": {}, "/Icon": {"RectTransform": {}, "FlickSkillIcon": {
            "longTapImage": "#./LongTap", "forwardImage": "#./Forward", "leftImage": "#./Left",
            "rightImage": "#./Right", "backImage": "#./Back",
            "forwardRankEffect": {"m_EffectRoot": "#./ForwardGlow"}, "leftRankEffect": {"m_EffectRoot": "#./LeftGlow"},
            "rightRankEffect": {"m_EffectRoot": "#./RightGlow"}, "backRankEffect": {"m_EffectRoot": "#./BackGlow"}},
            "FlickSkillIconBinder": {"path": "Commands"})";
        for (const char* name : {"LongTap", "Forward", "Left", "Right", "Back"})
            members += std::string(R"(, "/)") + name + R"(": {"RectTransform": {}, "Image": {}})";
        for (const char* name : {"ForwardGlow", "LeftGlow", "RightGlow", "BackGlow"})
            members += std::string(R"(, "/)") + name + R"(": {})";
        page = ShowPage(members + "}");
        page->GetComponent<ContextBinder>()->SetContext(skills);
        icon = page->Find("Icon")->GetComponent<FlickSkillIcon>();
    }

    /// The images shown, in the order long tap, forward, left, right, back.
    std::string Shown() const {
        // An enabled image gives its first letter and a disabled one a dot, so forward and right
        // alone read ".F.R.".
        std::string shown;
        for (const char* name : {"LongTap", "Forward", "Left", "Right", "Back"})
            shown += page->Find(std::string("Icon/") + name)->GetComponent<Image>()->IsEnabled() ? name[0] : '.';
        return shown;
    }
    bool Glows(const char* name) const { return page->Find(std::string("Icon/") + name)->IsActiveSelf(); }

    // Made by its initializer, so it exists when the constructor body hands it to the
    // ContextBinder.
    Ptr<Skills> skills = Make<Skills>();
    Handle<SceneObject> page;
    Handle<FlickSkillIcon> icon;
};

TEST_F(FlickSkillIconTest, ANoneInTheListStartsTheIconOverAndRanksLightTheHighlights) {
    // Forward stands before the None and is dropped; Left comes after it and is the one image
    // left.
    icon->Set(std::vector{FlickForward, None, FlickLeft});
    EXPECT_EQ(Shown(), "..L..");
    icon->Set(std::vector{FlickForward, FlickRight, FlickBack, LongTap});
    EXPECT_EQ(Shown(), "LF.RB");
    // Rank 2 lights the back glow and rank 1 leaves the forward one dark. The page has no glow
    // root for a long tap, so its rank 3 shows as the plain image.
    icon->Set(Ranked{{FlickBack, 2}, {FlickForward, 1}, {LongTap, 3}});
    EXPECT_EQ(Shown(), "LF..B");
    EXPECT_TRUE(Glows("BackGlow"));
    EXPECT_FALSE(Glows("ForwardGlow"));
    // The same command at a lower rank has to put out the glow that the call before lit.
    icon->Set(Ranked{{FlickBack, 1}});
    EXPECT_FALSE(Glows("BackGlow"));
    // Tap has no image among the five, so the icon ends up empty.
    icon->Set(Tap);
    EXPECT_EQ(Shown(), ".....");
}

TEST_F(FlickSkillIconTest, TheBinderTakesAListOneCommandOrRankedCommandsAndIgnoresOtherValues) {
    skills->m_Commands.Set(Value(std::vector{FlickLeft, FlickRight}));
    RunFrames();
    EXPECT_EQ(Shown(), "..LR.");
    skills->m_Commands.Set(Value(FlickBack));
    RunFrames();
    EXPECT_EQ(Shown(), "....B");
    skills->m_Commands.Set(Value(Ranked{{FlickForward, 2}}));
    RunFrames();
    EXPECT_EQ(Shown(), ".F...");
    EXPECT_TRUE(Glows("ForwardGlow"));
    skills->m_Commands.Set(Value(std::string("left")));
    RunFrames();
    EXPECT_EQ(Shown(), ".F...") << "another kind of value changes nothing";
}

} // namespace
} // namespace Velk
