/*
 * Checks text effects mostly through the vertices of the label's mesh, four to a glyph, starting
 * at the upper left and going clockwise. Spaces and tags take no vertices, so an index into the
 * mesh is not an index into the string. The effects cover pictures over placeholders, parameters
 * for single glyphs, step by step reveal, squeezing into a width and cutting with an ellipsis.
 */
#include "app/widgets/labels/GlyphEffects.h"
#include "app/widgets/labels/TextEmojiConverter.h"
#include "app/widgets/labels/TextFitting.h"
#include "engine/ui/graphics/Image.h"
#include "support/game/ShowWidget.h"

#include <cstring>

namespace Velk {
namespace {

using namespace Testing;

// Runs frames first so that pending changes reach the mesh, then copies the vertices, so that a
// result can be compared with a later one.
std::vector<UIVertex> VerticesOf(const Handle<SceneObject>& label) {
    RunFrames(2);
    const auto vertices = label->GetComponent<Graphic>()->GetMesh().Vertices();
    return {vertices.begin(), vertices.end()};
}

TEST(Labels, PicturesCoverTheirPlaceholdersAmidOtherTags) {
    Resources::Add("Emoji.json", R"({"type": "EmojiSpriteContainer", "sprites": [{"key": "wide", "sprite": "#wide"}],
        "#wide": {"type": "Sprite", "rect": [0, 0, 40, 20]}})");
    const auto label = ShowWidget(R"("RectTransform": {"sizeDelta": [600, 100]}, "Text": {"fontSize": 30},
        "TextEmojiConverter": {"spriteContainer": "Emoji"})");
    const auto converter = label->GetComponent<TextEmojiConverter>();
    converter->Set(R"(<b>A <color=red><i>B</i></color></b><sprite=7><sprite name="wide">C)");
    const std::vector<UIVertex> glyphs = VerticesOf(label);
    // The five glyphs are A, B, the two placeholders and C. The placeholders keep their room in
    // the line but are drawn with alpha 0.
    ASSERT_EQ(glyphs.size(), 5u * 4);
    for (const auto& [glyph, alpha] : {std::pair{0, 255}, {1, 255}, {2, 0}, {3, 0}, {4, 255}})
        EXPECT_EQ(glyphs[glyph * 4].color.a, alpha) << glyph;

    // No sprite in the container has the key 7, so that picture is disabled while its placeholder
    // stays.
    EXPECT_FALSE(converter->Get(0)->GetGraphic()->IsEnabled());
    const std::vector<UIVertex> picture = VerticesOf(converter->Get(1)->GetSceneObject());
    ASSERT_EQ(picture.size(), 4u);
    // From the lower left to the upper right corner, which is the picture's width and height; the
    // sprite's 40 by 20 makes it twice as wide as high.
    const Vector3 size = picture[1].position - picture[3].position;
    EXPECT_NEAR(size.x, 2 * size.y, 0.01);
    // The picture must lie between the right edge of B, vertex 5, and the left edge of C, vertex
    // 16.
    EXPECT_GT(picture[0].position.x, glyphs[5].position.x);
    EXPECT_LE(picture[1].position.x, glyphs[16].position.x);

