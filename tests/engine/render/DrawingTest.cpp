/*
 * Draws small scenes into an off-screen context and compares the captured pixels with colours
 * worked out by hand, or one capture with another. The fixture supplies a screen and an
 * orthographic camera, and its helpers add meshes, screen rectangles and post-processing volumes;
 * a capture then draws the scene as it stands, so the tests alternate between changing objects and
 * capturing. Render quality, environment, shader globals and the device's skipping switch are
 * reached through static calls, so a value set there lasts beyond the step that set it. Several
 * tests walk a table of named changes in which each step starts from what the one before left, so
 * the order of the rows matters. Bitmap rows count from the bottom.
 */
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/post/StandardEffects.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/shaders/ShaderLibrary.h"
#include "engine/scene/Transform.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include <epoxy/gl.h>

namespace Engine {
namespace {

using Testing::IsColor;

/// The screen is 64 pixels square and shows the world from -4 to 4: eight pixels to the unit, the origin at 32.
class Drawing : public ::testing::Test {
protected:
    // The members are built before this body runs, in the order they are declared, so the screen
    // already exists when the camera and the render quality are touched here. The camera stands at
    // z -10 and looks towards positive z, so a smaller z is nearer to the viewer.
    Drawing() {
        camera->orthographic = true;
        camera->orthographicSize = 4;
        camera->GetTransform()->SetPosition({0, 0, -10});
        RenderQuality::Current().shadowMapSize = 512;
    }

    // Gives each renderer a material of its own, so a test can change one object without touching
    // another. With the default size a quad is 2 units wide, which is 16 pixels: at the origin it
    // covers pixels 24 to 40 on both axes.
    static Handle<MeshRenderer> Add(const Ptr<Mesh>& mesh, std::string_view shader, Color color, Vector3 position = {},
                                    float size = 2) {
        const Handle<MeshRenderer> renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(Material::Create(shader));
        renderer->SharedMaterial()->SetMainColor(color);
        renderer->GetTransform()->SetPosition(position);
        renderer->GetTransform()->SetLocalScale(Vector3::One() * size);
        return renderer;
    }

    // Builds two triangles, upper right then lower left, each clockwise with y upwards. The
    // unit-square corners serve both as texture coordinates and, through the rectangle, as pixel
    // positions. Slot 0 samples the batch's own texture and slot 1 the first of its extra
    // textures.
    static std::array<BatchVertex, 6> Rectangle(Rect rect, Color color, float textureSlot = 0) {
        std::array<BatchVertex, 6> vertices;
        std::ranges::transform(std::array<Vector2, 6>{{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}},
                               vertices.begin(), [&](Vector2 uv) {
                                   return BatchVertex{
                                       Vector3(rect.NormalizedToPoint(uv)), Color32(color), uv, {}, textureSlot};
                               });
        return vertices;
    }

    // Puts the post-processing layer on the camera at the first call and reuses it afterwards, so
    // a test without volumes draws without a layer. The profile returned is the one the volume
    // holds, so settings added to it later take effect in the next frame.
    Ptr<PostProcessProfile> AddVolume(float weight = 1, float priority = 0) {
        camera->GetSceneObject()->GetOrAddComponent<PostProcessLayer>();
        const Handle<PostProcessVolume> volume = SceneObject::Create()->AddComponent<PostProcessVolume>();
        volume->weight = weight;
        volume->priority = priority;
        return volume->profile = Make<PostProcessProfile>();
    }

    // Draws a whole new frame at each call, so two calls around a change show the picture before
    // and after it.
    Color32 Centre() { return screen.Capture().At(32, 32); }

