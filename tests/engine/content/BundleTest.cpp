/*
 * Packs small texts into archives and opens them as bundles, to pin down what opening, damage and
 * unloading do. The bytes from Pack go in through a file, memory or a stream; the async opens
 * return a request that is done only after frames have run. An open bundle can be found by name,
 * which lets assets in one refer to assets in another, so the order of opening and unloading
 * matters in the later tests.
 */
#include "engine/content/Bundle.h"

#include "Samples.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/BundleManifest.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

#include <sstream>

namespace Engine::ContentSamples {
namespace {

using testing::ElementsAre;

Bytes Pack(std::string_view name, const std::map<std::string, std::string>& texts) {
    std::map<std::string, Bytes> files;
    for (const auto& [path, text] : texts)
        files[path] = Bytes(text.begin(), text.end());
    return BundleArchive::Pack(name, files);
}

TEST(Bundle, OpensFromEverySourceIfTheCrcFits) {
    const Bytes bytes = Pack("notes", {{"deep/Note.txt", "hello"}});
    const std::uint32_t crc = BundleArchive::Crc(bytes);
    const std::filesystem::path file = Directories::Temporary() / "notes";
    Files::WriteAtomically(file, bytes);
    // Gives a new stream on each call, so that neither open starts where the other stopped
    // reading.
    const auto stream = [&] { return std::make_shared<std::istringstream>(std::string(AsText(bytes))); };

    std::vector bundles{Bundle::OpenFile(file, crc), Bundle::OpenMemory(bytes), Bundle::OpenStream(*stream(), crc)};
    for (const Ptr<BundleRequest>& request :
         {Bundle::OpenFileAsync(file, crc), Bundle::OpenMemoryAsync(bytes, crc), Bundle::OpenStreamAsync(stream())}) {
        ASSERT_TRUE(Testing::RunUntil([&] { return request->IsDone(); }));
        bundles.push_back(request->Result());
    }
    // The packed path is deep/Note.txt, so "note" has to match without folder, extension or case.
    for (const Ptr<Bundle>& bundle : bundles)
        EXPECT_EQ(bundle->Load<DataFile>("note")->Text(), "hello");

    Testing::ExpectWarning("CRC");
    EXPECT_FALSE(Bundle::OpenMemory(bytes, crc + 1));
    const Ptr<BundleRequest> missing = Bundle::OpenFileAsync(file.string() + "x");
    ASSERT_TRUE(Testing::RunUntil([&] { return missing->IsDone(); }));
    EXPECT_FALSE(missing->Result());
    EXPECT_TRUE(missing->GetError().Is<IoException>());
}

TEST(Bundle, DamageNeverReadsAsOtherContents) {
    const std::string text(300, 'a');
    const Bytes good = Pack("a", {{"a.txt", text}});
    // The first index bytes alone must be refused, from an empty archive up to one byte short.
    // Then the byte at index is changed: the read may throw, but if it succeeds it must still give
    // the 300 letters.
    for (std::size_t index = 0; index < good.size(); ++index) {
        EXPECT_THROW(BundleArchive(Bytes(good.begin(), good.begin() + index), 0), ContentException) << index;
        Bytes flipped = good;
        flipped[index] ^= 0x41;
        try {
            const Bytes read = BundleArchive(flipped, 0).Read("a.txt");
            EXPECT_EQ(AsText(read), text) << index;
        } catch (const ContentException&) {
            // Being noticed is the other sound outcome.
        }
    }
    // Paths that climb out of the bundle or start at the root can be packed, but the open gives
    // null.
    for (const char* path : {"../a.txt", "/etc/a.txt"})
        EXPECT_FALSE(Bundle::OpenMemory(Pack("a", {{path, ""}})));
}

TEST(Bundle, AssetsOutliveTheirBundlesWithWhatTheyReferTo) {
    const Ptr<Bundle> torches = Bundle::OpenMemory(
        Pack("fx/torch", {{"torch.json", R"({"Lamp": {"target": "@fx/spark", "setting": "@fx/spark:Dim"}})"}}));
    // fx/spark is not open yet. The same load succeeds below once it is, so a failure must not
    // stick.
    EXPECT_THROW(torches->Load("torch"), ContentException);

    const Ptr<Bundle> sparks = Bundle::OpenMemory(
        Pack("fx/spark", {{"spark.json", "{}"}, {"Dim.json", R"({"type": "LampSetting", "level": 3})"}}));
    const Ptr<SceneObject> torch = torches->Load<SceneObject>("torch");
    // With both bundles gone, the torch alone has to keep its Lamp's target and setting reachable.
    sparks->Unload();
    torches->Unload();
    EXPECT_FALSE(torches->Load("torch"));
    EXPECT_FALSE(Bundle::FindOpen("fx/spark"));
    EXPECT_EQ(torch->GetComponent<Lamp>()->m_Target->Name(), "spark");
    EXPECT_EQ(torch->GetComponent<Lamp>()->m_Setting->level, 3);
}

TEST(Bundle, HoldsScenesAndCanTakeItsTemplatesWithIt) {
    const Ptr<Bundle> bundle =
        Bundle::OpenMemory(Pack("map", {{"001.scene", R"({"/Tree": "tree"})"}, {"tree.json", "{}"}}));
    EXPECT_THAT(bundle->ScenePaths(), ElementsAre("001.scene"));
    EXPECT_THAT(bundle->AssetPaths(), ElementsAre("tree.json"));
    Scene::Load("001.scene", LoadSceneMode::Additive);
    Testing::RunFrames(2);

    const Ptr<SceneObject> tree = bundle->Load<SceneObject>("tree");
    // Destroy takes the template the bundle loaded, while the copy that the scene made of it stays
    // in the world.
    bundle->Unload(LoadedObjects::Destroy);
    EXPECT_TRUE(tree->IsDestroyed());
    EXPECT_TRUE(World::Find("/Tree"));
}

TEST(BundleManifest, ListsEachDependencyOnceEvenInACycle) {
    BundleManifest manifest;
    // From "a" the walk goes to b, then b's d, then c; c's own d and a are skipped, being known
    // already. Going level by level would give b, c, d instead.
    manifest.bundles = {{"a", {"", {"b", "c"}}}, {"b", {"", {"d"}}}, {"c", {"", {"d", "a"}}}};
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("b", "d", "c"));
}

} // namespace
} // namespace Engine::ContentSamples
