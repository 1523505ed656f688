/*
 * Tests how asset bundles are listed, fetched, cached, opened and released, against a development
 * server that runs with the test. A fixture publishes bundles under content-based paths, writes a
 * manifest that lists them and starts a fresh client, whose messages to the player are recorded
 * instead of shown. Tests then make the server or the disk fail, answer the recorded retry offers,
 * and count requests and cached files. The order matters: publish first, then boot, because the
 * client reads the manifest when it starts. The last tests cover manifests, asset names and size
 * texts without that fixture.
 */
#include "app/startup/consent/StartupDialogData.h"
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/LoaderExceptions.h"
#include "assets/manifest/CustomManifest.h"
#include "assets/manifest/CustomManifestWrapper.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "assets/raw/RawAssetDownloader.h"
#include "assets/raw/ResourceUtils.h"
#include "assets/resources/ResourceLoader.h"
#include "assets/ui/RawImageBinders.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleArchive.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "presentation/effects/CommonPreDownloads.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace Velk {

namespace {

namespace fs = std::filesystem;
using namespace Testing;
using namespace AssetBundles;
using testing::ElementsAre;

// The process id keeps test processes that run at the same time out of each other's folders. The
// static makes every call return the same path.
const fs::path& HostRoot() {
    static const fs::path root = fs::temp_directory_path() / ("velk-asset-host-" + std::to_string(getpid()));
    return root;
}

DevServer::Options WithOwnHost() {
    DevServer::Options options;
    options.assetRoot = HostRoot();
    return options;
}

/// Publishes bundles of its own on the development server. Each holds one template, named "thing".
class Downloads : public NetworkTest {
protected:
    Downloads() : NetworkTest(WithOwnHost()) {}
    // Removes the published files after each test, so that the next one starts with an empty host.
    ~Downloads() override { fs::remove_all(HostRoot()); }

    // Builds a bundle that holds a single file with the given text.
    static Bytes Pack(const std::string& name, const std::string& file, const std::string& text) {
        return BundleArchive::Pack(name, {{file, Bytes(text.begin(), text.end())}});
    }

    /// Returns the bundle's path on the host.
    std::string Publish(const std::string& name, const std::string& tag = "first", int dependencies = -1,
                        int32_t size = 100) {
        // The tag becomes part of the content, so publishing the same name with another tag yields
        // another version.
        return Publish(name, Pack(name, "thing.json", R"({"tag": ")" + tag + R"("})"), dependencies, size);
    }

    std::string Publish(const std::string& name, const Bytes& bundle, int dependencies = -1, int32_t size = 100) {
        // The version is the hash of the content and the path follows from the version. Changed
        // content therefore gets a new path, and the file of the old version stays on the host.
        const std::string version = ToHex(Md5(bundle));
        Files::WriteAtomically(Bundles() / ResourceManager::GetHashedPath(version), bundle);
        List(name, version, BundleArchive::Crc(bundle), dependencies, size);
        return ResourceManager::GetHashedPath(version);
    }

    /// The size is what the manifest claims.
    void List(const std::string& name, const std::string& version, uint32_t crc = 0, int dependencies = -1,
              int32_t size = 100) {
        // Keyed by name, so listing a bundle again replaces its record. The last column is a row
        // in the manifest's dependency table, with -1 for a bundle that has none.
        records[name] = Format(R"(["{0}", "{1}", {2}, {3}, {4}])", name, version, crc, size, dependencies);
    }

    /// Publishes the manifest, and starts the client afresh; `prepare` runs in the new client before its start.
    void Boot(const std::string& dependencies = "[]", const std::function<void()>& prepare = {}) {
        std::string data;
        for (const auto& [name, record] : records)
            data += (data.empty() ? "" : ",") + record;
        const Bytes manifest = Pack("manifest", "custom_manifest.json",
                                    R"({"type": "DefaultCustomManifestDataAsset", "data": [)" + data +
                                        R"(], "dependencies": )" + dependencies + "}");
        // Removes the manifest of the previous boot, since the new one has another name and the
        // host should offer just one.
        fs::remove(manifestFile);
        manifestFile = Bundles() / ResourceManager::GetManifestName(ToHex(Md5(manifest)));
        Files::WriteAtomically(manifestFile, manifest);

        // The new client keeps the files on disk, which is what lets tests observe the cache
        // across boots.
        RestartClient();
        if (prepare)
            prepare();
        // Must be in place before the manager exists, so that no message of the start is missed. A
        // new recorder also sets all counts back to zero.
        screens = Make<RecordingResourceShell>();
        ResourceShell::Replace(screens);
        manager = SceneObject::Create()->AddComponent<ResourceManager>();
        // Also ends when the manifest fails in one of the three reported ways, so a test can boot
        // with a bad manifest and check the outcome itself.
        ASSERT_TRUE(RunUntilInRealTime([&] {
            return manager->IsInitialized() ||
                   screens->manifestFailures + screens->manifestFailuresForSpace + screens->manifestCacheClearOffers >
                       0;
        }));
    }

    auto Load(const std::string& name) { return manager->Load<SceneObject>({name, "thing"}); }
    // Counts since the server started and not since the last boot, so tests compare with an
    // earlier count.
    std::size_t Fetches(const std::string& match = "/assets/") { return server.Requests(match).size(); }
    // A timeout fails the test but returns from this helper alone; the caller goes on.
    void AwaitRetryOffer() {
        ASSERT_TRUE(RunUntilInRealTime([&] { return !screens->retries.empty(); }));
    }