    // Must stay declared before the camera: members are built in this order and destroyed in
    // reverse.
    Testing::OffScreen screen{64, 64};
    Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
};

// Compares no picture: warming a material up is what makes its programs compile, so no scene is
// needed.
TEST_F(Drawing, EveryBuiltInShaderCompilesWithAndWithoutItsKeywords) {
    for (const auto sources : {ShaderLibrary::SurfaceShaders(), ShaderLibrary::ScreenShaders()}) {
        for (const ShaderLibrary::Source& source : sources) {
            const Ptr<Material> material = Material::Create(source.name);
            Graphics::WarmUp(*material);
            // Turns on all of a shader's keywords together. The second warm-up therefore covers
            // the variant with every keyword set, not each combination of them.
            for (const PropertyId keyword : material->GetShader()->keywords)
                material->EnableKeyword(keyword);
            Graphics::WarmUp(*material);
        }
    }
    // Announced before the warm-up that raises it. The name is the one handed to Shader::Parse
    // below, which ties the error to this source.
    Testing::ExpectError("Broken.shader");
    Graphics::WarmUp(*Make<Material>(Shader::Parse("@pass ShadowCaster\n@fragment\nnonsense", "Broken.shader")));
}

// The quad at (2, 1) covers x 40 to 56 and y 32 to 48, so each of its four texels fills 8 by 8
// pixels. Texel (0, 0) is the odd one out: finding it at (44, 36), the lower left, proves both
// axes at once.
TEST_F(Drawing, XIsRightYIsUpAndClockwiseFacesTheViewer) {
    const Ptr<Texture> texture = Make<Texture>(2, 2);
    // Without point sampling the colours would mix between texels and the exact comparisons would
    // fail.
    texture->SetFilter(TextureFilter::Point);
    texture->Fill(Color::Blue());
    texture->SetPixel(0, 0, Color::Red());
    const Handle<MeshRenderer> quad = Add(Mesh::Quad(), "Unlit", Color::White(), {2, 1, 0});
    quad->SharedMaterial()->SetMainTexture(texture);
    EXPECT_TRUE(IsColor(screen.Capture().At(44, 36), Color::Red()));
    EXPECT_TRUE(IsColor(screen.Capture().At(44, 44), Color::Blue()));

    // A negative scale reverses the winding of the triangles as well as the picture. The quad must
    // still be drawn, now with texel (0, 0) at the lower right, pixel (52, 36).
    quad->GetTransform()->SetLocalScale({-2, 2, 2});
    texture->SetPixel(0, 0, Color::Green());
    EXPECT_TRUE(IsColor(screen.Capture().At(52, 36), Color::Green())) << "mirrored, and changed since the upload";
    // Half a turn about y shows the viewer the quad's back, which is culled, so the empty black
    // screen remains.
    quad->GetTransform()->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(IsColor(screen.Capture().At(44, 36), Color::Black()));
}

TEST_F(Drawing, ABlockBeatsTheMaterialWhichBeatsTheGlobal) {
    const Handle<MeshRenderer> quad = Add(Mesh::Quad(), "Unlit", {});
    // Replaces the Unlit material that Add made by one that has no value for _Tint, so that the
    // lookup falls through to the globals until the material and then the block supply one.
    quad->SetSharedMaterial(Make<Material>(Shader::Parse(R"(@pass A
@vertex
void main() { gl_Position = ClipPosition(WorldPosition(ObjectToWorld())); }
@fragment
uniform vec4 _Tint;
void main() { outColor = _Tint; })",
                                                         "Tint")));
    Shader::Globals().SetColor("_Tint", Color::Red());
    EXPECT_TRUE(IsColor(Centre(), Color::Red()));
    quad->SharedMaterial()->SetColor("_Tint", Color::Green());
    EXPECT_TRUE(IsColor(Centre(), Color::Green()));
    PropertyBlock block;
    block.SetColor("_Tint", Color::Blue());
    quad->SetPropertyBlock(block, 0);
    EXPECT_TRUE(IsColor(Centre(), Color::Blue()));
    // The shader has the single pass A, so disabling it leaves nothing of the quad to draw.
    quad->SharedMaterial()->SetPassEnabled("A", false);
    EXPECT_TRUE(IsColor(Centre(), Color::Black()));
}

TEST_F(Drawing, EachDrawShowsItsSourcesAsTheyAreNowThoughTheyShareAProgramAndItsUploads) {
    // The sum of three terms shows which sources reached the program: a tint and an array element
    // add up to a mixed colour. Elements 1 and 4 are read so that both a two-element array and one
    // that fills all five places can be told from a missing one.
    const Ptr<Shader> tint = Shader::Parse(R"(@keywords BLUE
@pass A
@vertex
void main() { gl_Position = ClipPosition(WorldPosition(ObjectToWorld())); }
@fragment
uniform vec4 _Tint;
uniform vec4 _Tints[5];
void main()
{
#ifdef BLUE
    outColor = vec4(0.0, 0.0, 1.0, 1.0);
#else
    outColor = _Tint + _Tints[1] + _Tints[4];
#endif
})",
                                           "Tint");
    const Handle<MeshRenderer> left = Add(Mesh::Quad(), "Unlit", {}, {-2, 0, 0});
    const Handle<MeshRenderer> right = Add(Mesh::Quad(), "Unlit", {}, {2, 0, 0});
    // Two materials over one shader, so that both quads draw with the same program and what one
    // draw uploaded is still there when the other begins.
    left->SetSharedMaterial(Make<Material>(tint));
    right->SetSharedMaterial(Make<Material>(tint));
    Material& leftMaterial = *left->SharedMaterial();
    Material& rightMaterial = *right->SharedMaterial();
    // Makes a fresh block for each use, holding nothing but the tint. The array therefore still
    // comes from the material: a green block over the left material's red array element gives
    // yellow.
    const auto block = [](Color tintColor) {
        PropertyBlock values;
        values.SetColor("_Tint", tintColor);
        return values;
    };
    const Color cyan(0, 1, 1);
    const Color yellow(1, 1, 0);