    converter->Set("plain");
    EXPECT_FALSE(converter->Get(1)->GetSceneObject()->IsActiveSelf());
}

TEST(Labels, ParametersMoveAndTintSingleGlyphs) {
    const auto label = ShowWidget(R"("Text": {"text": "ABC"}, "TextQueue": {"visibleTextCount": 2},
        "TextVertexController": {"textMeshParam": [null, "#B"]}, "/B": {"TextMeshControllParameter": {}})");
    const std::vector<UIVertex> before = VerticesOf(label);
    const auto parameter = label->GetComponentInChildren<TextMeshControllParameter>();
    parameter->PositionOffset = {0, 10, 0};
    parameter->MultiplyColor = {1, 0, 0, 0.5f};
    const std::vector<UIVertex> after = VerticesOf(label);
    // The null entry leaves A alone, and the second entry moves and tints B. C is the third glyph,
    // hidden by the visible count of 2.
    EXPECT_EQ(after.at(0).position, before.at(0).position);
    EXPECT_NEAR(after.at(4).position.y, before.at(4).position.y + 10, 0.01);
    // Half of 255 is 127.5, which is cut to 127.
    EXPECT_EQ(after.at(4).color, Color32(255, 0, 0, 127));
    EXPECT_EQ(after.at(8).color.a, 0);
}

// The queue shows and hides glyphs in the label's mesh in place, as a rebuild at each count would, forward and back.
TEST(Labels, TheQueueRevealsInPlaceAsARebuildWould) {
    const auto label = ShowWidget(R"("Text": {"text": "Slowly, then all"}, "TextQueue": {"visibleTextCount": 0})");
    const auto queue = label->GetComponent<TextQueue>();
    const auto text = label->GetComponent<Text>();
    // The mesh with the queue switched off is the reference in which every glyph is visible.
    const std::vector<UIVertex> populated = [&] {
        queue->SetEnabled(false);
        return VerticesOf(label);
    }();
    queue->SetEnabled(true);
    VerticesOf(label);
    const auto sameBytes = [](const UIVertex& a, const UIVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The text has 14 glyphs without its spaces. The counts go up to exactly that, beyond it, back
    // down, and below zero, which hides everything just as 0 does.
    for (const int count : {1, 2, 5, 14, 99, 3, -1, 0}) {
        queue->UpdateVisibleCount(count);
        const std::vector<UIVertex> shown = VerticesOf(label);
        ASSERT_EQ(shown.size(), populated.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            UIVertex expected = populated[i];
            // Only alpha changes on a hidden glyph. The other bytes must stay, or it could not be
            // shown again in place.
            if (static_cast<int>(i / 4) >= count)
                expected.color.a = 0;
            EXPECT_TRUE(sameBytes(shown[i], expected)) << count << " shown, vertex " << i;
        }
        // Forces the label to build its mesh anew at the same count, which must give the same
        // bytes as the change in place.
        text->SetVerticesDirty();
        EXPECT_TRUE(std::ranges::equal(VerticesOf(label), shown, sameBytes)) << count << " shown, rebuilt";
    }
}

TEST(Labels, OffsetsOfAWorldLabelDoNotAccumulate) {
    // B is the third entry because parameters here count the space, while it is quad 1 below
    // because quads leave the space out.
    const auto label =
        ShowWidget(R"("WorldText": {"text": "A B"}, "MeshTextVertexController": {"textMeshParam": [null, null, "#B"]},
        "/B": {"TextMeshControllParameter": {}})");
    const auto top = [&] { return label->GetComponent<WorldText>()->Quads()[1].corners[0].y; };
    const float before = top();
    label->GetComponentInChildren<TextMeshControllParameter>()->PositionOffset = {0, 1, 0};
    // Adding the offset anew in each frame would move the glyph by about 5 instead of 1.
    RunFrames(5);
    EXPECT_NEAR(top(), before + 1, 0.001);
}

TEST(Labels, TheShrinkerSqueezesALineIntoItsRectangle) {
    const auto label = ShowWidget(R"("RectTransform": {"sizeDelta": [150, 30]},
        "Text": {"fontSize": 20, "text": "ああああ<color=red>ああ</color>ああああ"}, "UITextWidthShrinker": {})");
    // Ten characters of size 20 would need 200. Squeezed into 150 they stand 15 apart, and the
    // colour tags in the middle do not count.
    const std::vector<UIVertex> glyphs = VerticesOf(label);
    EXPECT_EQ(label->GetComponent<Text>()->GetHorizontalOverflow(), HorizontalOverflow::Overflow);
    for (int glyph = 0; glyph < 10; ++glyph)
        EXPECT_NEAR(glyphs.at(glyph * 4).position.x - glyphs[0].position.x, 15 * glyph, 1) << glyph;
}

TEST(Labels, ASqueezedLineOfLettersKeepsEveryNarrowLetterAndFitsItsRectangle) {
    for (const char* alignment : {"UpperLeft", "MiddleCenter", "LowerRight"}) {
        const std::string members = R"("RectTransform": {"sizeDelta": [120, 30]},
            "Text": {"fontSize": 24, "text": "Limit ill iii WW", "alignment": ")" +
                                    std::string(alignment) + R"("}, "UITextWidthShrinker": {})";
        const auto label = ShowWidget(members);
        const Rect rect = label->GetComponent<RectTransform>()->GetRect();
        const std::vector<UIVertex> vertices = VerticesOf(label);
        ASSERT_EQ(vertices.size() % 4, 0u);
        float left = vertices.at(0).position.x;
        float right = left;
        for (std::size_t glyph = 0; glyph < vertices.size() / 4; ++glyph) {
            const float width = vertices[glyph * 4 + 1].position.x - vertices[glyph * 4].position.x;
            EXPECT_GT(width, 0.5f) << alignment << ": glyph " << glyph << " lost its width";
            // The outermost edges are taken over all glyphs, since the alignment decides on which
            // side a line that is too long would stick out.
            left = std::min(left, vertices[glyph * 4].position.x);
            right = std::max(right, vertices[glyph * 4 + 1].position.x);
        }
        EXPECT_GE(left, rect.x - 1) << alignment;
        EXPECT_LE(right, rect.x + rect.width + 1) << alignment;
    }
}

TEST(Labels, LongTextsEndInAnEllipsis) {
    const std::string longText = "あいうえおかきくけこさしすせそ";
    const auto cut =
        ShowWidget(
            R"("RectTransform": {"sizeDelta": [100, 70]}, "Text": {"fontSize": 20}, "UITextEllipsis": {"targetText": "#."})")
            ->GetComponent<UITextEllipsis>();
    const auto label = cut->GetComponent<Text>();
    // Room for two whole lines but not a third, whatever the font's line height is.
    label->GetRectTransform()->SetSize(1, 2.5f * label->CurrentLayout().Lines().at(0).height);
    cut->SetText(longText);
    // A width of 100 holds five characters of size 20, so the first line is full and the second
    // gives up its end to the dots.
    EXPECT_EQ(cut->GetText(), "あいうえおかきく...");
    cut->SetText("あい");
    EXPECT_EQ(cut->GetText(), "あい");

    const auto capped = ShowWidget(R"("Text": {"fontSize": 20, "text": ")" + longText +
                                   R"("}, "TextLayout": {"maxWidth": 100, "maxHeight": 35, "ellipsisText": "…"})");
    // This call for the horizontal axis cuts the text. One line fits into the height of 35,
    // holding four characters and the ellipsis; the height is then read from axis 1.
    capped->GetComponent<TextLayout>()->CalculateLayoutInput(0);
    EXPECT_EQ(capped->GetComponent<Text>()->GetText(), "あいうえ…");
    EXPECT_LE(capped->GetComponent<TextLayout>()->GetLayoutSizes(1).preferred, 35);
}

} // namespace
} // namespace Velk
