/*
 * Loads small glTF models and a material file from text held in memory and checks the scene
 * objects, meshes, clips and materials that come out. Most model tests change one piece of a sound
 * model's text, hand it to LoadModel, which registers it together with its buffer, and then look
 * at the loaded tree or at the error's message. The expected positions have x negated against the
 * glTF numbers, because loading mirrors that axis. The first test goes furthest: it draws the
 * model and plays its clip.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentFile.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

namespace Engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using Testing::IsColor;
using ::testing::ThrowsMessage;

// A triangle that faces +z, then two key times, then two translations.
constexpr std::array<float, 17> NUMBERS{0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0, -3, 0};

// The one buffer view spans 17 floats of 4 bytes, 68 in all: positions from byte 0, key times from
// byte 36 (9 floats on) and translations from byte 44 (11 floats on). The primitive names a skin's
// mesh but gives no joints or weights, and the drawing test still expects it to follow the skin's
// only joint.
constexpr std::string_view MODEL = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "Rig", "children": [1]}, {"name": "Bone"}, {"name": "Skin", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"name": "Paint", "extensions": {"KHR_materials_unlit": {}},
                   "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]}}],
    "animations": [{"name": "Sink", "samplers": [{"input": 1, "output": 2}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
                  {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "type": "VEC3", "count": 2}],
    "bufferViews": [{"buffer": 0, "byteLength": 68}],
    "buffers": [{"uri": "Numbers.bin", "byteLength": 68}]
})";

// Each call reuses the same two paths, so the tests rely on a load reading the text added last and
// not a model loaded before it.
Ptr<SceneObject> LoadModel(std::string_view text) {
    Resources::Add("Models/Numbers.bin", {reinterpret_cast<const char*>(NUMBERS.data()), sizeof NUMBERS});
    Resources::Add("Models/Sample.gltf", text);
    return Resources::Load<SceneObject>("Models/Sample");
}

// Replaces only the first match, so `from` must be long enough to pick the right place:
// `"byteLength": 68` alone stands in both the view and the buffer. A `from` that is not found
// makes replace throw std::out_of_range, so a mistyped change cannot pass as an unchanged model.
std::string Changed(std::string_view from, std::string_view to) {
    std::string text(MODEL);
    return text.replace(text.find(from), from.size(), to);
}

TEST(Model, LooksFromItsFrontAsItDoesInGltfAndMovesWithItsBones) {
    Testing::OffScreen screen(64, 64);
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4;
    // From z = 10, looking back along -z, the camera sees the side that faces +z, and its right is
    // the world's -x. The mirrored triangle, which reaches to x = -2, therefore appears to the
    // right of the centre as it does in glTF.
    camera->GetTransform()->SetPositionAndRotation({0, 0, 10}, Quaternion::Euler(0, 180, 0));
    const Handle<SceneObject> model = Instantiate(LoadModel(MODEL));
    // Eight units over 64 pixels make 8 pixels a unit, so this pixel lies about half a unit right
    // of and above the centre, inside the triangle. The linear factor 0.214 is 0.5 in sRGB.
    EXPECT_TRUE(IsColor(screen.Capture().At(36, 36), {0.5f, 0, 0}));

    model->GetComponent<Animator>()->PlayClip(Resources::Load<AnimationClip>("Models/Sample#Sink"));
    // The last key is at 1 second, so the bone should now rest at y = -3. A clip that looped would
    // be at -1.5 and leave the lower pixel, about 2.5 units below the centre, black.
    Testing::RunSeconds(1.5);
    EXPECT_TRUE(IsColor(screen.Capture().At(36, 36), Color::Black()));
    EXPECT_TRUE(IsColor(screen.Capture().At(36, 12), {0.5f, 0, 0}));
}

TEST(Model, TurnsAndMatricesAreMirroredLikePoints) {
    // Both say: a quarter turn that takes glTF's +z to its +x, at x = 1.
    for (const char* pose : {R"("name": "Bone", "translation": [1, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678])",
                             R"("name": "Bone", "matrix": [0,0,-1,0, 0,1,0,0, 1,0,0,0, 1,0,0,1])"}) {
        // In glTF the point (0, 0, 1) turns to (1, 0, 0) and moves on to (2, 0, 0), which is
        // mirrored to (-2, 0, 0). If only the translation were mirrored, the two would cancel out
        // at x = 0. The matrix is written column by column, so its last four numbers are the
        // translation.
        const Ptr<SceneObject> model = LoadModel(Changed(R"("name": "Bone")", pose));
        const Vector3 ahead = model->Find("Rig/Bone")->GetTransform()->TransformPoint({0, 0, 1});
        EXPECT_LT(Vector3::Distance(ahead, {-2, 0, 0}), 1e-4f) << pose;
    }
}

TEST(Model, DamageGivesAnErrorThatNamesTheFile) {
    // The first two are cut short: JSON that stops midway, and a binary file's 12-byte header
    // after 8 bytes, whose length is passed because the string holds zeros. Then come ranges past
    // their end, such as 30 points needing 360 of 68 bytes, accessors of the wrong type for
    // positions and joints, a node that is its own child, indexes of a joint and a material that
    // do not exist, three output values for two keys, and a buffer that cannot be found under its
    // name.
    for (const std::string& text : {
             std::string(MODEL.substr(0, 300)),
             std::string("glTF\2\0\0\0", 8),
             Changed(R"("count": 3)", R"("count": 30)"),
             Changed(R"("byteOffset": 36)", R"("byteOffset": 3600)"),
             Changed(R"("buffer": 0, "byteLength": 68)", R"("buffer": 0, "byteLength": 680)"),
             Changed(R"("POSITION": 0)", R"("POSITION": 1)"),
             Changed(R"("POSITION": 0)", R"("POSITION": 0, "JOINTS_0": 0, "WEIGHTS_0": 0)"),
             Changed(R"("children": [1])", R"("children": [0])"),
             Changed(R"("joints": [1])", R"("joints": [9])"),
             Changed(R"("material": 0)", R"("material": 7)"),
             Changed(R"("output": 2)", R"("output": 0)"),
             Changed("Numbers.bin", "/etc/passwd"),
         })
        EXPECT_THAT([&] { LoadModel(text); }, ThrowsMessage<ContentException>(HasSubstr("Sample.gltf"))) << text;
}

// A triangle given only by sparse values over an accessor without a buffer view, which glTF defines as zeros. The
// buffer holds the three indices 0, 1, 2, then the points (0, 0, 0), (2, 0, 0) and (0, 2, 0).
constexpr std::string_view SPARSE_MODEL = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Shape", "mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"componentType": 5126, "type": "VEC3", "count": 3,
                   "sparse": {"count": 3, "indices": {"bufferView": 0, "componentType": 5125},
                              "values": {"bufferView": 1}}}],
    "bufferViews": [{"buffer": 0, "byteLength": 12}, {"buffer": 0, "byteOffset": 12, "byteLength": 36}],
    "buffers": [{"byteLength": 48,
                 "uri": "data:application/octet-stream;base64,AAAAAAEAAAACAAAAAAAAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAEAAAAAA"}]
})";

// Works as Changed does, on the model given. A `from` that runs over a line break must repeat the
// model's indentation exactly, or nothing matches and replace throws.
std::string ChangedIn(std::string_view model, std::string_view from, std::string_view to) {
    std::string text(model);
    return text.replace(text.find(from), from.size(), to);
}

TEST(Model, ReadsAccessorsWithoutABufferViewAsZerosUnderTheirSparseValues) {
    const Ptr<SceneObject> model = LoadModel(SPARSE_MODEL);
    const MeshData& triangle = model->Find("Shape")->GetComponent<MeshRenderer>()->mesh->Data();
    // Stops the test here on a wrong size, since the next lines index into the positions.
    ASSERT_EQ(triangle.positions.size(), 3u);
    EXPECT_EQ(triangle.positions[1], Vector3(-2, 0, 0));
    EXPECT_EQ(triangle.positions[2], Vector3(0, 2, 0));

    // Without sparse values, zeros.
    const std::string zeros = ChangedIn(SPARSE_MODEL, R"("count": 3,
                   "sparse")",
                                        R"("count": 3, "unused")");
    const MeshData& flat = LoadModel(zeros)->Find("Shape")->GetComponent<MeshRenderer>()->mesh->Data();
    EXPECT_EQ(flat.positions, std::vector<Vector3>(3, Vector3()));

    // A file without scenes is a library of parts, and shows nothing.
    const std::string noScenes = ChangedIn(SPARSE_MODEL, R"("scenes": [{"nodes": [0]}],)", "");
    // The node is still in the file, but no scene lists it, so the root stays without children.
    EXPECT_EQ(LoadModel(noScenes)->GetTransform()->ChildCount(), 0);
}

TEST(Model, AnErrorNamesTheFileAndThePlaceOrTheFeatureThatIsMissing) {
    // Each text is paired with the part of the message that tells where the fault is. Four sparse
    // indices of 4 bytes need 16 bytes where the view has 12. The volume extension fails because
    // the file requires it; the texture extension is only listed as used, but the texture has no
    // other source to fall back on.
    const std::pair<std::string, std::string> cases[] = {
        {ChangedIn(SPARSE_MODEL, R"("POSITION": 0)", R"("POSITION": 9)"),
         "meshes[0].primitives[0].attributes.POSITION is 9, which is not there"},
        {ChangedIn(SPARSE_MODEL, R"("values": {"bufferView": 1})", R"("values": {"bufferView": 5})"),
         "accessors[0].sparse.values.bufferView is 5, which is not there"},
        {ChangedIn(SPARSE_MODEL, R"("count": 3, "indices")", R"("count": 4, "indices")"),
         "accessors[0].sparse.indices runs past its buffer view"},
        {ChangedIn(SPARSE_MODEL, R"({"buffer": 0, "byteLength": 12})", R"({"buffer": 3, "byteLength": 12})"),
         "bufferViews[0].buffer is 3, which is not there"},
        {ChangedIn(SPARSE_MODEL, R"("nodes": [{"name": "Shape", "mesh": 0}])",
                   R"("nodes": [{"name": "Shape", "mesh": 0, "children": [0]}])"),
         "nodes[0].children names nodes[0] again"},
        {ChangedIn(SPARSE_MODEL, R"("asset": {"version": "2.0"},)",
                   R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_volume"],
                      "extensionsRequired": ["KHR_materials_volume"],)"),
         "KHR_materials_volume is not supported"},
        {ChangedIn(SPARSE_MODEL, R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],)",
                   R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
                      "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
                      "textures": [{"extensions": {"KHR_texture_basisu": {"source": 0}}}],
                      "extensionsUsed": ["KHR_texture_basisu"],)"),
         "KHR_texture_basisu is not supported (textures[0])"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { LoadModel(text); },
                    ThrowsMessage<ContentException>(AllOf(HasSubstr("Sample.gltf"), HasSubstr(message))))
            << message;
}

TEST(Model, AMaterialsExtrasGiveItsValuesAsAMaterialFileDoes) {
    const Ptr<SceneObject> model = LoadModel(
        Changed(R"("name": "Paint",)", R"("name": "Paint", "extras": {"_GroundType": 3, "note": "kept out"},)"));
    // The string under `note` is passed over, while a string under `_GroundType` is refused below,
    // so the name and not the kind of value decides what counts as a material value.
    const Ptr<Material> paint = model->Find("Skin")->GetComponent<Renderer>()->SharedMaterial();
    EXPECT_EQ(paint->GetInt("_GroundType"), 3);
    EXPECT_FALSE(paint->HasProperty("note"));
    // Loaded after the changed model, the plain one shows that the extra value stayed with its own
    // material and did not reach the shader's declared properties or a later load.
    EXPECT_FALSE(LoadModel(MODEL)->Find("Skin")->GetComponent<Renderer>()->SharedMaterial()->HasProperty("_GroundType"))
        << "only a material that names it has it";

    EXPECT_THAT(
        [] { LoadModel(Changed(R"("name": "Paint",)", R"("name": "Paint", "extras": {"_GroundType": "grass"},)")); },
        ThrowsMessage<ContentException>(HasSubstr("_GroundType is not a number (materials[0].extras)")));
}

TEST(MaterialFile, NamesAShaderFileAndItsValues) {
    const std::vector<std::uint8_t> png = Bitmap::Filled(3, 2, {}).EncodePng();
    Resources::Add("Art/Dot.png", AsText(png));
    Resources::Add("Shaders/Velk/Plain.shader", "@pass A\n@fragment\nvoid main() {}");
    // The shader's name is its path below Shaders without the extension, and `./` starts from the
    // material's own folder, Art. Both files are registered before the load that has to find them.
    // The form of a value decides how it is read: a short hex colour, a single number, or four
    // numbers as a vector.
    Resources::Add("Art/Spark.material", R"({"shader": "Velk/Plain", "blend": "Additive", "keywords": ["SOFT"],
        "_MainTex": "./Dot.png", "_Color": "#f00", "_Power": 2, "_Wind": [1, 2, 3, 4]})");
    const Ptr<Material> material = Resources::Load<Material>("Art/Spark");
    EXPECT_EQ(material->GetShader()->Name(), "Velk/Plain");
    EXPECT_EQ(material->MainTexture()->Width(), 3);
    EXPECT_EQ(material->MainColor(), Color::Red());
    EXPECT_EQ(material->GetFloat("_Power"), 2);
    EXPECT_EQ(material->GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(material->IsKeywordEnabled("SOFT") && material->blend == BlendMode::Additive);
    // An unknown shader gives an empty result here and no exception.
    EXPECT_FALSE(Shader::Find("Velk/Missing"));
}

} // namespace
} // namespace Engine
