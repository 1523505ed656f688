/*
 * Checks how asset bundles are opened, swapped, counted and closed when a proxy stands in front of
 * the host. Each test serves small bundles through the proxy, loads them by the loader or the
 * resource manager, and runs frames to let swaps and closings take place. What the tests compare
 * is who still holds a bundle or asset and what that holder sees afterwards.
 */
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/methods/HotReloading.h"
#include "assets/visual/VisualAssetDirector.h"
#include "engine/content/Bundle.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/ServedBundles.h"

namespace Velk {

namespace {

using namespace Testing;
using namespace AssetBundles;

struct ProxiedBundles : testing::Test {
    // Members are initialized before this body runs, so the asset services are already started
    // when the proxy and the screens are put in place.
    ProxiedBundles() {
        BundleRequestProxyHolder::Set(proxy);
        ResourceShell::Replace(screens);
    }

    static auto Await(const auto& future) {
        // ASSERT cannot be used in a function that returns a value, so after a timeout the test
        // goes on with whatever the future holds.
        EXPECT_TRUE(RunUntil([&] { return future->Completed(); }));
        return future->GetValue();
    }

    Handle<ResourceManager> manager = StartAssets();
    Ptr<ServedBundles> proxy = Make<ServedBundles>();
    /// No screens stand around the services.
    Ptr<RecordingResourceShell> screens = Make<RecordingResourceShell>();
};

TEST_F(ProxiedBundles, AChangedBundleIsSwappedUnderItsHolders) {
    proxy->Serve("prop", "prop.json", R"({"tag": "old"})");
    const Ptr<Holder> holder = Await(AssetBundleLoader::Load("prop", Priority::Normal));
    bool isTold = false;
    holder->OnReload = [&isTold] { isTold = true; };
    proxy->Serve("prop", "prop.json", R"({"tag": "new"})");
    // Naming the bundle as dirty is what announces the change; the swap itself happens in the
    // frames that follow.
    proxy->dirty = {"prop"};
    RunFrames();
    EXPECT_TRUE(isTold);
    // The same holder now answers from the new bundle, so its owner need not load it again.
    EXPECT_EQ(holder->LoadAsset("prop").As<SceneObject>()->Tag(), "new");
}

TEST_F(ProxiedBundles, AnAssetHeldBeforeItsBundleWasSwappedIsNotHeldAgain) {
    proxy->Serve("prop", "prop.json", R"({"tag": "old"})");
    const Ptr<Holder> holder = Await(AssetBundleLoader::Load("prop", Priority::Normal));
    const AssetPath::AssetPathData prop{"prop", "prop"};
    ASSERT_TRUE(holder->LoadAsset("prop"));
    const Ptr<ResourceHolder<SceneObject>> old = manager->HoldLoaded<SceneObject>(prop);
    ASSERT_TRUE(old && old->GetAsset()->Tag() == "old");
    proxy->Serve("prop", "prop.json", R"({"tag": "new"})");
    proxy->dirty = {"prop"};
    RunFrames();
    // HoldLoaded hands out only what has been loaded already, so it stays empty until LoadAsset
    // reads the new file.
    EXPECT_FALSE(manager->HoldLoaded<SceneObject>(prop)) << "the new bundle's file has not been read";
    ASSERT_TRUE(holder->LoadAsset("prop"));
    const Ptr<ResourceHolder<SceneObject>> fresh = manager->HoldLoaded<SceneObject>(prop);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetAsset()->Tag(), "new");
    EXPECT_EQ(old->GetAsset()->Tag(), "old") << "the old one lives on in its holder";
}

TEST_F(ProxiedBundles, WhatTheProxyLacksComesFromTheHost) {
    EXPECT_TRUE(Await(AssetBundleLoader::Load("shader", Priority::Normal)));
}

TEST_F(ProxiedBundles, ABundleReleasedAndWantedInOneFrameStaysOpen) {
    proxy->Serve("prop", "prop.json", "{}");
    Await(AssetBundleLoader::Load("prop", Priority::Normal))->Release(false, false);
    // The value is taken without waiting, which works only while the bundle just released is still
    // open.
    const Ptr<Holder> again = AssetBundleLoader::Load("prop", Priority::Normal)->GetValue();
    // These frames give a closing left over from the release the chance to strike the new holder.
    RunFrames(2);
    EXPECT_TRUE(again->CheckAssetBundle());
}

TEST_F(ProxiedBundles, TheCacheKeepsABundleUntilEachLoadIsReleased) {
    proxy->Serve("prop", "prop.json", "{}");
    Await(manager->Load<SceneObject>({"prop", "prop"}, true));
    const Ptr<SceneObject> asset = Await(manager->Load<SceneObject>({"prop", "prop"}, true));
    // Two loads were counted, so the first release leaves the bundle open and the second closes
    // it. The asset itself outlives the closing.
    for (const bool staysOpen : {true, false}) {
        EXPECT_TRUE(manager->Release("prop"));
        RunFrames();
        EXPECT_EQ(static_cast<bool>(Bundle::FindOpen("prop")), staysOpen);
    }
    EXPECT_FALSE(asset->IsDestroyed());
}

TEST_F(ProxiedBundles, ASceneLoadsFromItsBundle) {
    proxy->Serve("map", "town.scene", R"({"/Well": {}})");
    EXPECT_TRUE(Await(manager->LoadScene({"map", "town"}, LoadSceneMode::Additive)));
    // An additive load keeps the scenes already there and puts the new one last.
    EXPECT_EQ(Scene::Loaded().back()->Roots().at(0)->Name(), "Well");
}

TEST_F(ProxiedBundles, ADecorationLastsAsLongAsItsHolderAndCanBeLoadedAgain) {
    struct Builder final : VisualAssetBuilder {
        // The base must be named, because this override hides the base's overload that takes an
        // ID.
        void LoadVisualAsset() override { VisualAssetBuilder::LoadVisualAsset(7); }
    };
    proxy->Serve("visual/vd_00000007", "vd_00000007.json", R"({"type": "VisualAssetData", "ID": 7})");
    VisualAssetDirector& director = *manager->VisualDirector();
    // A character without decorations has nothing to wait for.
    EXPECT_FALSE(director.Load(Make<VisualAssetBuilder>()));
    // The second round shows that a released decation leaves nothing behind that would stop it
    // from loading again.
    for (int round = 0; round < 2; ++round) {
        const auto holders = Await(director.Load(Make<Builder>()));
        EXPECT_EQ(director.Get(7)->ID, 7);
        holders.at(0)->Release();
        // The error is announced before the call that raises it, since asking for a released
        // decoration is reported and gives null.
        ExpectError("ID=7");
        EXPECT_FALSE(director.Get(7));
    }
}

} // namespace

} // namespace Velk
