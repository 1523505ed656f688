/*
 * Checks how text is broken into lines, measured, turned into quads and shown in the world.
 * LaidOut gives a finished Typesetter, from which LinesOf gathers the untagged text of each line
 * and QuadsOf builds glyph quads, which SourcesOf reduces to the source characters they came from.
 * The last test goes through a scene and a camera instead and reads pixels back.
 */
#include "engine/core/strings/Unicode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/WorldText.h"
#include "support/engine/OffScreen.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

Typesetter LaidOut(std::string_view text, const TextSettings& settings) {
    Typesetter layout;
    layout.Layout(text, settings);
    return layout;
}

/// Without their tags. A Japanese character is as wide as the font size, which is 20.
Lines LinesOf(std::string_view text, float width) {
    const Typesetter layout = LaidOut(text, {.fontSize = 20, .extents = {width, 0}});
    Lines lines;
    for (const TextLine& line : layout.Lines()) {
        std::string& shown = lines.emplace_back();
        for (int i = line.start; i < line.end; ++i) {
            if (!layout.Source()[i].isMarkup) {
                Unicode::Append(shown, layout.Source()[i].code);
            }
        }
    }
    return lines;
}

std::vector<GlyphQuad> QuadsOf(std::string_view text, const GlyphQuadOptions& options = {}) {
    std::vector<GlyphQuad> quads;
    BuildGlyphQuads(LaidOut(text, {.color = {1, 1, 1, 0.5f}, .extents = {1000, 0}}), options, quads);
    return quads;
}

std::vector<int> SourcesOf(const std::vector<GlyphQuad>& quads) {
    std::vector<int> sources;
    std::ranges::transform(quads, std::back_inserter(sources), &GlyphQuad::sourceIndex);
    return sources;
}

TEST(Typesetter, BreaksLinesByTheRulesOfEachLanguage) {
    // Three characters fit in 60. Where the fourth may not begin a line, the one before it goes
    // down with it, as う does with 。 and with っ; an opening bracket may not end a line and moves
    // down itself.
    EXPECT_EQ(LinesOf("あいうえお", 60), (Lines{"あいう", "えお"}));
    EXPECT_EQ(LinesOf("あいう。え", 60), (Lines{"あい", "う。え"}));
    EXPECT_EQ(LinesOf("あいうっと", 60), (Lines{"あい", "うっと"}));
    EXPECT_EQ(LinesOf("アイウーエ", 60), (Lines{"アイ", "ウーエ"}));
    EXPECT_EQ(LinesOf("あい「う」", 60), (Lines{"あい", "「う」"}));
    EXPECT_EQ(LinesOf("あいう<b>。</b>", 60), (Lines{"あい", "う。"}));
    EXPECT_EQ(LinesOf("one two three", 90), (Lines{"one two ", "three"}));
    EXPECT_EQ(LinesOf("abc", 0), (Lines{"a", "b", "c"}));
    // CR LF is one break and stays with the line it ends; a break at the very end leaves an empty
    // last line.
    EXPECT_EQ(LinesOf("a\r\n\nb\n", 100), (Lines{"a\r\n", "\n", "b\n", ""}));
    EXPECT_EQ(LinesOf("", 100), Lines{""});
}

TEST(Typesetter, ShowsWhatIsNoTagAndWhatIsNoUtf8) {
    for (const std::string text : {"a < b > c", "<sprite=1>", "</b>", "<size=big>", "<color=#12>", "<b"}) {
        EXPECT_EQ(LinesOf(text, 1000), Lines{text});
    }
    EXPECT_EQ(LinesOf("a\xFFz\xE3\x81", 1000), Lines{"a\uFFFDz\uFFFD"});
}