    static fs::path Bundles() { return HostRoot() / "assets/1/a"; }
    static fs::path Cache() { return Directories::Data() / "cache/caches"; }
    // Keeps just the files below b/, which is why the test bundles carry that prefix. Other cached
    // files, such as the manifest, are left out.
    static std::vector<std::string> CachedBundles() {
        std::vector<std::string> files = Files::List(Cache());
        std::erase_if(files, [](const std::string& file) { return !file.starts_with("b/"); });
        return files;
    }

    // Sorted by name, and the manifest is written in this order. Dependency tables refer to
    // bundles by their position here, not by the order of publishing.
    std::map<std::string, std::string> records;
    fs::path manifestFile;
    Ptr<RecordingResourceShell> screens;
    Handle<ResourceManager> manager;
};

TEST_F(Downloads, ARunFetchesOnlyWhatHasChanged) {
    Publish("b/one");
    Publish("b/two");
    // Returns the number of requests that one start and two loads needed.
    const auto run = [&] {
        const std::size_t before = Fetches();
        Boot();
        EXPECT_TRUE(Await(Load("b/one")));
        EXPECT_TRUE(Await(Load("b/two")));
        return Fetches() - before;
    };
    // The manifest and both bundles. The second run needs no request at all, and after the change
    // one run fetches the new manifest and the changed bundle, which makes 2.
    EXPECT_EQ(run(), 3u);
    EXPECT_EQ(run(), 0u);
    Publish("b/two", "second");
    EXPECT_EQ(run(), 2u);
    EXPECT_EQ(Await(Load("b/two"))->Tag(), "second");
    // Still two files, so the new version has taken the place of the old one in the cache.
    EXPECT_EQ(CachedBundles().size(), 2u);
    EXPECT_EQ(screens->icons, 0);
}

TEST_F(Downloads, ACutConnectionIsRetriedAndEachCallerGetsItsOwnHolder) {
    // Two cut answers use up the first round of attempts, so the next step is an offer to the
    // player.
    server->Misbehave(Publish("b/one"), Fault::Truncate(), 2);
    Boot();
    const auto first = manager->LoadHolder<SceneObject>({"b/one", "thing"});
    const auto second = manager->LoadHolder<SceneObject>({"b/one", "thing"});
    AwaitRetryOffer();
    // The part that did arrive must not stay behind in the cache.
    EXPECT_TRUE(CachedBundles().empty());
    // One answer serves both callers, as they wait for the same bundle.
    screens->retries.at(0)();
    // Releasing the first holder must not take the bundle from the second, which is checked after
    // frames have given the unload a chance to run.
    Await(first)->Release();
    RunFrames(2);
    EXPECT_TRUE(Await(second)->IsAssetLoaded());
    second->GetValue()->Release();
    RunFrames(2);
    EXPECT_EQ(AssetBundleLoader::GetLoadeds(), 0);
}

TEST_F(Downloads, AMissingBundleFailsAfterTwoGrantedRetries) {
    // Listed but not published, so the server answers 404. The version abcdef becomes the path
    // ab/cd/ef.
    List("b/gone", "abcdef");
    Boot();
    ExpectWarning("The bundle b/gone could not be loaded");
    const auto load = Load("b/gone");
    for (int granted = 0; granted < 2; ++granted) {
        AwaitRetryOffer();
        // Empties the list before the retry is called, so that the next wait sees a new offer and
        // not this one.
        std::exchange(screens->retries, {}).at(0)();
    }
    EXPECT_FALSE(Await(load));
    EXPECT_NE(load->GetError().Message().find("responseCode(404)"), std::string::npos);
    // The first round and the two granted ones make three rounds, with two requests in each.
    EXPECT_EQ(Fetches("ab/cd/ef"), 6u);
    EXPECT_EQ(screens->loadFailures, 1);
}

TEST_F(Downloads, ABundleTheManifestDoesNotListFailsWithoutAFetch) {
    Publish("b/one");
    Boot();
    const std::size_t before = Fetches();
    // Both loads below refer to the same unlisted bundle.
    ExpectWarning("The bundle b/unlisted could not be loaded");
    const auto tried = manager->TryLoad<SceneObject>({"b/unlisted", "thing"});
    const auto load = Load("b/unlisted");
    EXPECT_FALSE(Await(tried));
    EXPECT_FALSE(Await(load));
    EXPECT_TRUE(load->GetError().Is<NotInManifestException>());
    EXPECT_EQ(screens->loadFailures, 1); // the plain load's, not the tried one's
    EXPECT_EQ(Fetches(), before);
    EXPECT_EQ(screens->icons, 0);
    // The failures must not disturb a bundle that is listed.
    EXPECT_TRUE(Await(Load("b/one")));
}

TEST_F(Downloads, AnAbortFailsThoseWhoWaitForTheAnswer) {
    List("b/gone", "abcdef");
    Boot();
    const auto load = Load("b/gone");
    // Makes sure that the load is waiting for the player's answer when the abort comes.
    AwaitRetryOffer();
    manager->AllCacheClear(false, {});
    // No frame runs after the abort, so the waiting load must fail inside that call. The failure
    // count stays at 0, because an abort is not reported to the player.
    EXPECT_TRUE(load->GetError().Is<AbortLoadingException>());
    EXPECT_EQ(screens->loadFailures, 0);
    EXPECT_FALSE(AssetBundleLoader::Initialized());
}

TEST_F(Downloads, ADamagedCachedBundleIsFetchedAgainAndADamagedDownloadIsNotKept) {
    const std::string path = Publish("b/one");
    Boot();
    Await(Load("b/one"));
    // Overwrites the cached file and boots again, so that the load has to read the damaged file
    // from disk and cannot use a bundle that is still open.
    const auto damageAndLoad = [&] {
        Files::WriteAtomically(Cache() / CachedBundles().at(0), "damaged");
        Boot();
        return Await(Load("b/one"));
    };
    EXPECT_TRUE(damageAndLoad());
    // One request for the first load and one to replace the damaged file.
    EXPECT_EQ(Fetches(path), 2u);

    // Now the host's file is damaged too. The cached one is refused and so is the new download,
    // which must leave the cache empty.
    Files::WriteAtomically(Bundles() / path, "damaged");
    EXPECT_FALSE(damageAndLoad());
    EXPECT_TRUE(CachedBundles().empty());
}

TEST_F(Downloads, AFullDiskLeavesNoFile) {
    const std::string path = Publish("b/one");
    Boot();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Limits files to 16 bytes, so a write fails partway as on a full disk. The hard limit is
    // kept, which allows the soft one to be raised again.
    const rlimit full{.rlim_cur = 16, .rlim_max = usual.rlim_max};
    // Exceeding the limit raises this signal, which would end the process by default. Ignored, it
    // lets the write return an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const auto load = Load("b/one");
    // Stored and asserted later, because a fatal assertion here would return with the limit still
    // applied to the whole process.
    const bool offered = RunUntilInRealTime([&] { return !screens->retries.empty(); });
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    ASSERT_TRUE(offered);
    EXPECT_TRUE(CachedBundles().empty());
    screens->retries.at(0)();
    EXPECT_TRUE(Await(load));
}

TEST_F(Downloads, AHostileManifestTouchesNothingOutsideTheCache) {
    const fs::path victim = server.Directory() / "victim.file";
    Files::WriteAtomically(victim, "precious");
    const std::string absolute = (server.Directory() / "victim").string();
    // Two names that lead out of the cache folder, by an absolute path and by steps upwards, then
    // a version too short for a path and a version that contains such steps.
    List(absolute, "aaaa");
    List("../../../victim", "bbbb");
    List("b/short", "abc");
    List("b/steps", "x/../../y");
    Boot();
    const std::size_t before = Fetches();
    for (const auto& [name, record] : records)
        EXPECT_FALSE(Await(Load(name))) << name;
    EXPECT_EQ(screens->loadFailures, 4);
    // All four are refused before a request is sent, and the file outside keeps its text.
    EXPECT_EQ(Fetches(), before);
    EXPECT_EQ(Files::ReadText(victim), "precious");

    // The dependency table points to bundle 99 while four are listed, so the whole manifest is
    // refused.
    Boot("[[[99]]]");
    EXPECT_EQ(screens->manifestFailures, 1);
}

TEST_F(Downloads, FalseSizesInTheManifestChangeOnlyWhatIsMeasured) {
    // The claimed sizes are far from the real ones: one negative, the other the largest 32-bit
    // value.
    Publish("b/small", "small", -1, -1000);
    Publish("b/large", "large", -1, std::numeric_limits<int32_t>::max());
    Boot();
    const std::vector<AssetPath::AssetPathData> paths = {{"b/small", ""}, {"b/large", ""}};
    // The claims are added as they stand, which gives 1000 less than the largest value.
    EXPECT_EQ(manager->GetDownloadSize(paths), std::numeric_limits<int32_t>::max() - 1000);
    manager->StartRoutine(manager->PreDownload(paths, Priority::Low, false));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !manager->IsPreDownloading(); }));

    // The wrong sizes do not stop either bundle from being stored and read.
    EXPECT_EQ(CachedBundles().size(), 2u);
    EXPECT_EQ(Await(Load("b/small"))->Tag(), "small");
    EXPECT_EQ(Await(Load("b/large"))->Tag(), "large");
}

