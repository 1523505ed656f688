/*
 * Checks image effects by what they leave behind: pixels drawn off screen for shaders, material
 * vectors for mask borders, mesh vertices for shapes and sibling order for forced objects.
 */
#include "app/widgets/imageeffects/ImageShapes.h"
#include "app/widgets/imageeffects/MaterialEffects.h"
#include "support/engine/OffScreen.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using namespace Testing;

/// The colour at the middle of the screen, where the widget is.
Color32 Draw(const std::string& members) {
    OffScreen screen(200, 200);
    const auto widget = ShowWidget(members);
    const Color32 color = screen.Capture().At(100, 100);
    // Destroys the parent too and lets a frame run, so that the next call does not draw over this
    // widget.
    Destroy(widget->GetTransform()->Parent()->GetSceneObject());
    RunFrames();
    return color;
}

TEST(ImageEffects, ShadersChangeWhatIsDrawn) {
    const std::string red = R"("Image": {"color": "#f00"}, )";
    // Without chroma, pure red becomes a grey of its luma weight, 0.299. Adding green to red in
    // the next check gives yellow.
    EXPECT_TRUE(IsColor(Draw(red + R"("UIImageChromaController": {"chromaValue": 0})"), {0.299f, 0.299f, 0.299f}));
    EXPECT_TRUE(IsColor(Draw(red + R"("UITextureAdditive": {"color": "#0f0"})"), Color::Yellow()));
    for (const std::string useUv : {"true", "false"}) {
        const auto maskedAt = [&](const std::string& x) {
            return Draw(
                red +
                R"("UISpriteAlphaMask": {"mask": "UI/Art/Panel", "maskOuterType": "Zero", "maskRectTransform": "#Mask", "isUseUV": )" +
                useUv + R"(}, "/Mask": {"RectTransform": {"anchoredPosition": [)" + x + ", 0]}}");
        };
        // Shifted by 10 the mask still covers the middle of the screen; shifted by 60 it does not,
        // and the outer type Zero darkens the red there.
        EXPECT_GT(maskedAt("10").r, 200) << useUv;
        EXPECT_LT(maskedAt("60").r, 100) << useUv;
    }
}

TEST(ImageEffects, MaskBordersMeetWhenTheyDoNotFit) {
    Resources::Add("Frame.json", R"({"type": "Sprite", "rect": [0, 0, 40, 40], "border": 10})");
    const auto widget =
        ShowWidget(R"("RectTransform": {"sizeDelta": [100, 50]}, "Image": {}, "UISpriteAlphaMask": {"mask": "Frame"})");
    const Ptr<Material> material = widget->GetComponent<Image>()->GetMaterial();
    EXPECT_EQ(material->GetVector("_MaskRect"), Vector4(0, 0, 1, 1));
    // Borders are fractions of the rectangle: 10 / 100 = 0.1 across and 10 / 50 = 0.2 up, with the
    // far sides at 1 minus that.
    EXPECT_EQ(material->GetVector("_MaskBorderRUV"), Vector4(0.1f, 0.2f, 0.9f, 0.8f));
    // Two borders of 10 need 20 but have 15, so both meet at 0.5 across. The height still fits and
    // keeps its values.
    RectTransform::Of(*widget)->SetSizeDelta({15, 50});
    EXPECT_EQ(material->GetVector("_MaskBorderRUV"), Vector4(0.5f, 0.2f, 0.5f, 0.8f));
}

TEST(ImageEffects, ShapesReplaceTheQuad) {
    const auto widget = ShowWidget(
        R"("RectTransform": {"sizeDelta": [100, 60]}, "TransformIndependentImage": {"zeroPosition": "RightBottom", "localSizeDelta": 20},
        "SimpleImageVerticalGradation": {"endColor": "#00f"})");
    const auto vertices = widget->GetComponent<Graphic>()->GetMesh().Vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // The right bottom corner of a centred 100 by 60 rectangle is (50, -30). A square of 20 around
    // it runs from (40, -40) to (60, -20), and its upper edge has the end colour.
    EXPECT_EQ(vertices[0].position, Vector3(40, -40, 0));
    EXPECT_EQ(vertices[6].position, Vector3(60, -20, 0));
    EXPECT_EQ(vertices[6].color, Color32(0, 0, 255));
}

TEST(ImageEffects, ForcedObjectsStayLast) {
    const auto parent =
        ShowWidget(R"("/A": {"TransformForceBottom": {}}, "/B": {"TransformForceBottom": {}})")->GetTransform();
    // Created last, yet placed first, because both forced objects move behind it.
    EXPECT_EQ(SceneObject::Create("New", parent)->GetTransform()->SiblingIndex(), 0);
}

} // namespace
} // namespace Velk
