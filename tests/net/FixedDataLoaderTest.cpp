/*
 * Tests how master data is downloaded, cached in enciphered form and retried, by running the
 * loader against the development server. The fixture first asks the server for the list of data
 * kinds, and the tests then load those kinds while they spoil the cache file, the announced hash,
 * the answers or the network's reachability. Success is mostly judged by counting the requests
 * that reached the server, which tells a cache hit from a download. A last test covers how the
 * base address is chosen.
 */
#include "net/masterdata/FixedDataLoader.h"

#include "data/equipment/WeaponRecords.h"
#include "engine/core/storage/Files.h"
#include "engine/http/HttpTransfer.h"
#include "net/endpoints/BootApis.h"
#include "net/masterdata/Crypto.h"
#include "net/masterdata/FixedDataCache.h"
#include "net/session/NetworkSettings.h"
#include "support/services/NetworkTest.h"

using namespace Velk;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;

namespace {

// The members are initialized in the order of declaration, and later ones use earlier ones: the
// kinds come from the server, weapons is the first of them, and the file's path is worked out from
// weapons. Reordering them would read a member before it is set.
struct FixedDataLoaderTest : NetworkTest {
    FixedDataLoaderTest() { OverrideNetworkReachability(true); }

    // Counts requests that the server received, whether or not it answered them properly, so
    // failed attempts and retries are included.
    std::size_t Downloads() const { return server.Requests("/api/data/load").size(); }

    WireArray<Ptr<FixedDataHashModel>> kinds = Await(network->Request(Make<BootTopApi>()))->FixedDataHashList;
    Ptr<FixedDataHashModel> weapons = kinds.at(0);
    Handle<FixedDataLoader> loader = FixedDataLoader::Create(false, VelkMsgPackFormatter::Create());
    std::filesystem::path file = Make<FixedDataCache>(nullptr)->GetFullFilePath(*weapons);
};

} // namespace

TEST_F(FixedDataLoaderTest, DownloadsEachKindOnceAndKeepsItEnciphered) {
    Register();
    // The second pass stands for a later start with a filled cache. The total is checked in both
    // passes against the same number, so a single further download would fail it.
    for (int boot = 0; boot < 2; ++boot) {
        std::vector<Ptr<FixedDataLoader::Result>> loads;
        for (const auto& kind : kinds) {
            loads.push_back(loader->Load(kind));
        }
        EXPECT_EQ(Await(Future<>::Combine(loads)).at(0)->DataSet->Weapons.at(0)->WeaponId, 1);
        EXPECT_EQ(Downloads(), kinds.size());
    }

    const DevServer::Request request = server.Requests("?version=0&dataType=1&isPc=False").at(0);
    EXPECT_FALSE(request.headers.First("Authorization") || request.headers.First("User-Token"));
    EXPECT_THAT(file.string(), EndsWith("/cache/FixedData/bf21637069135c76b3db69cd9ff29da7"));
    EXPECT_THAT(Files::ReadText(file), Not(HasSubstr("weaponId")));
}

TEST_F(FixedDataLoaderTest, ADamagedCacheFileIsFetchedAgain) {
    Await(loader->Load(weapons));
    const Bytes good = Files::ReadBytes(file);
    // One bit changes and the length stays, which a check of the size alone would miss.
    Bytes flipped = good;
    flipped.at(20) ^= 1;

    // The last case is enciphered correctly but holds other content, so being able to decipher the
    // file must not be enough to accept it.
    for (const Bytes& damaged :
         {Bytes(), Bytes(good.begin(), good.end() - 5), flipped, Crypto::Encrypt(AsBytes("stale"))}) {
        const std::size_t before = Downloads();
        Files::WriteAtomically(file, damaged);
        EXPECT_TRUE(Await(loader->Load(weapons)));
        EXPECT_TRUE(Await(loader->LoadCache(weapons)));
        // Only the first load may reach the server. The one extra request covers both calls, which
        // shows that the fresh data was written back and could be read from the cache.
        EXPECT_EQ(Downloads(), before + 1);
    }
}

TEST_F(FixedDataLoaderTest, DataThatCannotBeCachedIsStillUsed) {
    // The downloaded data no longer matches its announced hash, so it may be used but not stored.
    const std::string hash = std::exchange(weapons->Hash, "other");
    EXPECT_TRUE(Await(loader->Load(weapons)));
    EXPECT_FALSE(exists(file));

    weapons->Hash = hash;
    // A directory that is not empty now stands where the file belongs, so the write cannot
    // succeed, and the load must not fail with it.
    create_directories(file / "in the way");
    EXPECT_TRUE(Await(loader->Load(weapons)));
}

