/*
 * Checks the diagnostic and file helpers through what they leave behind: kept entries, logged
 * lines, handed-out ids and listed paths. The stopwatch test listens to the engine log and steps
 * frames to make time pass. The file test builds a small tree under the data directory and expects
 * that tree to be absent at first.
 */
#include "app/utility/diagnostics/AuthoringSupport.h"
#include "app/utility/diagnostics/ObjectLogger.h"
#include "app/utility/diagnostics/Stopwatch.h"
#include "app/utility/files/FileUtility.h"
#include "app/utility/files/PathUtility.h"
#include "engine/core/Log.h"
#include "engine/core/storage/Directories.h"
#include "support/engine/Frames.h"

#include <fstream>

namespace Velk {

namespace {

TEST(ObjectLogger, KeepsOnlyTheLatestEntries) {
    const auto logger = SceneObject::Create()->AddComponent<ObjectLogger>();
    // Adds 101 entries, 0 to 100; the front is then "1", so the starting capacity is 100.
    for (int index = 0; index <= 100; ++index)
        logger->Add(std::to_string(index));
    EXPECT_EQ(logger->LogList.front().Message, "1");
    logger->Capacity = 10;
    // A lowered capacity takes effect at the next Add, which cuts the list straight to 10 rather
    // than dropping one entry.
    logger->Add("last");
    EXPECT_EQ(logger->LogList.size(), 10u);
}

TEST(Stopwatch, ReportsDifferencesOnlyAfterItBegan) {
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after it.
    std::vector<std::string> lines;
    const auto listening =
        EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) { lines.push_back(entry.Text); });
    const TimeLog scope("step {0}", 1);
    Stopwatch::Current(StopwatchType::InGameSetup, "early");
    Stopwatch::Begin(StopwatchType::InGameSetup);
    for (const char* section : {"first", "second"}) {
        Testing::RunFrames(60);
        Stopwatch::Current(StopwatchType::InGameSetup, section);
    }
    ASSERT_EQ(lines.size(), 3u);
    // The text gives the difference since the last report, 1, and the total, 2: each 60 frames
    // make one second.
    EXPECT_THAT(lines.back(), testing::EndsWith("前回からの差分: 1, トータル時間: 2"));
}

TEST(ControlIdContainer, GivesStableDistinctIds) {
    Editors::ControlIdContainer ids;
    const int last = ids.GetID(3);
    EXPECT_NE(ids.GetID(0), last);
    EXPECT_EQ(ids.GetID(3), last);
}

TEST(FileUtility, FindsMatchingFilesAtAnyDepth) {
    const std::string root = PathUtility::CombineWithReplaceSeparator(Directories::Data().string(), "listing");
    EXPECT_TRUE(FileUtility::FindPathList(root).empty());
    // A directory whose name fits "*.txt" must not be listed; counting it would give three matches
    // instead of two.
    std::filesystem::create_directories(root + "/deep.txt");
    for (const char* name : {"/a.txt", "/b.png", "/deep.txt/c.txt"})
        std::ofstream(root + name).put('x');
    const auto isDeep = [&](const std::string& path) {
        return PathUtility::GetDirectoryNameWithReplaceSeparator(path) != root;
    };
    EXPECT_EQ(FileUtility::FindPathList(root, {}, "*.txt").size(), 2u);
    EXPECT_THAT(FileUtility::FindPathList(root, isDeep), testing::ElementsAre(root + "/deep.txt/c.txt"));
}

} // namespace

} // namespace Velk