    // Each change, then what each quad shows: its block, else its material, else the globals, else zero.
    const std::vector<std::tuple<std::string_view, std::function<void()>, Color, Color>> steps{
        {"nothing has a tint", [] {}, Color::Black(), Color::Black()},
        {"a global tint", [] { Shader::Globals().SetColor("_Tint", Color::Red()); }, Color::Red(), Color::Red()},
        {"one material's own tint", [&] { rightMaterial.SetColor("_Tint", Color::Green()); }, Color::Red(),
         Color::Green()},
        {"the global tint changed", [] { Shader::Globals().SetColor("_Tint", Color::Blue()); }, Color::Blue(),
         Color::Green()},
        {"an array in one material",
         [&] { leftMaterial.SetVectorArray("_Tints", std::array{Vector4(), Vector4(0, 1, 0, 0)}); }, cyan,
         Color::Green()},
        {"that array changed",
         [&] { leftMaterial.SetVectorArray("_Tints", std::array{Vector4(), Vector4(1, 0, 0, 0)}); }, Color(1, 0, 1),
         Color::Green()},
        {"a block", [&] { right->SetPropertyBlock(block(Color::Red())); }, Color(1, 0, 1), Color::Red()},
        {"another block in its place", [&] { right->SetPropertyBlock(block(yellow)); }, Color(1, 0, 1), yellow},
        {"the block emptied", [&] { right->SetPropertyBlock({}); }, Color(1, 0, 1), Color::Green()},
        {"a material's keyword", [&] { leftMaterial.EnableKeyword("BLUE"); }, Color::Blue(), Color::Green()},
        {"a global keyword", [] { Shader::GlobalKeywords().Set("BLUE", true); }, Color::Blue(), Color::Blue()},
        {"both keywords off",
         [&] {
             // Either keyword alone selects the blue variant, so both must go off before the tints
             // show again. The left quad then has the global blue plus red from its own array,
             // which is magenta.
             Shader::GlobalKeywords().Set("BLUE", false);
             leftMaterial.DisableKeyword("BLUE");
         },
         Color(1, 0, 1), Color::Green()},
        {"the global tint gone", [] { Shader::Globals().Clear(); }, Color::Red(), Color::Green()},
        {"a material's values cleared", [&] { rightMaterial.Clear(); }, Color::Red(), Color::Black()},
        {"a material's copy in its place", [&] { left->SetSharedMaterial(leftMaterial.Clone()); }, Color::Red(),
         Color::Black()},
        {"both materials' own tints, of one value",
         [&] {
             // Reached through the renderer because the step before gave it a clone. The reference
             // leftMaterial still names the material that was replaced and does not keep it alive,
             // so the steps from here on must not use it. The clone brought the red array element
             // along, hence blue plus red.
             left->SharedMaterial()->SetColor("_Tint", Color::Blue());
             rightMaterial.SetColor("_Tint", Color::Blue());
         },
         Color(1, 0, 1), Color::Blue()},
        {"one of them changed", [&] { rightMaterial.SetColor("_Tint", Color::Green()); }, Color(1, 0, 1),
         Color::Green()},
        {"a block over one material's tint", [&] { left->SetPropertyBlock(block(Color::Green())); }, yellow,
         Color::Green()},
        {"a block of another value over the other's", [&] { right->SetPropertyBlock(block(Color::Red())); }, yellow,
         Color::Red()},
        {"one block changed", [&] { left->SetPropertyBlock(block(Color::Black())); }, Color::Red(), Color::Red()},
        {"the other material's array",
         [&] { rightMaterial.SetVectorArray("_Tints", std::array{Vector4(), Vector4(0, 0, 1, 0)}); }, Color::Red(),
         Color(1, 0, 1)},
        {"a longer array in the other material, past what a program keeps of a value",
         [&] {
             // Five elements where the step before set two. Element 1 turns from blue to green and
             // element 4 stays zero, so under the red block the sum goes from magenta to yellow.
             rightMaterial.SetVectorArray("_Tints",
                                          std::array{Vector4(), Vector4(0, 1, 0, 0), Vector4(), Vector4(), Vector4()});
         },
         Color::Red(), yellow},
    };
    for (const auto& [change, make, leftColor, rightColor] : steps) {
        make();
        // Nothing changes between the two frames. The second catches a value that is right when it
        // is uploaded but wrong when the upload is left out.
        for (int frame = 0; frame < 2; ++frame) {
            const Bitmap picture = screen.Capture();
            // Pixels 16 and 48 are the centres of the quads at x -2 and 2, since 32 - 2 * 8 is 16
            // and 32 + 2 * 8 is 48.
            EXPECT_TRUE(IsColor(picture.At(16, 32), leftColor)) << change << ", frame " << frame;
            EXPECT_TRUE(IsColor(picture.At(48, 32), rightColor)) << change << ", frame " << frame;
        }
    }
}