TEST_F(Downloads, ADependencyCycleLoadsAndUnloads) {
    Publish("b/one", "first", 0);
    Publish("b/two", "first", 1);
    // Row 0 of the table belongs to b/one and names bundle 1; row 1 belongs to b/two and names
    // bundle 0. Each bundle thus needs the other.
    Boot("[[[1]], [[0]]]");
    // An empty asset name holds the bundle alone, without reading anything from it.
    const auto holder = Await(manager->LoadHolder<SceneObject>({"b/one", ""}));
    EXPECT_TRUE(Bundle::FindOpen("b/two"));
    holder->Release();
    RunFrames();
    // Releasing the one holder must close both bundles, although each is still named by the other.
    EXPECT_TRUE(Bundle::AllOpen().empty());
}

TEST_F(Downloads, AMissingAssetIsAnErrorAndACancelHidesTheIcon) {
    Publish("b/one");
    Boot();
    ResourceHolderLoader<SceneObject> loader;
    // Not awaited, so it is under way when the same loader is given the next path, which cancels
    // it.
    const auto canceled = loader.Load({"b/one", "thing"});
    EXPECT_EQ(screens->icons, 1);
    const auto missing = loader.Load({"b/one", "nothing"});
    Await(missing);
    EXPECT_TRUE(missing->GetError());
    // A cancelled load neither goes on waiting nor counts as a success. Its icon must go as well,
    // or the count below would stay at 1.
    EXPECT_FALSE(canceled->KeepWaiting() || canceled->Succeeded());
    EXPECT_EQ(screens->icons, 0);
}

