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

using ::testing::HasSubstr;
using Testing::IsColor;
using ::testing::ThrowsMessage;

// A triangle that faces +z, then two key times, then two translations.
constexpr std::array<float, 17> NUMBERS{0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0, -3, 0};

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

Ptr<SceneObject> LoadModel(std::string_view text) {
    Resources::Add("Models/Numbers.bin", {reinterpret_cast<const char*>(NUMBERS.data()), sizeof NUMBERS});
    Resources::Add("Models/Sample.gltf", text);
    return Resources::Load<SceneObject>("Models/Sample");
}

std::string Changed(std::string_view from, std::string_view to) {
    std::string text(MODEL);
    return text.replace(text.find(from), from.size(), to);
}

TEST(Model, LooksFromItsFrontAsItDoesInGltfAndMovesWithItsBones) {
    Testing::OffScreen screen(64, 64);
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4;
    camera->GetTransform()->SetPositionAndRotation({0, 0, 10}, Quaternion::Euler(0, 180, 0));
    const Handle<SceneObject> model = Instantiate(LoadModel(MODEL));
    EXPECT_TRUE(IsColor(screen.Capture().At(36, 36), {0.5f, 0, 0}));

    model->GetComponent<Animator>()->PlayClip(Resources::Load<AnimationClip>("Models/Sample#Sink"));
    Testing::RunSeconds(1.5);
    EXPECT_TRUE(IsColor(screen.Capture().At(36, 36), Color::Black()));
    EXPECT_TRUE(IsColor(screen.Capture().At(36, 12), {0.5f, 0, 0}));
}

TEST(Model, TurnsAndMatricesAreMirroredLikePoints) {
    // Both say: a quarter turn that takes glTF's +z to its +x, at x = 1.
    for (const char* pose : {R"("name": "Bone", "translation": [1, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678])",
                             R"("name": "Bone", "matrix": [0,0,-1,0, 0,1,0,0, 1,0,0,0, 1,0,0,1])"}) {
        const Ptr<SceneObject> model = LoadModel(Changed(R"("name": "Bone")", pose));
        const Vector3 ahead = model->Find("Rig/Bone")->GetTransform()->TransformPoint({0, 0, 1});
        EXPECT_LT(Vector3::Distance(ahead, {-2, 0, 0}), 1e-4f) << pose;
    }
}

TEST(Model, DamageGivesAnErrorThatNamesTheFile) {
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

TEST(MaterialFile, NamesAShaderFileAndItsValues) {
    const std::vector<std::uint8_t> png = Bitmap::Filled(3, 2, {}).EncodePng();
    Resources::Add("Art/Dot.png", AsText(png));
    Resources::Add("Shaders/Velk/Plain.shader", "@pass A\n@fragment\nvoid main() {}");
    Resources::Add("Art/Spark.material", R"({"shader": "Velk/Plain", "blend": "Additive", "keywords": ["SOFT"],
        "_MainTex": "./Dot.png", "_Color": "#f00", "_Power": 2, "_Wind": [1, 2, 3, 4]})");
    const Ptr<Material> material = Resources::Load<Material>("Art/Spark");
    EXPECT_EQ(material->GetShader()->Name(), "Velk/Plain");
    EXPECT_EQ(material->MainTexture()->Width(), 3);
    EXPECT_EQ(material->MainColor(), Color::Red());
    EXPECT_EQ(material->GetFloat("_Power"), 2);
    EXPECT_EQ(material->GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(material->IsKeywordEnabled("SOFT") && material->blend == BlendMode::Additive);
    EXPECT_FALSE(Shader::Find("Velk/Missing"));
}

} // namespace
} // namespace Engine