// A frame of many kinds of draw, changed step by step, looks the same to the bit when the device gives the context
// everything anew for each draw as when it leaves out what the context and the programs hold: state, a program, a
// vertex array, textures and samplers on their units, and the transform and texel size that a program does not read.
// Each change is made after a frame that was given everything, and the frame after it is drawn both ways.
TEST_F(Drawing, EachPictureIsTheSameWhenADrawLeavesOutWhatTheContextHolds) {
    GraphicsDevice& device = *GraphicsDevice::Current();
    camera->clear = CameraClear::Sky;
    RenderQuality::Current().shadows = true;
    SceneObject::Create()->AddComponent<Light>()->GetTransform()->SetRotation(Quaternion::Euler(50, 30, 0));
    const auto checker = [](Color one, Color other) {
        const Ptr<Texture> texture = Make<Texture>(2, 2);
        texture->SetPixels(0, 0, 2, 2, std::array{one, other, other, one});
        texture->SetFilter(TextureFilter::Point);
        return texture;
    };

    // A skinned figure with its outline, one mirrored, lit, unlit and see-through things, one culled in front and one
    // turned inside out.
    MeshData figure = Mesh::Cube()->Data();
    figure.bindPoses = {Matrix4::Translate({0, -1, 0}), Matrix4::Translate({0, 1, 0})};
    // Each vertex follows one bone with full weight, the upper ones bone 0 and the rest bone 1.
    // Moving bones[0] in a later step thus moves the upper part alone.
    for (const Vector3& position : figure.positions)
        figure.boneWeights.push_back(position.y > 0 ? BoneWeights{{0}, {1}} : BoneWeights{{1}, {1}});
    const auto addFigure = [&](Vector3 at, Vector3 scale) {
        const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
        // A mesh and a material for each figure, so that neither shares a vertex array or values
        // with the other.
        skin->mesh = Make<Mesh>(figure);
        skin->SetSharedMaterial(Material::Create("Toon"));
        skin->SharedMaterial()->SetFloat("_OutlineWidth", 0.01f);
        skin->SharedMaterial()->SetColor("_OutlineColor", Color::Blue());
        skin->GetTransform()->SetPosition(at);
        skin->GetTransform()->SetLocalScale(scale);
        for (const float y : {0.5f, -0.5f}) {
            // The bones are objects without a parent, so their places are given in world space and
            // do not follow when the figure's own transform moves. The upper one comes first, to
            // match the order of the bind poses.
            skin->bones.push_back(SceneObject::Create()->GetTransform());
            skin->bones.back()->SetPosition(at + Vector3(0, y, 0));
        }
        return skin;
    };
    const Handle<SkinnedMeshRenderer> figureAhead = addFigure({-2, 1.5f, 0}, Vector3::One());
    const Handle<SkinnedMeshRenderer> mirrored = addFigure({2, 1.5f, 0}, {-1, 1, 1});
    const Handle<MeshRenderer> lit = Add(Mesh::Cube(), "Lit", Color::White(), {-2, -2, 0}, 1.5f);
    const Handle<MeshRenderer> unlit = Add(Mesh::Quad(), "Unlit", Color::White(), {2, -2, 0});
    unlit->SharedMaterial()->SetMainTexture(checker(Color::Red(), Color::Green()));
    // Nearer to the camera than the rest and 24 pixels wide, so it blends over the inner parts of
    // what lies behind it.
    const Handle<MeshRenderer> glass = Add(Mesh::Quad(), "Particle", Color::Green().WithAlpha(0.5f), {0, 0, -1}, 3);
    const Handle<MeshRenderer> inside = Add(Mesh::Cube(), "Unlit", Color::Red(), {0, -2.5f, 0}, 1);
    // With the front faces culled, the cube shows the insides of its far walls. This gives the
    // frame a cull mode that the other materials do not share.
    inside->SharedMaterial()->cull = CullMode::Front;
    const Handle<MeshRenderer> inverted = Add(Mesh::Cube(), "Lit", Color::White(), {0, 2.5f, 0}, 1);
    inverted->GetTransform()->SetLocalScale({-1, 1, 1});
    for (const Handle<MeshRenderer>& turned : {lit, inverted})
        turned->GetTransform()->SetRotation(Quaternion::Euler(20, 30, 0));

    // Masked and clipped screen batches, and an effect over the whole picture.
    using enum BatchStencil::Mode;
    const auto band = Rectangle({0, 0, 64, 16}, Color::White());
    const auto column = Rectangle({4, 0, 24, 64}, Color::White());
    const auto tint = Rectangle({0, 0, 64, 64}, Color::Red().WithAlpha(0.5f));
    const Ptr<Texture> face = checker(Color::Blue(), Color::White());
    // The stencil number is the mask depth at that moment: the band raises it from 0 to 1, the
    // column from 1 to 2, and the tint passes where it is 2. The pops undo this in reverse order.
    // The band covers y 0 to 16, the column x 4 to 28 and the clip x 8 to 48, so the tint appears
    // at x 8 to 28, y 0 to 16. The handler reads the rectangles by reference in every frame, so
    // they must outlive the captures.
    Graphics::OnDrawScreen().Add([&](DrawList& list) {
        list.Add(Batch{.vertices = band, .stencil = {Push, 0, false}});
        list.Add(Batch{.vertices = column, .stencil = {Push, 1, false}});
        list.Add(Batch{.vertices = tint, .texture = face.Get(), .clipRect = Rect(8, 0, 40, 64), .stencil = {Test, 2}});
        list.Add(Batch{.vertices = column, .stencil = {Pop, 2, false}});
        list.Add(Batch{.vertices = band, .stencil = {Pop, 1, false}});
    });
    const Ptr<Glow> glow = AddVolume()->AddSetting<Glow>();
    glow->intensity = 1;

    const std::vector<std::pair<std::string_view, std::function<void()>>> steps{
        {"as made", [] {}},
        {"the figures posed and moved",
         [&] {
             figureAhead->bones[0]->SetPosition({-1.5f, 2.5f, 0});
             mirrored->GetTransform()->SetPosition({1.5f, 1, 0});
         }},
        {"a new texture on a unit that held another",
         [&] { unlit->SharedMaterial()->SetMainTexture(checker(Color::Blue(), Color::Red())); }},
        {"textures swapped between materials",
         [&] {
             // The figure takes the checker that the unlit quad had, and the quad takes the one
             // the screen batches use. The same textures stay in use but are wanted by other
             // draws.
             figureAhead->SharedMaterial()->SetMainTexture(unlit->SharedMaterial()->MainTexture());
             unlit->SharedMaterial()->SetMainTexture(face);
         }},
        {"a blend and a cull of the material's own",
         [&] {
             lit->SharedMaterial()->blend = BlendMode::Additive;
             inside->SharedMaterial()->cull = CullMode::Off;
         }},
        {"a mesh made anew", [&] { unlit->mesh = Mesh::Cube(); }},
        {"a picture taken into a new target",
         [&] {
             // Draws into another target of another size between two frames of the screen. The
             // target is taken off again, or the captures that follow would not receive this
             // camera's picture.
             camera->targetTexture = Make<RenderTexture>(40, 24);
             camera->Render();
             camera->targetTexture = nullptr;
         }},
        {"the glow off and the sky gone",
         [&] {
             glow->active = false;
             camera->clear = CameraClear::Color;
         }},
        {"no shadows", [] { RenderQuality::Current().shadows = false; }},
    };
    for (const auto& [change, make] : steps) {
        device.skipsWhatIsHeld = false;
        // The picture itself is dropped. The frame is drawn so that the context holds a complete
        // and correct state when the change is made.
        screen.Capture();
        // Switched on before the change, since a change may draw by itself, as the step with the
        // new target does.
        device.skipsWhatIsHeld = true;
        make();
        const Bitmap skipping = screen.Capture();
        device.skipsWhatIsHeld = false;
        // Nothing in the scene changed since the picture before, so any pixel that differs comes
        // from something wrongly left out.
        const Bitmap given = screen.Capture();
        device.skipsWhatIsHeld = true;
        EXPECT_EQ(skipping.pixels, given.pixels) << change;
    }
}

