#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "support/engine/OffScreen.h"

namespace Velk {
namespace {

using Testing::IsColor;

constexpr const char* MAP_SHADER = "Velk/Map/Surface";

/// A square of the map's surface fills the view of an orthographic camera ten units in front of it, under a sun
/// that shines straight onto it.
struct MapSurfaceShader : testing::Test {
    MapSurfaceShader() {
        camera->orthographic = true;
        camera->orthographicSize = 4;
        camera->GetTransform()->SetPosition({0, 0, -10});
        surface->mesh = Mesh::Quad();
        surface->SetSharedMaterial(Material::Create(MAP_SHADER));
        surface->GetTransform()->SetLocalScale(Vector3::One() * 8);
        Environment::Current().ambientSky = Environment::Current().ambientGround = Color::Black();
    }

    Material& SurfaceMaterial() { return *surface->SharedMaterial(); }
    Color32 Centre() { return screen.Capture().At(32, 32); }

    Testing::OffScreen screen{64, 64};
    Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    Handle<MeshRenderer> surface = SceneObject::Create()->AddComponent<MeshRenderer>();
    Handle<Light> sun = SceneObject::Create()->AddComponent<Light>();
};

TEST_F(MapSurfaceShader, CompilesWithEachOfItsKeywords) {
    Graphics::WarmUp(SurfaceMaterial());
    for (const PropertyId keyword : SurfaceMaterial().GetShader()->keywords) {
        SurfaceMaterial().EnableKeyword(keyword);
        Graphics::WarmUp(SurfaceMaterial());
    }
    EXPECT_EQ(SurfaceMaterial().GetShader()->keywords.size(), 3u);
}

TEST_F(MapSurfaceShader, ABrightSurfaceInFullSunStaysShortOfWhite) {
    // Plaster in the sun under a grey sky: the general lit shader clips it to white.
    Environment::Current().ambientSky = Environment::Current().ambientGround = Color::Gray();
    SurfaceMaterial().SetMainColor(Color(0.9f, 0.9f, 0.9f));
    const Color32 lit = Centre();
    EXPECT_LT(lit.r, 250);
    EXPECT_GT(lit.r, 215);

    // Darker surfaces keep their shading: the shoulder only bends what would clip.
    SurfaceMaterial().SetMainColor(Color(0.25f, 0.25f, 0.25f));
    sun->SetEnabled(false);
    EXPECT_TRUE(IsColor(Centre(), Color(0.1f, 0.1f, 0.1f)));
}

TEST_F(MapSurfaceShader, HeightFogIsABandThinningUpAndDownFromItsHeight) {
    sun->SetEnabled(false);
    Shader::Globals().SetColor("_HeightFogColorToTop", Color::Green());
    Shader::Globals().SetColor("_HeightFogColorToBottom", Color::Blue());
    // Each layer as the map setting gives it for a height h and a length of 2, at a depth length of 1, so that
    // the surface ten units away is as deep in the fog as it gets.
    const auto band = [](float height) {
        Shader::Globals().SetVector("_HeightFogParamToTop", {height + 2, 1, -0.5f, 0});
        Shader::Globals().SetVector("_HeightFogParamToBottom", {height - 2, 1, 0.5f, 0});
    };
    const struct {
        float height;
        Color seen;
    } CASES[] = {
        // The middle pixel shows the surface at a height of 1/16.
        {0.5f, {0, 0, 0.78125f}},  // below the band's height: the lower layer, 1 - (0.5 - 1/16) / 2 of it
        {-0.5f, {0, 0.71875f, 0}}, // above it: the upper layer, 1 - (0.5 + 1/16) / 2

        {10, Color::Black()},  // far below the band
        {-10, Color::Black()}, // far above it
    };
    for (const auto& test : CASES) {
        band(test.height);
        EXPECT_TRUE(IsColor(Centre(), test.seen)) << test.height;
    }
    band(0.5f);
    Shader::Globals().SetColor("_HeightFogColorToBottom", Color::Blue().WithAlpha(0));
    EXPECT_TRUE(IsColor(Centre(), Color::Black())) << "a layer without alpha is clear";
}

TEST_F(MapSurfaceShader, SeeThroughSurfacesDitherAwayByTheirTransparencyAndNearTheCamera) {
    SurfaceMaterial().EnableKeyword("TRANSPARENT");
    const auto shareDrawn = [&] {
        const Bitmap frame = screen.Capture();
        const auto drawn = std::ranges::count_if(frame.pixels, [](Color32 pixel) { return pixel.r > 0; });
        return static_cast<float>(drawn) / static_cast<float>(frame.pixels.size());
    };
    const struct {
        float transparency;
        Vector4 obstacle;
        float minimum, maximum;
    } CASES[] = {
        {1, {}, 0.99f, 1},
        {0, {}, 0, 0},
        {0.35f, {}, 0.29f, 0.41f},
        // Ten units away, inside the obstacle fade's start: nothing shows.
        {1, {12, 1 / 3.0f, 0, 0}, 0, 0},
        {1, {5, 1 / 10.0f, 0, 0}, 0.44f, 0.56f},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.transparency);
        SurfaceMaterial().SetFloat("_Transparency", test.transparency);
        Shader::Globals().SetVector("_TransparentObstacle", test.obstacle);
        const float drawn = shareDrawn();
        EXPECT_GE(drawn, test.minimum);
        EXPECT_LE(drawn, test.maximum);
    }
}

TEST_F(MapSurfaceShader, AProjectedTextureShadesOnlyTheSun) {
    const Color32 sunlit = Centre();
    Shader::Globals().SetTexture("_ProjectionTex", Texture::Black());
    Shader::Globals().SetMatrix("_ProjectionDir", Matrix4::Identity());
    EXPECT_TRUE(IsColor(Centre(), sunlit)) << "without the keyword the texture is not read";
    Shader::GlobalKeywords().Set("PROJECTION_TEX", true);
    EXPECT_TRUE(IsColor(Centre(), Color::Black()));
}

} // namespace
} // namespace Velk