TEST_F(Downloads, AnOpenBundleAnswersAtOnceAndEachHolderAndTheCacheKeepItOpen) {
    Publish("b/one");
    Boot();
    // Awaited first, so that the bundle is open and the asset read before the others ask.
    const Ptr<ResourceHolder<SceneObject>> first = Await(manager->LoadHolder<SceneObject>({"b/one", "thing"}));
    ASSERT_TRUE(first);
    const std::size_t fetches = Fetches();

    const auto second = manager->LoadHolder<SceneObject>({"b/one", "thing"});
    const auto cached = manager->Load<SceneObject>({"b/one", "thing"}, /*isCache=*/true);
    const auto bare = manager->LoadHolder<SceneObject>({"b/one", ""});
    // No frame has run since the requests, so each of them must have been answered within its own
    // call.
    for (const auto& loading : std::vector<Ptr<IFuture<>>>{second, cached, bare})
        EXPECT_TRUE(loading->Completed());
    // The named request comes with its asset, while the bare one holds the bundle and no asset.
    EXPECT_TRUE(second->Succeeded() && second->GetValue()->IsAssetLoaded());
    EXPECT_EQ(cached->GetValue(), first->GetAsset());
    EXPECT_TRUE(bare->Succeeded() && !bare->GetValue()->IsAssetLoaded());
    EXPECT_EQ(Load("b/one")->GetValue(), first->GetAsset());
    const auto absent = manager->Load<SceneObject>({"b/one", "nothing"});
    EXPECT_TRUE(absent->Completed() && absent->GetError());
    // A loader holds an asset that was read before with nothing to wait for, and one that the bundle lacks fails at
    // once.
    ResourceHolderLoader<SceneObject> loader;
    EXPECT_FALSE(loader.LoadToAwait({"b/one", "thing"}));
    EXPECT_TRUE(loader.IsCompleted() && loader.IsSucceeded() && !loader.IsLoading() && loader.IsAssetLoaded());
    EXPECT_EQ(loader.GetLoadAsset(), first->GetAsset());
    ResourceHolderLoader<SceneObject> lacking;
    const auto lacked = lacking.LoadToAwait({"b/one", "nothing"});
    ASSERT_TRUE(lacked);
    EXPECT_TRUE(lacked->Completed() && lacked->GetError() && lacking.IsFailed() && !lacking.GetLoadAsset());
    EXPECT_EQ(Fetches(), fetches);
    EXPECT_EQ(screens->icons, 0);

    // The holders, the loaders and the cache each keep the bundle open, until the last of them lets go.
    first->Release();
    second->GetValue()->Release();
    bare->GetValue()->Release();
    lacking.Release(true, false);
    RunFrames(2);
    // The plain holders and the failed loader are gone; the other loader and the cache still hold
    // the bundle.
    EXPECT_TRUE(Bundle::FindOpen("b/one"));
    loader.Release(true, false);
    EXPECT_FALSE(loader.IsCompleted() || loader.GetLoadAsset());
    RunFrames(2);
    EXPECT_TRUE(manager->IsLoadCache("b/one"));
    // Only the cache is left now. Releasing it by name is what finally closes the bundle.
    EXPECT_TRUE(Bundle::FindOpen("b/one"));
    EXPECT_TRUE(manager->Release("b/one"));
    RunFrames(2);
    EXPECT_TRUE(Bundle::AllOpen().empty());
}

