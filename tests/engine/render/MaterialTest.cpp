/*
 * Checks what materials, property blocks, shader and picture parsing, and the pool of temporary
 * render textures promise their callers. The material tests hold a shared or original material
 * next to its copies, so that a value lost in copying, or written through to the other, shows as a
 * difference. The parsing tests feed in broken input and look for the file's name in the message.
 * The pool tests depend on the exact order of borrowing and releasing, since a released target is
 * there for a later request to take.
 */
#include "engine/render/Material.h"

#include "engine/render/Bitmap.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/Frames.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Material, ARendererCopiesItsMaterialsOnce) {
    const Ptr<Material> shared = Material::Create("Toon");
    shared->SetName("Skin");
    shared->EnableKeyword("AURA");
    const Handle<MeshRenderer> renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(std::array<Ptr<Material>, 2>{shared, nullptr});
    EXPECT_EQ(Instantiate(renderer)->SharedMaterial(), shared);

    // The empty second slot goes through the copying too, so a null has to be passed over.
    const std::vector<Ptr<Material>> own = renderer->Materials();
    EXPECT_EQ(own[0]->Name(), "Skin (Instance)");
    EXPECT_TRUE(own[0]->IsKeywordEnabled("AURA"));
    own[0]->SetMainColor(Color::Red());
    EXPECT_EQ(shared->MainColor(), Color::White());

    renderer->SetSharedMaterial(shared);
    // The shared material has just displaced the copies, and on their return the renderer must
    // know them as its own: copied again, they would be other objects and the lists would differ.
    renderer->SetSharedMaterials(own);
    EXPECT_EQ(renderer->Materials(), own);
}

TEST(Material, HasWhatItsShaderDeclares) {
    const Ptr<Material> material = Material::Create("Lit");
    EXPECT_TRUE(material->HasProperty("_EmissionColor") && material->HasProperty("_MainTex"));
    EXPECT_FALSE(material->HasProperty("_MaskTex"));
    // The offset fills the last two parts of `_MainTex_ST` and leaves the scale in the first two
    // at 1.
    material->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(material->GetVector("_MainTex_ST"), Vector4(1, 1, 0.25f, 0.5f));
}

TEST(Material, MergingTakesEachValueOnceWhateverTheOrder) {
    PropertyBlock block;
    block.SetFloat("_A", 1);
    block.SetFloat("_B", 2);
    PropertyBlock other;
    // The order B, C, A differs from the block's A, B, so values paired by position instead of by
    // id would end up under the wrong names.
    other.SetFloat("_B", 20);
    other.SetFloat("_C", 30);
    other.SetFloat("_A", 10);
    block.Merge(other);
    EXPECT_EQ(block.GetFloat("_A"), 10);
    EXPECT_EQ(block.GetFloat("_B"), 20);
    EXPECT_EQ(block.GetFloat("_C"), 30);

    // A copy has its original's values, its own and its shader's, and its original's additions.
    const Ptr<Material> material = Material::Create("Lit");
    material->SetMainColor(Color::Red());
    material->SetFloat("_Extra", 4);
    const Ptr<Material> copy = material->Clone();
    EXPECT_EQ(copy->MainColor(), Color::Red());
    EXPECT_EQ(copy->GetFloat("_Extra"), 4);
    EXPECT_TRUE(copy->HasProperty("_EmissionColor"));
    EXPECT_EQ(copy->Name(), material->Name());
    // Its values cleared, a material's copy has its shader's defaults again.
    material->Clear();
    EXPECT_EQ(material->Clone()->GetVector("_MainTex_ST"), Vector4(1, 1, 0, 0));
}

TEST(Material, ABlockTellsApartIdsThatItsQuickTestCannot) {
    // Ids a multiple of 256 apart fall on the same bit of the test that skips blocks without an id.
    const PropertyId first("_Shared");
    PropertyId second;
    // Tries new names until one's index leaves the same remainder as the first's; with consecutive
    // indexes that takes at most 256 new names.
    for (int i = 0; !second || second.Index() % 256 != first.Index() % 256; ++i)
        second = PropertyId("_Shared" + std::to_string(i));
    PropertyBlock block;
    block.SetFloat(first, 1);
    EXPECT_FALSE(block.HasProperty(second));
    block.SetFloat(second, 2);
    EXPECT_EQ(block.GetFloat(first), 1);
    EXPECT_EQ(block.GetFloat(second), 2);

    // Values that arrive by merging or as missing ones are found, and none after clearing.
    for (const bool merged : {true, false}) {
        PropertyBlock other;
        merged ? other.Merge(block) : other.AddMissing(block);
        EXPECT_EQ(other.GetFloat(second), 2);
        other.Clear();
        EXPECT_FALSE(other.HasProperty(first));
        other.SetFloat(second, 3);
        // The second id sets the shared bit again, so an entry for the first that outlived the
        // clearing would be found here.
        EXPECT_FALSE(other.HasProperty(first));
        EXPECT_EQ(other.GetFloat(second), 3);
    }
}

TEST(Shader, ErrorsNameTheFileAndTheLine) {
    for (const char* text : {"\n@oops", "\n@pass A blend=sideways", "\n@vertex", "\n@property _X one", "\n@pass A"})
        EXPECT_THAT([&] { Shader::Parse(text, "Bad.shader"); },
                    ThrowsMessage<FormatException>(HasSubstr("Bad.shader:2")))
            << text;
}

TEST(Bitmap, SurvivesPngAndNamesATruncatedFile) {
    Bitmap bitmap = Bitmap::Filled(3, 2, {1, 2, 3, 4});
    // One differing pixel makes a mix-up of positions visible, which a plain fill would hide.
    bitmap.pixels[1] = {200, 0, 0};
    std::vector<std::uint8_t> png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png, "a.png").pixels, bitmap.pixels);
    png.resize(png.size() / 2);
    EXPECT_THAT([&] { Bitmap::Decode(png, "a.png"); }, ThrowsMessage<FormatException>(HasSubstr("a.png")));
}

TEST(RenderTexture, ThePoolLendsATargetToOneUserAtATime) {
    const Ptr<RenderTexture> first = RenderTexture::GetTemporary(8, 8, 32);
    RenderTexture::ReleaseTemporary(first);
    // Released twice, the target must still be lent once: the last request below would get it
    // again if the pool had listed it twice.
    RenderTexture::ReleaseTemporary(first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 0), first);
    // A request for 24 bits of depth is met by the spare made with 32, while the one for none was
    // not.
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8, 24), first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), first);
}

TEST(RenderTexture, ThePoolFreesASpareThatNobodyBorrowsForASecondOfFrames) {
    const Ptr<RenderTexture> spare = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(spare);
    Testing::RunFrames(60);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), spare) << "borrowed again within the second";
    RenderTexture::ReleaseTemporary(spare);
    // The second release starts the count anew. Holding `spare` keeps the object alive, so a new
    // target cannot turn up at its address and pass for it.
    Testing::RunFrames(61);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), spare);
}

} // namespace
} // namespace Engine