// Off, skipping gives each draw's pass state and stencil anew, though they equal what the device last gave: a frame
// then comes out as before after something outside the device changed the blending, the faces culled or the stencil
// test in the context.
TEST_F(Drawing, AFrameGivingEverythingAnewComesOutAsBeforeAfterTheContextsStateWasChangedOutside) {
    GraphicsDevice& device = *GraphicsDevice::Current();
    camera->clear = CameraClear::Color;
    // One draw a frame, so that each has the pass state of the one before.
    Add(Mesh::Quad(), "Unlit", Color::Green());
    device.skipsWhatIsHeld = false;
    const Bitmap before = screen.Capture();
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"blending that leaves nothing",
         [] {
             // Called on the context directly, so the device's own record does not learn of it.
             // With both factors zero each blended pixel becomes zero, and a frame that kept this
             // state would lose the green quad.
             glEnable(GL_BLEND);
             glBlendFunc(GL_ZERO, GL_ZERO);
         }},
        {"every face culled",
         [] {
             // Discards every triangle whichever way it winds, so a cull state that was not given
             // again leaves the screen empty.
             glEnable(GL_CULL_FACE);
             glCullFace(GL_FRONT_AND_BACK);
         }},
        {"a stencil test that passes nothing",
         [] {
             // GL_NEVER fails every fragment whatever the stencil buffer holds, so it shows even
             // when the quad itself uses no mask.
             glEnable(GL_STENCIL_TEST);
             glStencilFunc(GL_NEVER, 0, 0xFF);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(screen.Capture().pixels, before.pixels) << change;
    }
    device.skipsWhatIsHeld = true;
}

// Between two frames that draw one textured quad, so that the first draw of each has the program, vertex array and
// texture of the last: a target or programs made in between bind their own, and the next frame binds the quad's again.
TEST_F(Drawing, AFrameAfterATargetOrAProgramWasMadeBindsTheQuadsOwnAgain) {
    GraphicsDevice& device = *GraphicsDevice::Current();
    camera->clear = CameraClear::Color;
    // Covers 48 of the 64 pixels, the left half red and the right half green, so that a wrong
    // texture, program or vertex array changes a large part of the picture.
    const Handle<MeshRenderer> quad = Add(Mesh::Quad(), "Unlit", Color::White(), {}, 6);
    const Ptr<Texture> picture = Make<Texture>(2, 1);
    picture->SetPixels(0, 0, 2, 1, std::array{Color::Red(), Color::Green()});
    picture->SetFilter(TextureFilter::Point);
    quad->SharedMaterial()->SetMainTexture(picture);
    const std::vector<std::pair<std::string_view, std::function<void()>>> copies{
        {"a target", [] { Graphics::ReadPixels(*Make<RenderTexture>(8, 8)); }},
        {"programs",
         [&] {
             // Warmed up without being drawn: its programs are made, but no draw follows that
             // would bind the quad's own things again before the capture.
             const Ptr<Material> other = Material::Create("Particle");
             other->EnableKeyword("SOFT_DISC");
             device.WarmUp(*other);
         }},
    };
    for (const auto& [copy, make] : copies) {
        device.skipsWhatIsHeld = false;
        const Bitmap given = screen.Capture();
        // On before the target or programs are made, so that the frame after them relies on what
        // the device believes is bound.
        device.skipsWhatIsHeld = true;
        make();
        EXPECT_EQ(screen.Capture().pixels, given.pixels) << copy;
    }
}

// The red quad is added first although it is nearer, so drawing in the order of creation would end
// in plain blue. Far to near, blue comes first and half of red goes over it, which gives (0.5, 0,
// 0.5).
TEST_F(Drawing, TransparentThingsDrawFarToNearUnlessOrdered) {
    Add(Mesh::Quad(), "Particle", Color::Red().WithAlpha(0.5f), {0, 0, 1});
    const Handle<MeshRenderer> far = Add(Mesh::Quad(), "Particle", Color::Blue(), {0, 0, 2});
    EXPECT_TRUE(IsColor(Centre(), {0.5f, 0, 0.5f}));
    // The order outranks the distance: the far, opaque blue now draws last and covers the red.
    far->sortingOrder = 1;
    EXPECT_TRUE(IsColor(Centre(), Color::Blue()));
    // The opaque cube stands in front of both quads and must hide them, whatever their sorting
    // order.
    Add(Mesh::Cube(), "Unlit", Color::Green(), {0, 0, -1});
    EXPECT_TRUE(IsColor(Centre(), Color::Green()));
}

TEST_F(Drawing, LightsShadowsAndFog) {
    // Without ambient light a surface in full shadow is exactly black, so each colour below comes
    // from the lamps and the fog alone.
    Environment::Current().ambientSky = Environment::Current().ambientGround = Color::Black();
    Add(Mesh::Quad(), "Lit", Color::White(), {}, 8);
    const Handle<Light> sun = SceneObject::Create()->AddComponent<Light>();
    sun->color = Color::Red();
    // Behind the camera, so that only its shadow shows.
    const Handle<MeshRenderer> blocker = Add(Mesh::Cube(), "Lit", Color::White(), {0, 0, -20});
    // The quad of size 8 fills the screen. Pixel (8, 8) is the world point (-3, -3), outside the
    // shadow of the 2 unit cube, while the centre lies in it.
    EXPECT_TRUE(IsColor(screen.Capture().At(8, 8), Color::Red()));
    EXPECT_TRUE(IsColor(Centre(), Color::Black()));

    const Handle<Light> lamp = SceneObject::Create()->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->color = Color::Blue();
    lamp->GetTransform()->SetPosition({0, 0, -5});
    // Without the shadow the sun's full red returns to the centre. The lamp, 5 units in front of
    // the quad, adds a quarter of its blue.
    blocker->castShadows = false;
    EXPECT_TRUE(IsColor(Centre(), {1, 0, 0.25f}));

    Environment::Current().fog = true;
    Environment::Current().fogColor = Color::Green();
    // The quad is 10 units from the camera, half of the way to the end of the fog, so (1, 0, 0.25)
    // and green mix in equal parts.
    Environment::Current().fogEnd = 20;
    EXPECT_TRUE(IsColor(Centre(), {0.5f, 0.5f, 0.125f}));
}

