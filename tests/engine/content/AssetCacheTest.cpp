/*
 * Checks which loaded assets outlive the bundle or resources they came from, and when they are
 * used again. The tests watch assets through weak pointers: once a bundle is unloaded or unused
 * resources are released, an asset that is still there has been kept by the cache. Comparing
 * addresses after a new load then tells a reused object from a fresh one. The budget is shared
 * state that a test has to set before it unloads anything, since without one nothing is kept.
 */
#include "engine/content/AssetCache.h"

#include "Samples.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleArchive.h"
#include "engine/content/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "support/engine/Frames.h"

namespace Engine::ContentSamples {
namespace {

Bytes Pack(std::string_view name, const std::map<std::string, std::string>& texts) {
    std::map<std::string, Bytes> files;
    for (const auto& [path, text] : texts)
        files[path] = Bytes(text.begin(), text.end());
    return BundleArchive::Pack(name, files);
}

// The torch refers to the other two files of its bundle, so reusing it also means reusing, or at
// least not outliving, what it points to.
const std::map<std::string, std::string> LAMPS = {
    {"torch.json", R"({"Lamp": {"target": "./spark", "setting": "./Dim"}})"},
    {"spark.json", "{}"},
    {"Dim.json", R"({"type": "LampSetting", "level": 3})"},
};

/// Room for every file of these tests.
constexpr std::size_t ROOMY_BUDGET = 1 << 20;

/// The lamps' bundle, open, with each of its assets loaded and held only weakly.
struct OpenLamps {
    // The order of the members matters: the bundle is opened from the bytes, and the assets are
    // loaded from the bundle.
    Bytes bytes = Pack("fx/lamps", LAMPS);
    Ptr<Bundle> bundle = Bundle::OpenMemory(bytes);
    Weak<LampSetting> dim = bundle->Load<LampSetting>("Dim");
    Weak<SceneObject> torch = bundle->Load<SceneObject>("torch");
    Weak<SceneObject> spark = bundle->Load<SceneObject>("spark");
};

TEST(AssetCache, KeepsNothingUntilItHasABudget) {
    OpenLamps lamps;
    // No budget has been set in this test, so nothing takes the assets over from the bundle.
    lamps.bundle->Unload();
    EXPECT_FALSE(lamps.dim);
    EXPECT_EQ(AssetCache::FileCount(), 0u);
}

TEST(AssetCache, ABundleOfTheSameFilesFindsWhatTheLastOneMade) {
    AssetCache::SetBudget(ROOMY_BUDGET);
    auto [bytes, first, dim, torch, spark] = OpenLamps();
    for (const LoadedObjects objects : {LoadedObjects::Keep, LoadedObjects::Destroy}) {
        first->Unload(objects);
        // Dropping the bundle itself as well leaves the cache as the one thing that can keep the
        // assets alive. The second pass repeats this with the bundle opened in the first.
        first = nullptr;
        ASSERT_TRUE(dim && torch && spark) << static_cast<int>(objects);
        EXPECT_FALSE(torch->IsDestroyed());

        first = Bundle::OpenMemory(bytes);
        EXPECT_EQ(first->Load<LampSetting>("Dim").Get(), dim.Get());
        EXPECT_EQ(first->Load<SceneObject>("torch").Get(), torch.Get());
        EXPECT_EQ(first->Load<SceneObject>("spark").Get(), spark.Get());
        // Taken back, it is no longer kept twice.
        EXPECT_EQ(AssetCache::FileCount(), 0u);
    }

    // Another file, even of the same path, is another bundle.
    std::map<std::string, std::string> brighter = LAMPS;
    // Only this file differs. The torch's own text is unchanged, yet it must be made anew, because
    // its bundle is no longer the same.
    brighter["Dim.json"] = R"({"type": "LampSetting", "level": 4})";
    first->Unload();
    const Ptr<Bundle> second = Bundle::OpenMemory(Pack("fx/lamps", brighter));
    EXPECT_EQ(second->Load<LampSetting>("Dim")->level, 4);
    EXPECT_NE(second->Load<SceneObject>("torch").Get(), torch.Get());
}

TEST(AssetCache, DestroyingABundleDestroysWhatIsHeldOutsideAndKeepsNothingThatNeedsIt) {
    AssetCache::SetBudget(ROOMY_BUDGET);
    auto [bytes, bundle, dim, torch, weakSpark] = OpenLamps();
    // Held outside: the spark, which the torch keeps; the setting is not a template, which nothing would destroy.
    const Ptr<SceneObject> spark = weakSpark.Pin();
    bundle->Unload(LoadedObjects::Destroy);
    // Holding the spark keeps its memory but not its life: it is destroyed all the same. The torch
    // points to it and so cannot be kept, while the setting depends on neither.
    EXPECT_TRUE(spark->IsDestroyed());
    EXPECT_FALSE(torch);
    ASSERT_TRUE(dim);

    bundle = Bundle::OpenMemory(bytes);
    EXPECT_EQ(bundle->Load<LampSetting>("Dim").Get(), dim.Get());
    const Ptr<SceneObject> freshTorch = bundle->Load<SceneObject>("torch");
    EXPECT_FALSE(freshTorch->IsDestroyed());
    // The new torch must point to a new spark, not to the destroyed one that is still held above.
    EXPECT_FALSE(freshTorch->GetComponent<Lamp>()->m_Target->IsDestroyed());
}

TEST(AssetCache, WhatReachedAnotherBundleStandsOnlyWhileThatOneIsTheSame) {
    AssetCache::SetBudget(ROOMY_BUDGET);
    // The setting is named in another bundle, so these bytes stay the same whatever that bundle
    // holds.
    const Bytes torches = Pack("fx/torch", {{"torch.json", R"({"Lamp": {"setting": "@fx/spark:Dim"}})"}});
    const auto sparks = [](int level) {
        return Bundle::OpenMemory(
            Pack("fx/spark", {{"Dim.json", R"({"type": "LampSetting", "level": )" + std::to_string(level) + "}"}}));
    };
    const auto levelOfTorch = [&](const Ptr<Bundle>& bundle) {
        return bundle->Load<SceneObject>("torch")->GetComponent<Lamp>()->m_Setting->level;
    };
    Ptr<Bundle> spark = sparks(3);
    Ptr<Bundle> torch = Bundle::OpenMemory(torches);
    EXPECT_EQ(levelOfTorch(torch), 3);
    torch->Unload();

    // The spark bundle is still open and unchanged, so the torch may be taken back from the cache
    // here.
    torch = Bundle::OpenMemory(torches);
    const Weak<SceneObject> kept = torch->Load<SceneObject>("torch");
    EXPECT_EQ(levelOfTorch(torch), 3);
    torch->Unload();

    spark->Unload();
    // The torch's bytes match those of the kept one, but its setting now comes from a different
    // bundle. Reusing the kept torch would give the old level 3 instead of 5.
    spark = sparks(5);
    torch = Bundle::OpenMemory(torches);
    EXPECT_NE(torch->Load<SceneObject>("torch").Get(), kept.Get());
    EXPECT_EQ(levelOfTorch(torch), 5);
}

TEST(AssetCache, KeepsResourcesThatNothingHoldsUntilTheyChange) {
    AssetCache::SetBudget(ROOMY_BUDGET);
    Resources::Add("Dim.json", R"({"type": "LampSetting", "level": 3})");
    const Weak<LampSetting> dim = Resources::Load<LampSetting>("Dim");
    // Only a weak pointer is left, so the setting counts as unused and passes to the cache. The
    // load below takes it back, which is why it has to be released a second time.
    Resources::UnloadUnused();
    ASSERT_TRUE(dim);
    EXPECT_EQ(Resources::Load<LampSetting>("Dim").Get(), dim.Get());

    Resources::UnloadUnused();
    // Adding even an unrelated file changes the resources, and what was kept from them goes. The
    // last load therefore makes the setting again.
    Resources::Add("Other.json", "{}");
    EXPECT_FALSE(dim);
    EXPECT_EQ(Resources::Load<LampSetting>("Dim")->level, 3);
}

/// As drawing leaves a texture: with a copy on the device that matches its pixels.
void Draw(const Texture& texture) {
    // The second value is the stale flag; false says that the copy matches the pixels.
    texture.Gpu() = {std::make_unique<GpuResource>(), false};
}

bool HasGpuCopy(const Texture& texture) {
    return texture.Gpu().resource && !texture.Gpu().stale;
}

TEST(AssetCache, KeepsNoCopiesOnTheGraphicsDevice) {
    AssetCache::SetBudget(ROOMY_BUDGET);
    const std::vector<std::uint8_t> png = Bitmap::Filled(4, 4, Color32(255, 0, 0, 255)).EncodePng();
    const Bytes bytes = BundleArchive::Pack("fx/sparks", {{"spark.png", Bytes(png.begin(), png.end())}});
    Ptr<Bundle> bundle = Bundle::OpenMemory(bytes);
    const Weak<Texture> spark = bundle->Load<Texture>("spark");
    Draw(*spark);
    // The texture itself is kept, but its device copy must be gone as soon as the bundle is
    // unloaded.
    bundle->Unload(LoadedObjects::Destroy);
    ASSERT_TRUE(spark);
    EXPECT_FALSE(HasGpuCopy(*spark));

    // Unloaded with its objects kept, a bundle's files are kept while a scene may still draw them.
    bundle = Bundle::OpenMemory(bytes);
    ASSERT_EQ(bundle->Load<Texture>("spark").Get(), spark.Get());
    bundle->Unload(LoadedObjects::Keep);
    // Stands for a scene that still draws the texture after the unload, which gives a file in the
    // cache a device copy again. Releasing the copies must leave the pixels in memory readable.
    Draw(*spark);
    AssetCache::ReleaseGpuCopies();
    EXPECT_FALSE(HasGpuCopy(*spark));
    EXPECT_EQ(spark->GetPixel(1, 1), Color(1, 0, 0, 1));
}

TEST(AssetCache, LetsTheFilesGivenLongestAgoGoOverItsBudget) {
    // Returns a weak pointer, so that nothing but the resources, and later the cache, holds the
    // setting.
    const auto settingOf = [](int index) {
        const std::string name = "Setting" + std::to_string(index);
        Resources::Add(name + ".json", R"({"type": "LampSetting", "level": 1})");
        return Weak<LampSetting>(Resources::Load<LampSetting>(name));
    };
    // Each file is stored in 35 bytes and holds nothing more.
    AssetCache::SetBudget(3 * 35);
    std::vector<Weak<LampSetting>> settings;
    for (int index = 0; index < 4; ++index)
        settings.push_back(settingOf(index));
    // Given in the order of their paths.
    Resources::UnloadUnused();
    EXPECT_EQ(AssetCache::FileCount(), 3u);
    EXPECT_EQ(AssetCache::Cost(), 3u * 35);
    EXPECT_FALSE(settings.at(0));
    EXPECT_TRUE(settings.at(3));

    // Lowering the budget takes effect at once, without waiting for another file to be given.
    AssetCache::SetBudget(0);
    EXPECT_EQ(AssetCache::FileCount(), 0u);
    EXPECT_FALSE(settings.at(3));
}

} // namespace
} // namespace Engine::ContentSamples