TEST_F(Downloads, AHeldAssetIsHeldAgainAtOnceOnlyWhileItsBundleAndFileAreThoseItCameFrom) {
    Publish("b/one");
    Boot();
    const AssetPath::AssetPathData thing{"b/one", "thing"};
    ResourceHolderLoader<SceneObject> first;
    // Nothing has been loaded yet. The call refuses and leaves the loader untouched instead of
    // starting a load.
    EXPECT_FALSE(first.HoldListed(thing));
    EXPECT_FALSE(first.IsCompleted());
    Await(first.Load(thing));
    const Ptr<SceneObject> asset = first.GetLoadAsset();
    ASSERT_TRUE(asset);

    // Held at once the ordinary way first, and then from the index.
    ResourceHolderLoader<SceneObject> again;
    // Refused although the bundle is open, because the asset is not in the index yet. The ordinary
    // call then finds it at once, returning nothing to wait for, and after that the index can
    // answer.
    EXPECT_FALSE(again.HoldListed(thing));
    EXPECT_FALSE(again.LoadToAwait(thing));
    EXPECT_TRUE(again.HoldListed(thing));
    EXPECT_TRUE(again.IsSucceeded() && again.GetLoadAsset() == asset);
    ResourceHolderLoader<SceneObject> lacking;
    EXPECT_FALSE(lacking.HoldListed({"b/one", "nothing"}));
    // The name must match exactly, including upper and lower case.
    EXPECT_FALSE(lacking.HoldListed({"b/one", "Thing"}));

    // Once the bundle is unloaded, the asset that is still held is not given out again, nor after the bundle reopens.
    first.Release(false, false);
    again.Release(false, false);
    RunFrames(2);
    ASSERT_FALSE(Bundle::FindOpen("b/one"));
    // The test still has its own reference to the asset, but that does not count: what matters is
    // whether its bundle is open.
    EXPECT_FALSE(again.HoldListed(thing));
    EXPECT_FALSE(manager->HoldLoaded<SceneObject>(thing));
    Await(first.Load(thing));
    const Ptr<SceneObject> reopened = first.GetLoadAsset();
    // A reopened bundle reads a new object, so handing out the old one would mix two generations
    // of the same asset.
    ASSERT_TRUE(reopened && reopened != asset);
    EXPECT_FALSE(again.LoadToAwait(thing));
    EXPECT_TRUE(again.HoldListed(thing));
    EXPECT_EQ(again.GetLoadAsset(), reopened);

    // A destroyed template is not held again.
    again.Release(false, false);
    DestroyImmediately(reopened);
    EXPECT_FALSE(again.HoldListed(thing));
    EXPECT_FALSE(manager->HoldLoaded<SceneObject>(thing));

    // What was held from the index passes the wish to destroy the templates on to the bundle, which closes once the
    // last hold lets go.
    first.Release(false, false);
    RunFrames(2);
    Await(first.Load(thing));
    EXPECT_FALSE(again.LoadToAwait(thing));
    EXPECT_TRUE(again.HoldListed(thing));
    const Ptr<SceneObject> last = again.GetLoadAsset();
    ASSERT_TRUE(last);
    first.Release(false, false);
    RunFrames(2);
    EXPECT_TRUE(Bundle::FindOpen("b/one"));
    EXPECT_FALSE(last->IsDestroyed());
    // The first flag asks for the templates to be destroyed. The earlier release by the other
    // loader did not ask for it and left the asset alive.
    again.Release(true, false);
    EXPECT_FALSE(again.IsCompleted() || again.GetLoadAsset());
    RunFrames(2);
    EXPECT_FALSE(Bundle::FindOpen("b/one"));
    EXPECT_TRUE(last->IsDestroyed());
}

TEST_F(Downloads, ASilentPreDownloadRetriesUntilTheFilesAreStored) {
    // Five failures are more than the two attempts after which a plain load asks the player, so
    // this passes only if the download goes on by itself.
    server->Misbehave(Publish("b/one"), Fault::Status(503), 5);
    Boot();
    const std::vector<AssetPath::AssetPathData> paths = {{"b/one", ""}};
    manager->StartRoutine(manager->PreDownload(paths, Priority::Low, false));
    EXPECT_TRUE(RunUntilInRealTime([&] { return !manager->IsPreDownloading(); }));
    // Nothing left to download means that the bundle is stored. The player was not asked at any
    // point.
    EXPECT_EQ(manager->GetDownloadSize(paths), 0);
    EXPECT_TRUE(screens->retries.empty());
}

TEST_F(Downloads, AShownPreDownloadOffersItsRetryUntilTheBundleArrives) {
    const fs::path published = Bundles() / Publish("b/one");
    // Keeps the content so that the same bundle can be put back later. Until then the manifest
    // lists a file that the host lacks.
    const Bytes bundle = Files::ReadBytes(published);
    fs::remove(published);
    Boot();
    const std::vector<AssetPath::AssetPathData> paths = {{"b/one", ""}};
    manager->StartRoutine(manager->PreDownload(paths, Priority::Normal, true));
    for (int offer = 0; offer < 3; ++offer) {
        AwaitRetryOffer();
        // From the second failure on, the offer also holds the cache clear, which mends what the retry cannot.
        EXPECT_EQ(screens->cacheClearOffers, offer);
        EXPECT_EQ(screens->displays, 0);
        EXPECT_TRUE(CachedBundles().empty());
        // The download is still running while the offer is open; it waits for the answer and does
        // not give up.
        EXPECT_TRUE(manager->IsPreDownloading());
        std::exchange(screens->retries, {}).at(0)();
    }
    AwaitRetryOffer();
    // Put back before the retry is accepted, so that this attempt can succeed.
    Files::WriteAtomically(published, bundle);
    screens->retries.at(0)();

    ASSERT_TRUE(RunUntilInRealTime([&] { return !manager->IsPreDownloading(); }));
    // The last offer was not taken out of the list, so a count of 1 shows that no further one
    // came.
    EXPECT_EQ(screens->retries.size(), 1u);
    EXPECT_EQ(manager->GetDownloadSize(paths), 0);
    EXPECT_EQ(screens->displays, 0);
}

TEST_F(Downloads, AFullDiskLeavesNoPartOfABundleAndSaysSoUntilThereIsSpace) {
    Publish("b/one");
    Boot();
    const std::vector<AssetPath::AssetPathData> paths = {{"b/one", ""}};
    const std::vector<std::string> before = Files::List(Cache());
    // Makes writes below the cache fail from the first one on, until the disk is freed.
    Files::FillDiskFromWrite(1, Cache());
    manager->StartRoutine(manager->PreDownload(paths, Priority::Normal, true));
    for (int offer = 1; offer <= 2; ++offer) {
        AwaitRetryOffer();
        // Counts up with every offer: each is made for lack of space and not for a failed
        // connection.
        EXPECT_EQ(screens->retriesForSpace, offer);
        EXPECT_EQ(Files::List(Cache()), before) << "a part of the bundle is left behind";
        std::exchange(screens->retries, {}).at(0)();
    }
    AwaitRetryOffer();
    // Freed while the offer stands, so that the retry finds room.
    Files::FreeDisk();
    screens->retries.at(0)();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !manager->IsPreDownloading(); }));
    EXPECT_EQ(manager->GetDownloadSize(paths), 0);
    EXPECT_EQ(CachedBundles().size(), 1u);
}