TEST_F(Drawing, ACameraKeepsAlphaInItsTextureAndOthersShareTheScreen) {
    Add(Mesh::Quad(), "Unlit", Color::Red());
    camera->targetTexture = Make<RenderTexture>(16, 16, 0);
    // Disabled so that the explicit Render is what fills the texture. At 16 pixels for 8 units the
    // quad covers pixels 6 to 10, and the corner keeps the alpha of zero that tells clear from
    // black.
    camera->SetEnabled(false);
    camera->Render();
    const Bitmap picture = Graphics::ReadPixels(*camera->targetTexture);
    EXPECT_TRUE(IsColor(picture.At(8, 8), Color::Red()));
    EXPECT_TRUE(IsColor(picture.At(0, 0), Color::Clear()));

    const Handle<Camera> inset = SceneObject::Create()->AddComponent<Camera>();
    // The greater depth draws later. The red quad reaches pixel 40, so blue at 36 shows that the
    // inset covers its half of the screen, and red at 28 that it leaves the other half alone.
    inset->depth = 1;
    inset->viewport = {0.5f, 0, 0.5f, 1};
    inset->backgroundColor = Color::Blue();
    camera->targetTexture = nullptr;
    camera->SetEnabled(true);
    // The halves must meet at the same place when the scene is rendered at half the size and
    // scaled up, so the pixels tested stay the same.
    for (const float scale : {1.0f, 0.5f}) {
        RenderQuality::Current().renderScale = scale;
        const Bitmap frame = screen.Capture();
        EXPECT_TRUE(IsColor(frame.At(28, 32), Color::Red()));
        EXPECT_TRUE(IsColor(frame.At(36, 32), Color::Blue()));
    }
}

// A new context makes a new device and every program anew: a material drawn again there shows its values and its
// place, though neither it, nor the globals, nor the transform changed since the old context's programs were given
// them.
TEST(DrawingInANewContext, AProgramMadeAgainIsGivenWhatTheOldOneHeld) {
    // Does without the fixture, which would hold one screen for the whole test. The camera, quad
    // and material are made before there is any context and outlive each of the three.
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4;
    camera->GetTransform()->SetPosition({0, 0, -10});
    const Handle<MeshRenderer> quad = SceneObject::Create()->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->GetTransform()->SetPosition({2, 0, 0});
    quad->GetTransform()->SetLocalScale(Vector3::One() * 2);
    quad->SetSharedMaterial(Make<Material>(Shader::Parse(R"(@pass A
@vertex
void main() { gl_Position = ClipPosition(WorldPosition(ObjectToWorld())); }
@fragment
uniform vec4 _Tint;
uniform vec4 _Shade;
void main() { outColor = _Tint + _Shade; })",
                                                         "Tint")));
    quad->SharedMaterial()->SetColor("_Tint", Color::Green());
    // One term comes from the globals and one from the material. Yellow needs both: with one left
    // out of a new program the quad would be plain red or plain green.
    Shader::Globals().SetColor("_Shade", Color::Red());
    const Color yellow(1, 1, 0);
    std::optional<Testing::OffScreen> screen;
    for (const char* context : {"the first context", "a new one", "a third"}) {
        // The old context is gone before the next one is made, so the two never exist side by
        // side.
        screen.reset();
        screen.emplace(64, 64);
        const Bitmap picture = screen->Capture();
        EXPECT_TRUE(IsColor(picture.At(48, 32), yellow)) << context;
        EXPECT_TRUE(IsColor(picture.At(16, 32), Color::Black())) << context << ": the quad stays where it is";
    }
    // The globals belong to none of the objects made here, so the value is taken out by hand.
    Shader::Globals().Clear();
}

TEST_F(Drawing, ManyMaterialsEachShowTheirOwnValuesRoundAfterRoundAsTheyComeAndGo) {
    // A grid of sixteen by sixteen quads, four pixels each, every one with a material of its own, given new ones
    // each round but in the first column: more materials than the device keeps bindings for, and more than it
    // remembers at a glance, with some drawn before and after it forgets them.
    constexpr int SIDE = 16;
    constexpr int ROUNDS = 20;
    // Red tells the column, green the row and blue the round, through integer division and
    // remainder. Cell 35 is column 2, row 3, so it has red 2/15 and green 3/15, and in the last
    // round blue 19/19. The first column has no blue, since its materials stay those of round 0.
    const auto colorOf = [](int cell, int round) {
        return Color((cell / SIDE) / float(SIDE - 1), (cell % SIDE) / float(SIDE - 1),
                     cell < SIDE ? 0 : round / float(ROUNDS - 1));
    };
    std::vector<Handle<MeshRenderer>> quads;
    for (int cell = 0; cell < SIDE * SIDE; ++cell)
        quads.push_back(
            Add(Mesh::Quad(), "Unlit", {}, {-3.75f + 0.5f * (cell / SIDE), -3.75f + 0.5f * (cell % SIDE), 0}, 0.5f));
    // Keeps the replaced materials alive to the end of the test: 256 from the first round and 240
    // from each of the other 19, which makes 4816.
    std::vector<Ptr<Material>> kept;
    for (int round = 0; round < ROUNDS; ++round) {
        for (int cell = round == 0 ? 0 : SIDE; cell < SIDE * SIDE; ++cell) {
            const Ptr<Material> material = Material::Create("Unlit");
            material->SetMainColor(colorOf(cell, round));
            quads[cell]->SetSharedMaterial(material);
            kept.push_back(material);
        }
        for (int frame = 0; frame < 2; ++frame) {
            // Each quad is 4 pixels wide and is read inside its own square. Cell 35 sits at
            // (-2.75, -2.25), which is pixel (10, 14), the same as 2 + 4 * 2 and 2 + 4 * 3.
            const Bitmap picture = screen.Capture();
            for (int cell = 0; cell < SIDE * SIDE; ++cell)
                EXPECT_TRUE(IsColor(picture.At(2 + 4 * (cell / SIDE), 2 + 4 * (cell % SIDE)), colorOf(cell, round)))
                    << "cell " << cell << ", round " << round << ", frame " << frame;
        }
    }
}

