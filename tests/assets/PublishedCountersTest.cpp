/*
 * Takes a snapshot of one counter category through a recorder that turns the counters into text
 * lines, and compares the lines, order included, with the expected list. The counters are reached
 * without an object, so tests in one process share them. The expected numbers therefore hold only
 * if nothing has been downloaded and no bundle loader has been set up before.
 */
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/download/DownloadMethod.h"
#include "framework/diagnostics/PerfSnapshot.h"

namespace Nivora::Diagnostics {

namespace {

using testing::ElementsAre;

/// Notes each counter as "display name=value".
struct Notes final : ISnapshotRecorder {
    using Text = std::string_view;

    void BeginCategory(Text) override {}
    void EndCategory() override {}
    void RecordInt(Text, Text name, std::int32_t value) override { Note(name, value); }
    void RecordLong(Text, Text name, std::int64_t value) override { Note(name, value); }
    void RecordFloat(Text, Text name, float value) override { Note(name, value); }
    void RecordDouble(Text, Text name, double value) override { Note(name, value); }
    void RecordString(Text, Text name, Text value) override {
        lines.push_back(std::string(name) + "=" + std::string(value));
    }

    void Note(Text name, auto value) { lines.push_back(std::string(name) + "=" + std::to_string(value)); }
    std::vector<std::string> lines;
};

std::vector<std::string> Snapshot(std::string_view category) {
    Notes notes;
    PerfSnapshot::Take(category, notes);
    return notes.lines;
}

TEST(PublishedCounters, TheDownloaderCountsWhatItFetched) {
    FileDownload::Diagnostics::IncTotalDownloadCount();
    // Above 4294967296, so the total comes out right only if it is summed and recorded in 64 bits.
    FileDownload::Diagnostics::AddTotalDownloadBytes(5'000'000'000);
    EXPECT_THAT(Snapshot("file-downloader"), ElementsAre("総ダウンロード数=1", "総ダウンロードバイト=5000000000"));
}

TEST(PublishedCounters, TheBundleCountersReadMinusOneWithoutALoader) {
    // With a loader the -1 would not be expected, so the test stops here.
    ASSERT_FALSE(AssetBundles::AssetBundleLoader::Initialized());
    EXPECT_THAT(Snapshot("asset-bundle-loader"),
                ElementsAre("ロード済みバンドル数=-1", "総ロード回数=-1", "総アンロード回数=-1"));
}

} // namespace

} // namespace Nivora::Diagnostics