TEST_F(FixedDataLoaderTest, DataWithANullRecordFailsAndIsNotCached) {
    // {"dataSet": {"weapons": [nil]}}, under its own hash: the server vouches for it, but it cannot be stored.
    const Bytes bytes = {0x81, 0xa7, 'd', 'a', 't', 'a', 'S', 'e', 't',  0x81,
                         0xa7, 'w',  'e', 'a', 'p', 'o', 'n', 's', 0x91, 0xc0};
    // The hash is made to fit the bytes, so that the null record is what fails and not the
    // comparison of hashes.
    weapons->Hash = FixedDataCache::ComputeHash(bytes);
    const auto cache = Make<FixedDataCache>(VelkMsgPackFormatter::Create());
    try {
        cache->WriteAndDeserialize(*weapons, bytes);
        ADD_FAILURE() << "a null record was read";
    } catch (const FormatException& error) {
        EXPECT_STREQ(error.what(), "FixedDataSetModel.Weapons[0] is null");
    }
    // The cache must stay empty after the failure, or the next load would find the same unusable
    // data there.
    EXPECT_FALSE(cache->CacheExists(*weapons));
}

TEST_F(FixedDataLoaderTest, KindsThatFailTogetherShareOneAlert) {
    for (const Fault& fault : {Fault::Status(500), Fault::Drop(), Fault::Truncate()}) {
        server->Misbehave("load", fault);
    }
    const auto all =
        Future<>::Combine(std::vector{loader->Load(kinds.at(0)), loader->Load(kinds.at(1)), loader->Load(kinds.at(2))});
    Settle();
    // Three loads failed in three different ways, yet one alert stands for them all.
    ASSERT_EQ(shell->alerts.size(), 1u);

    TakeAlert().onButton();

    EXPECT_EQ(Await(all).size(), 3u);
    // Three failed attempts and three repeats: the single button press sent each kind again once.
    EXPECT_EQ(Downloads(), 6u);
}

TEST_F(FixedDataLoaderTest, GivesUpAtTheSixthFailureThatHadANetwork) {
    // Far more failures than the test sends requests, so the load can end only because the loader
    // stops trying.
    server->Misbehave("load", Fault::Status(500), 99);
    OverrideNetworkReachability(false);
    const auto load = loader->Load(weapons);
    TakeAlert().onButton();
    RunSeconds(2.5);
    // The request may still be under way or have reached the server already, so both are added up:
    // there is one, wherever it is.
    EXPECT_EQ(HttpTransfer::ActiveCount() + Downloads(), 1u);

    OverrideNetworkReachability(true);
    for (int retry = 0; retry < 5; ++retry) {
        TakeAlert().onButton();
    }
    // No alert is answered after the fifth in the loop, so the load has to end by itself here.
    Await(load);

    EXPECT_EQ(load->GetError().Message(), "WebRequest Download Error: Internal Server Error");
    EXPECT_EQ(Downloads(), 7u);
}

TEST_F(FixedDataLoaderTest, CancellingOffersOnlyTheTitle) {
    server->Misbehave("load", Fault::Status(500));
    const auto load = loader->Load(weapons);
    TakeAlert().onCancel();
    // Cancelling brings up a second alert without a button for trying again, and the future stays
    // open meanwhile.
    const NetworkAlert last = TakeAlert();
    EXPECT_TRUE(last.backToTitleOnCancel && !last.onButton && !load->Completed());
}

TEST_F(FixedDataLoaderTest, DisposingAbortsTheDownloadsAndLeavesTheirFuturesOpen) {
    // The long delay keeps the download in progress, so there is something to abort.
    server->Misbehave("load", Fault::Delay(60s));
    const auto load = loader->Load(weapons);
    // Taken before the disposal, so that the object can still be called for the last check.
    const Ptr<FixedDataLoader> pinned = loader.Pin();

    loader->Dispose();
    RunFrames(2);

    EXPECT_EQ(HttpTransfer::ActiveCount(), 0u);
    EXPECT_FALSE(load->Completed());
    EXPECT_TRUE(shell->alerts.empty());
    EXPECT_THROW(pinned->Request(weapons), InvalidOperationException);
}

TEST(NetworkHosts, MasterDataComesFromTheApiSubdomainUnlessItHasAHost) {
    NetworkHosts hosts{.protocol = "https", .apiHost = "example.com"};
    EXPECT_EQ(hosts.GetProductionFixedDataBaseUrl(), "https://api.example.com");
    // A host of its own is used as given, without the "api." that is put before the shared one.
    hosts.masterDataHost = "data.example.com";
    EXPECT_EQ(hosts.GetProductionFixedDataBaseUrl(), "https://data.example.com");
}