TEST_F(Drawing, LinesSpritesAndInstances) {
    const Handle<LineRenderer> line = SceneObject::Create()->AddComponent<LineRenderer>();
    line->positions = {{-3, 3, 0}, {3, 3, 0}};
    // At y 3 the line is centred on row 56 and reaches 2 pixels to each side, so row 57 is white
    // and row 59 is black.
    line->startWidth = line->endWidth = 0.5f;
    const Handle<SpriteRenderer> sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
    // The pivot at zero is the sprite's lower left corner. One pixel to the unit makes it cover
    // pixels 32 to 40, so (36, 36) is red and (30, 30) stays empty.
    sprite->sprite = Make<Sprite>(Texture::White(), Rect(0, 0, 1, 1), Vector2());
    sprite->sprite->pixelsPerUnit = 1;
    sprite->color = Color::Red();
    Graphics::DrawMeshInstanced(Mesh::Quad(), Material::Create("Unlit"),
                                std::array{Matrix4::Translate({-2, -2, 0}), Matrix4::Translate({2, -2, 0})});

    const Bitmap frame = Graphics::CaptureFrame();
    // One call each for the line and the sprite, and one for both instances together. The count is
    // read before another frame is drawn.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
    for (const auto& [x, y, color] : {std::tuple(32, 57, Color::White()),
                                      {32, 59, Color::Black()},
                                      {36, 36, Color::Red()},
                                      {30, 30, Color::Black()},
                                      {16, 16, Color::White()},
                                      {48, 16, Color::White()}})
        EXPECT_TRUE(IsColor(frame.At(x, y), color)) << x << ", " << y;
    EXPECT_TRUE(IsColor(screen.Capture().At(16, 16), Color::Black())) << "instances last one frame";
}

TEST_F(Drawing, ScreenBatchesAreMaskedClippedAndMixTextures) {
    using enum BatchStencil::Mode;
    // The mask covers the left half. Its own white does not show: pixel (16, 12) lies inside it
    // and is still expected to be black.
    const auto left = Rectangle({0, 0, 32, 64}, Color::White());
    const auto red = Rectangle({0, 0, 64, 64}, Color::Red());
    const auto glyph = Rectangle({0, 0, 64, 8}, Color::Green(), 1);
    const Ptr<Texture> coverage = Make<Texture>(1, 1, TextureFormat::Alpha8);
    coverage->Fill({0, 0, 0, 0.5f});
    Graphics::OnDrawScreen().Add([&](DrawList& list) {
        // Added first but drawn after the mask has been popped, because of its order, and so it
        // tests for depth 0. The coverage of one half turns its green into (0, 0.5, 0) over black.
        list.Add(Batch{.vertices = glyph, .extraTextures = {coverage.Get()}, .stencil = {Test, 0}}, {.order = 1});
        list.Add(Batch{.vertices = left, .stencil = {Push, 0, false}});
        // The clip reaches past the screen except at its lower edge, y 16, where it fades in over
        // 17 pixels. The centre of row 24 gives (24.5 - 16) / 17, which is 0.5, hence half red;
        // row 50 is past the fade and row 12 below the clip.
        list.Add(
            Batch{.vertices = red, .clipRect = Rect(-99, 16, 200, 99), .clipSoftness = {0, 17}, .stencil = {Test, 1}});
        list.Add(Batch{.vertices = left, .stencil = {Pop, 1, false}});
    });
    const Bitmap frame = screen.Capture();
    for (const auto& [x, y, color] : {std::tuple(16, 50, Color::Red()),
                                      {48, 50, Color::Black()},
                                      {16, 24, Color(0.5f, 0, 0)},
                                      {16, 12, Color::Black()},
                                      {16, 4, Color(0, 0.5f, 0)}})
        EXPECT_TRUE(IsColor(frame.At(x, y), color)) << x << ", " << y;
}

TEST_F(Drawing, TheGuiDrawsUprightFromTheTopLeft) {
    const Ptr<Texture> picture = Make<Texture>(1, 2);
    // The first pixel is the lower one. Upright, the picture fills rows 48 to 64 of the frame,
    // with blue above and red below.
    picture->SetPixels(0, 0, 1, 2, std::array{Color::Red(), Color::Blue()});
    Gui::OnGui().Add([&] {
        Gui::DrawTexture({0, 0, 16, 16}, picture);
        Gui::Label({0, 32, 64, 20}, "FPS: 60");
    });
    const Bitmap frame = screen.Screenshot("gui");
    EXPECT_TRUE(IsColor(frame.At(8, 62), Color::Blue()));
    EXPECT_TRUE(IsColor(frame.At(8, 49), Color::Red()));
    // The label spans 32 to 52 from the top, which is rows 12 to 32 from the bottom, and so lies
    // within these first 32 rows.
    const auto lowerHalf = std::span(frame.pixels).first(64 * 32);
    // Asks for a number of bright pixels rather than a shape, so the check does not hang on the
    // exact form of the letters.
    EXPECT_GT(std::ranges::count_if(lowerHalf, [](Color32 pixel) { return pixel.g > 200; }), 30);
}

/// Replaces the picture by one colour.
class Flood final : public PostEffectSettings {
public:
    // Writes the destination without reading the source, so whatever was drawn before this stage
    // is gone.
    struct Painter : PostEffectRenderer<Flood> {
        void Render(const PostEffectContext& context) override {
            Graphics::Clear(context.destination, Settings().color);
        }
    };
    // Transparent things are drawn after this stage, so they lie over the flood instead of
    // vanishing under it.
    PostEffectStage Stage() const override { return PostEffectStage::BeforeTransparent; }
    std::unique_ptr<PostEffectRendererBase> CreateRenderer() const override { return std::make_unique<Painter>(); }