TEST(Typesetter, MeasuresAlignsAndTruncates) {
    TextSettings settings{.fontSize = 20, .alignment = TextAnchor::LowerRight, .extents = {100, 80}, .pivot = {0, 0}};
    Typesetter layout;
    EXPECT_EQ(layout.PreferredWidth("あ<size=40>い</size>うえおか\nき", settings), 140);
    // The height wraps at the 100 of the extents, the width does not: 20 + 40 + 4 * 20 is 140, but
    // おか goes to a second line, which makes one line of 50 and two of 25.
    EXPECT_EQ(layout.PreferredHeight("あ<size=40>い</size>うえおか\nき", settings), 50 + 25 + 25);

    layout.Layout("あいう\nえ", settings);
    // Two lines of 25 stand on y = 0, so the first has its top at 50, and it begins at 100 - 3 *
    // 20 = 40. Index 3 is the line break, so え is 4.
    EXPECT_EQ(layout.Characters().at(0).cursor, Vector2(40, 50));
    EXPECT_EQ(layout.Characters().at(4).cursor, Vector2(80, 25));
    EXPECT_EQ(layout.CaretIndexAt({75, 40}), 2);
    EXPECT_EQ(layout.CaretIndexAt({500, 40}), 3);
    EXPECT_EQ(layout.CaretIndexAt({500, -500}), 5);

    settings.verticalOverflow = VerticalOverflow::Truncate;
    layout.Layout("1\n2\n3\n4", settings);
    EXPECT_EQ(layout.Lines().size(), 3);
    EXPECT_EQ(layout.Characters().size(), 6);
}

TEST(GlyphQuads, OneForEachVisibleGlyphWithItsSourceAndStyle) {
    const std::string text = "竜 <color=#ff0000><i>l</i></color>\nl";
    const std::vector<GlyphQuad> quads = QuadsOf(text);
    // Sources count characters, not bytes, and include tags: the colour tag takes 2 to 16 and the
    // italic tag 17 to 19, so the first l is 20.
    ASSERT_EQ(SourcesOf(quads), (std::vector{0, 20, 34}));
    EXPECT_EQ(quads[1].color, Color32(255, 0, 0, 128));
    EXPECT_GT(quads[1].corners[0].x, quads[1].corners[3].x);
    EXPECT_EQ(quads[2].color, Color32(255, 255, 255, 128));
    EXPECT_EQ(quads[2].corners[0].x, quads[2].corners[3].x);
    EXPECT_EQ(SourcesOf(QuadsOf(text, {.includeSpaces = true})), (std::vector{0, 1, 20, 34}));
}

TEST(GlyphQuads, SurviveTheAtlasFillingUpHalfWay) {
    int rebuilds = 0;
    GlyphAtlas::I().onRebuilt.Add([&] { ++rebuilds; });
    const std::string text = "一二三四五六七八九十百千万円年月日時分秒東西南北春夏秋冬朝昼夜星空海山川";
    const std::vector<GlyphQuad> quads = QuadsOf(text, {.pixelsPerUnit = 10});
    EXPECT_EQ(rebuilds, 1);
    // The first glyph was placed before the atlas was rebuilt, yet its quad has to point to where
    // the glyph lies now.
    EXPECT_EQ(quads.front().uvs, QuadsOf("一", {.pixelsPerUnit = 10}).front().uvs);
}

TEST(WorldText, IsDrawnAroundItsOriginAndKeepsEditsUntilItChanges) {
    Testing::OffScreen screen(200, 200);
    SceneObject::Create("Camera")->AddComponent<Camera>()->clear = CameraClear::Color;
    const Handle<WorldText> label = SceneObject::Create("Label")->AddComponent<WorldText>();
    label->GetTransform()->SetPosition({0, 0, 2});
    label->SetText("■");
    label->Quads().front().color = Color32(Color::Red());
    EXPECT_TRUE(Testing::IsColor(screen.Capture().At(100, 100), Color::Red()));
    // Setting a colour makes the quads anew, which drops the red written into them by hand.
    label->SetColor(Color::Green());
    EXPECT_TRUE(Testing::IsColor(screen.Capture().At(100, 100), Color::Green()));
}

} // namespace
} // namespace Engine