TEST_F(Downloads, AManifestThatAFullDiskCannotKeepSaysSoAndLoadsOnceThereIsSpace) {
    Publish("b/one");
    // Runs after the restart and before the manager exists, so that storing the manifest is what
    // fails.
    Boot("[]", [&] { Files::FillDiskFromWrite(1, Cache()); });
    EXPECT_EQ(screens->manifestFailuresForSpace, 1);
    EXPECT_EQ(screens->manifestFailures, 0) << "the player was not told that storage is full";
    EXPECT_FALSE(manager->IsInitialized());
    // Boots without the step that fills the disk, so the same manifest can now be stored.
    Boot();
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(Downloads, AManifestThatFailsAgainAlsoOffersToClearTheDownloadedData) {
    Publish("b/one");
    Boot();
    ASSERT_TRUE(manager->IsInitialized());
    const fs::path cache = Cache();
    // Puts a plain file where the cache folder belongs, so nothing can be stored below it.
    const auto damage = [&] {
        fs::remove_all(cache);
        Files::WriteAtomically(cache, "a file where the folder of the downloads should be");
    };
    // Each start in the same client, as after going back to the title.
    for (const int offers : {0, 1, 1}) {
        damage();
        // Only the manager is replaced. Boot would restart the client, and these starts have to
        // follow each other within one.
        DestroyImmediately(manager->GetSceneObject());
        // A new recorder for each start, so that the counts do not add up over the loop.
        screens = Make<RecordingResourceShell>();
        ResourceShell::Replace(screens);
        manager = SceneObject::Create()->AddComponent<ResourceManager>();
        ASSERT_TRUE(
            RunUntilInRealTime([&] { return screens->manifestFailures + screens->manifestCacheClearOffers > 0; }));
        EXPECT_EQ(screens->manifestCacheClearOffers, offers);
    }
}

TEST_F(Downloads, ALanguagesPublishedConsentPicturesAreRetriedAndNeverSwappedForAnothers) {
    const std::string own = Publish(AssetPath::StartupDialog::NameData("TOS_v2_jp").AssetBundleName);
    const std::string fallback = Publish(AssetPath::StartupDialog::NameData("TOS_v2_us").AssetBundleName);
    // Two cut answers lead to a retry offer, as for other bundles.
    server->Misbehave(own, Fault::Truncate(), 2);
    Boot();
    const auto loading = StartupDialogData::TryLoad("TOS", "jp");
    AwaitRetryOffer();
    EXPECT_FALSE(loading->Completed());
    // The question is still open at this point. A published picture set that fails to arrive must
    // not be replaced by the other language's while the player can retry.
    EXPECT_EQ(Fetches(fallback), 0u) << "the fallback's pictures were fetched";
}

TEST_F(Downloads, APartOfARawFileIsNotKept) {
    Boot();
    // Takes the stored file's name from the client, so the host publishes it under the name that
    // will be requested.
    const std::string name = RawAssetDownloader::GetFileOutputPath("movie.mp4").filename().string();
    Files::WriteAtomically(HostRoot() / "assets/streaming" / name, "the whole movie");
    server->Misbehave(name, Fault::Truncate());
    // The cut download yields an empty path and leaves no file. The second request gets the whole
    // one, as the fault applies once.
    EXPECT_EQ(Await(manager->LoadRawData("movie.mp4", true)), "");
    EXPECT_FALSE(RawAssetDownloader::IsExistFile("movie.mp4"));
    EXPECT_EQ(Files::ReadText(Await(manager->LoadRawData("movie.mp4", true))), "the whole movie");
    EXPECT_EQ(screens->displays, 0);
}

TEST_F(Downloads, TenMegabytesAreConfirmedAndBatchesStartedMeanwhileJoinTheNextOne) {
    // The limit is 10 x 1024 x 1024 = 10485760 bytes. The first bundle claims one byte less and
    // the second exactly that.
    constexpr int32_t TEN_MEGABYTES = 10 << 20;
    Publish("b/one", "first", -1, TEN_MEGABYTES - 1);
    Publish("b/two", "first", -1, TEN_MEGABYTES);
    Publish("b/three", "first", -1, 1);
    Boot();
    std::vector<std::string> calls;
    // Starts a download of the given bundles and notes its start and end. The name is captured by
    // value, because the callbacks run after this function has returned.
    const auto batch = [&](const std::string& name, const std::vector<std::string>& bundles) {
        const auto list = Make<AssetBatchDownloadList>();
        for (const std::string& bundle : bundles)
            list->AddAssetPathData({bundle, "thing"});
        list->PreDownloadAll(
            Priority::Normal, false, [&calls, name] { calls.push_back(name + " starts"); },
            [&calls, name] { calls.push_back(name + " ends"); }, true);
        return list;
    };

    const auto justUnder = batch("one", {"b/one"});
    // Two entries are the start and end of the first batch, which came through without a question.
    ASSERT_TRUE(RunUntilInRealTime([&] { return calls.size() == 2; }));
    EXPECT_TRUE(screens->confirmations.empty());

    const auto confirmed = batch("two", {"b/two"});
    RunFrames(2);
    ASSERT_EQ(screens->confirmations.size(), 1u);
    // Both batches are started while the second one waits for its confirmation, so they have to
    // queue behind it.
    const auto takesOver = batch("three", {"b/three"});
    const auto findsNothing = batch("four", {"b/one", "b/three"});
    RunFrames(2);
    // Nothing may start before the player has agreed.
    EXPECT_EQ(calls.size(), 2u);
    screens->confirmations.at(0)();
    // Two entries each for the first three batches. The fourth has nothing left to fetch, since
    // b/one is stored and b/three comes with the third batch, so it adds none.
    ASSERT_TRUE(RunUntilInRealTime([&] { return calls.size() == 6; }));
    // Leaves time for a surplus call of the fourth batch, which the comparison below would then
    // catch.
    RunFrames(4);

    EXPECT_THAT(calls, ElementsAre("one starts", "one ends", "two starts", "two ends", "three starts", "three ends"));
    EXPECT_EQ(screens->confirmations.size(), 1u);
    EXPECT_EQ(manager->GetDownloadSize(std::vector<std::string>{"b/one", "b/two", "b/three"}), 0);
    EXPECT_FALSE(manager->IsPreDownloading());
}

TEST_F(Downloads, ARawImageShowsTheTextureOfItsPathAndNothingForAnEmptyOne) {
    Publish("b/picture",
            BundleArchive::Pack("b/picture", {{"picture.png", Bitmap::Filled(2, 2, {9, 9, 9, 255}).EncodePng()}}));
    Boot();
    const Handle<SceneObject> object = SceneObject::Create();
    const Handle<RawImage> image = object->AddComponent<RawImage>();
    const Handle<RawImageAssetBinder> binder = object->AddComponent<RawImageAssetBinder>();
    const AssetPath::AssetPathData picture = {"b/picture", "picture"};

    binder->SetValue(picture);
    // The image stays switched off until its texture has arrived, so no blank area is drawn
    // meanwhile.
    EXPECT_FALSE(image->IsEnabled());
    ASSERT_TRUE(RunUntilInRealTime([&] { return image->IsEnabled(); }));
    EXPECT_EQ(image->GetTexture()->Width(), 2);

    // Empty takes two forms: a bundle without an asset name, and a path with neither.
    for (const AssetPath::AssetPathData& empty :
         {AssetPath::AssetPathData{"b/picture", ""}, AssetPath::AssetPathData{}}) {
        // The picture is requested again and replaced at once, so the test also covers a load that
        // is overtaken by the empty path.
        binder->SetValue(picture);
        binder->SetValue(empty);
        ASSERT_TRUE(RunUntilInRealTime([&] { return screens->icons == 0; }));
        // Long enough for a load that was not cancelled to show.
        std::ignore = RunUntilInRealTime([&] { return image->IsEnabled(); }, 0.5);
        EXPECT_FALSE(image->IsEnabled() || image->GetTexture());
    }
}

TEST(BuiltContent, HoldsEverythingThatStartUpFetches) {
    const Handle<ResourceManager> manager = StartAssets();
    const auto list = Make<AssetBatchDownloadList>();
    // Filling the list is a routine of its own and has to end before the names are read.
    const RoutineHandle filling = manager->StartRoutine(AssetBatchDownloadListExtensions::CommonAsset(list));
    ASSERT_TRUE(RunUntil([&] { return !filling.IsRunning(); }));
    // Every bundle that start-up asks for must be in the manifest, or the download after it could
    // not succeed.
    for (const std::string& name : list->ReferenceNameList())
        ASSERT_TRUE(manager->IsExistsAssetBundle(name)) << name;

    const RoutineHandle download = list->PreDownloadAll(Priority::Normal, false);
    ASSERT_TRUE(RunUntil([&] { return !download.IsRunning(); }));
    // Measured after the download, so 0 means that everything on the list is stored.
    EXPECT_EQ(list->CalcDownloadSize(), 0);
}

TEST(CustomManifest, ListsADiamondDepthFirstAndRefusesARepeatedName) {
    using namespace Manifest;
    // The last number selects a dependency row. A takes row 0, which names bundles 1 and 2, so B
    // and C. Both of these take row 1, which names D. D points to row 2, which does not exist and
    // so gives it no dependencies.
    const std::vector<BundleData> bundles = {
        {"A", "a", 0, 0, 0}, {"B", "b", 0, 0, 1}, {"C", "c", 0, 0, 1}, {"D", "d", 0, 0, 2}};
    const std::vector<BundleDataDependencies> dependencies = {{{1, 2}}, {{3}}};
    // B comes first and its own dependency D directly after it, then C. D is reached a second time
    // through C but listed once.
    EXPECT_EQ(Make<CustomManifest>("", bundles, dependencies)->GetAllDependencies("A"),
              (IManifest::Names{"B", "D", "C"}));
    // Four copies of the same record repeat the name A.
    EXPECT_THROW(Make<CustomManifest>("", std::vector(4, bundles[0]), dependencies), ArgumentException);
}

TEST(CustomManifest, FindsTheVersionItKeepsOfAListedBundleAndNoneOfAnUnknownOne) {
    using namespace Manifest;
    const auto manifest =
        Make<CustomManifest>("", std::vector<BundleData>{{"A", "a1", 0, 0, -1}}, std::vector<BundleDataDependencies>{});
    const CustomManifestWrapper wrapper(manifest);
    // The wrapper must answer just as the manifest it wraps, so both go through the same checks.
    for (const IManifest* each :
         {static_cast<const IManifest*>(manifest.Get()), static_cast<const IManifest*>(&wrapper)}) {
        const std::string* version = each->FindAssetBundleVersion("A");
        ASSERT_TRUE(version);
        EXPECT_EQ(*version, each->GetAssetBundleVersion("A"));
        // An unknown bundle gives a null pointer here, while the getter below returns a text that
        // is not empty. Callers that need to tell the two cases apart must use the pointer.
        EXPECT_EQ(each->FindAssetBundleVersion("B"), nullptr);
        EXPECT_FALSE(each->GetAssetBundleVersion("B").empty());
    }
}

TEST(AssetPath, PadsNumbersAndNamesTheAsset) {
    using namespace AssetPath;
    EXPECT_EQ(TownScene::NameData(90010004101), (AssetPathData{"map/town/scene/90010004101", "90010004101"}));
    // The first id is padded to eight digits and the second to seven, so 1020 and 3 become
    // 00001020 and v0000003.
    EXPECT_EQ(Voice::NameData(1020, 3), (AssetPathData{"voice/00001020/v0000003", "v0000003"}));
    // The minus sign is not counted among the six digits.
    EXPECT_EQ(AIBT::NameData("mns/x", -7), (AssetPathData{"ai/mns/x_-000007", "mns/x_-000007"}));
    EXPECT_EQ(Episode_Prop_Motion::AssetName("a/b"), "a/b");
    // Some categories name a bundle without an asset in it.
    EXPECT_EQ(FieldAsset::NameData("x").AssetName, "");
}

TEST(AssetPath, NamesAskedAgainAreTheSameWhateverWasAskedBetween) {
    using namespace AssetPath;
    // More values than a category keeps the names of, asked twice over and in another order, with a text of the
    // caller's that changes in between.
    std::string kind = "seq";
    for (int round = 0; round < 3; ++round) {
        for (int32_t id = 0; id < 40; ++id) {
            // The middle round runs from 39 down to 0, so the names are not asked in the order in
            // which they were first made.
            const int32_t asked = round == 1 ? 39 - id : id;
            const AssetPathData expected = {Format("character/enemy/attack/en_{0:D6}_{1}_list", asked, kind),
                                            Format("en_{0:D6}_{1}_list", asked, kind)};
            ASSERT_EQ(Enemy_Attack::NameData(asked, kind), expected) << round << " " << asked;
            // The immediate repeat must give the same name as the call before it.
            ASSERT_EQ(Enemy_Attack::NameData(asked, kind), expected) << round << " " << asked;
        }
        // The text is "seq" in the first round, "motion" in the second and "seq" again in the
        // third. A name remembered by its number alone would carry the wrong text from the second
        // round on.
        kind = round == 0 ? "motion" : "seq";
    }
}

// Compares the filler with the general formatter for plain texts, padding, swapped places,
// negative and very large numbers, and escaped braces. For example, D3 turns -7 into -007, and D2
// leaves 12345 as it is, since padding does not shorten.
TEST(AssetPath, FillsNamesAsFormatDoes) {
    using AssetPath::Detail::FillName;
    const std::string_view text = "m/x";
    const struct {
        // Only labels a failure; the two results are already computed when the table is built.
        std::string_view format;
        std::string filled;
        std::string formatted;
    } cases[] = {
        {"plain", FillName("plain", 7), Format("plain", 7)},
        {"{0:D6}_{1}", FillName("{0:D6}_{1}", 12, text), Format("{0:D6}_{1}", 12, text)},
        {"{1}_{0:D2}", FillName("{1}_{0:D2}", 12345, text), Format("{1}_{0:D2}", 12345, text)},
        {"{0:D3} negative", FillName("{0:D3}", -7), Format("{0:D3}", -7)},
        {"{0:D0}", FillName("{0:D0}", 0), Format("{0:D0}", 0)},
        {"{0:D13} 64 bits", FillName("{0:D13}", uint64_t{90010004101}), Format("{0:D13}", uint64_t{90010004101})},
        {"{0} largest", FillName("{0}", UINT64_MAX), Format("{0}", UINT64_MAX)},
        {"{0,4}", FillName("{0,4}", 7), Format("{0,4}", 7)},
        {"{0:X2}", FillName("{0:X2}", 255), Format("{0:X2}", 255)},
        {"{0:D3} of a text", FillName("{0:D3}", text), Format("{0:D3}", text)},
        {"{{0}}", FillName("{{{0}}}", 7), Format("{{{0}}}", 7)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.filled, each.formatted) << each.format;
    // The format asks for a second argument that is not given. The next one has a brace that is
    // not closed.
    EXPECT_THROW(FillName("{1}", 7), FormatException);
    EXPECT_THROW(FillName("{0", 7), FormatException);
}

TEST(ResourceUtils, FormatsSizes) {
    // Zero is shown as the unit alone, without a number.
    EXPECT_EQ(ResourceUtils::ConvertSizeToByte(0), "B");
    EXPECT_EQ(ResourceUtils::ConvertSizeToByte(1023), "1023B");
    // 1536 / 1024 = 1.5, so units step by 1024 and not by 1000.
    EXPECT_EQ(ResourceUtils::ConvertSizeToByte(1536), "1.5kB");
    // 2 to the power of 50 is 1024 terabytes. There is no larger unit to move on to, so the number
    // itself grows.
    EXPECT_EQ(ResourceUtils::ConvertSizeToByte(int64_t{1} << 50), "1024TB");
}

} // namespace

} // namespace Velk