    Color color = Color::Black();
};
VELK_REGISTER(Flood) {
    // The name registered here is the one that the test below lists in inherited.
    VELK_FIELDS(color);
}

TEST_F(Drawing, VolumesBlendByPriorityAndWeightAndEffectsRunAtTheirStage) {
    // The volume with the higher priority is made first, so priority and not creation decides who
    // blends last. Red at full weight, then a quarter of blue over it, gives (0.75, 0, 0.25).
    const Ptr<Flood> upper = AddVolume(0.25f, 1)->AddSetting<Flood>();
    const Ptr<Flood> lower = AddVolume()->AddSetting<Flood>();
    upper->color = Color::Blue();
    lower->color = Color::Red();
    Add(Mesh::Quad(), "Unlit", Color::White());
    EXPECT_TRUE(IsColor(Centre(), {0.75f, 0, 0.25f}));
    // With its one field inherited, the upper volume contributes nothing and the lower one's red
    // comes through unmixed.
    upper->inherited = {"color"};
    EXPECT_TRUE(IsColor(Centre(), Color::Red()));

    Add(Mesh::Quad(), "Particle", Color::Green().WithAlpha(0.5f), {0, 0, -1});
    // Half of green over the flood's red. Had the effect run after the transparent quad, the
    // centre would still be pure red.
    EXPECT_TRUE(IsColor(Centre(), {0.5f, 0.5f, 0}));
    upper->active = lower->active = false;
    // With both effects off the white quad is back, and half of green over white gives (0.5, 1,
    // 0.5).
    EXPECT_TRUE(IsColor(Centre(), {0.5f, 1, 0.5f}));
}

TEST_F(Drawing, GlowSpreadsAndDepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    Screen::SetResolution(256, 256);
    Add(Mesh::Quad(), "Unlit", Color::White());
    // At 256 pixels a unit is 32, so the quad ends at pixel 160 and 161 lies just beyond it. Any
    // red there has been spread out of the quad.
    const auto justOutside = [&] { return screen.Capture().At(161, 128).r; };
    const Ptr<Glow> glow = AddVolume()->AddSetting<Glow>();
    glow->intensity = 1;
    EXPECT_GT(justOutside(), 10);
    // Off before the lens is tried, since its light would reach the same pixel.
    glow->active = false;

    const Ptr<DepthOfField> lens = AddVolume()->AddSetting<DepthOfField>();
    lens->aperture = 0.1f;
    // At its default distance the lens leaves the quad, 10 units away, sharp even with this
    // aperture. Moving the focus to 1 puts it out of focus and spreads it over its edge.
    EXPECT_EQ(justOutside(), 0);
    lens->focusDistance = 1;
    EXPECT_GT(justOutside(), 10);
}

TEST_F(Drawing, PicturesTakenNowAndThenLeaveTheDeviceAsTheyFoundIt) {
    Add(Mesh::Cube(), "Lit", Color::White());
    SceneObject::Create()->AddComponent<Light>();
    AddVolume()->AddSetting<Glow>()->intensity = 1;
    // Both targets are local and the camera lets go of its own at once, so after the call nothing
    // here holds them. The blits go both ways, so each target is read from and drawn into.
    const auto takePicture = [&] {
        const auto picture = Make<RenderTexture>(40, 24);
        const auto work = Make<RenderTexture>(40, 24);
        camera->targetTexture = picture;
        camera->Render();
        camera->targetTexture = nullptr;
        Graphics::Blit(*picture, *work);
        Graphics::Blit(*work, *picture);
    };
    const auto isAsBefore = [](const DeviceTextures& then) -> ::testing::AssertionResult {
        const DeviceTextures now = Graphics::HeldTextures();
        // The counts must match exactly, while the bytes may also have shrunk.
        if (now.textures == then.textures && now.framebuffers == then.framebuffers && now.bytes <= then.bytes)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << now.textures << " textures, " << now.framebuffers << " framebuffers, " << now.bytes << " bytes, not "
               << then.textures << ", " << then.framebuffers << ", " << then.bytes;
    };
    // A second of frames without borrowing a spare target frees it.
    constexpr int IDLE_FRAMES = 61;
    // Draws one frame before counting, so that what the device makes at the first use and keeps is
    // part of the baseline.
    screen.Capture();
    // An enabled camera would borrow targets in each idle frame and they would never be freed. The
    // pictures still come out because they call Render themselves.
    camera->SetEnabled(false);
    Testing::RunFrames(IDLE_FRAMES);
    const DeviceTextures before = Graphics::HeldTextures();

    takePicture();
    EXPECT_GT(Graphics::HeldTextures().textures, before.textures) << "the pictures and the camera's own targets";
    Testing::RunFrames(IDLE_FRAMES);
    EXPECT_TRUE(isAsBefore(before)) << "the camera's targets go once nobody borrows them";

    // Measured after one full round, so that memory taken once for the first picture does not
    // count as growth.
    const std::size_t held = Testing::AllocatedBytes();
    for (int picture = 0; picture < 20; ++picture) {
        takePicture();
        Testing::RunFrames(IDLE_FRAMES);
    }
    EXPECT_TRUE(isAsBefore(before));
    // The allowance is for all 20 rounds together, about 13 KB each, so a small amount kept by
    // every round adds up and fails.
    constexpr std::size_t SLACK = 256 * 1024;
    EXPECT_LE(Testing::AllocatedBytes(), held + SLACK) << "nor does the driver keep anything of them";
}

} // namespace
} // namespace Engine
