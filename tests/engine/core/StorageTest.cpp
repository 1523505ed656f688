/*
 * Exercises file, preference and settings storage against real files, mostly through failures:
 * refused writes, cut-off or missing contents, an unreadable folder, malformed settings. The
 * preference tests change files behind the back of the loaded values and then call Reload, which
 * plays the part of a restart. Preferences and Files are used without an instance, so what one
 * step sets stays in force for the next. Errors that a step is meant to report are announced with
 * ExpectError before the call that reports them.
 */
#include "engine/core/Error.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/storage/Settings.h"
#include "support/engine/ExpectedErrors.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an error
    // code instead, so it has to be ignored before the limit drops.
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit is lowered. An unprivileged process cannot raise a hard limit again,
        // so the destructor could not restore it.
        const rlimit tiny{4, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet the tiny limit with the old signal
        // handling in force.
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Limit{};
    void (*m_Handler)(int);
};

TEST(Files, AFailedWriteLeavesTheOldContentsAndNoLitter) {
    const std::filesystem::path file = Directories::Data() / "a/b.txt";
    Files::WriteAtomically(file, "old");
    // The temporary FullDisk lives to the end of the full expression, so it covers the write and
    // is gone, even on a throw, before the checks below.
    EXPECT_THROW((FullDisk(), Files::WriteAtomically(file, "new and longer")), IoException);
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_THAT(Files::List(Directories::Data()), ElementsAre("a/b.txt"));
    EXPECT_THROW(Files::ReadBytes(file.parent_path()), IoException);
}

TEST(Files, KnowsUnsafePaths) {
    // Two dots inside a name are harmless; only a whole component of ".." climbs out of the
    // folder.
    EXPECT_TRUE(Files::IsSafeRelativePath("ui/a..b/c.png"));
    for (const char* path : {"", "/a", "a/../../b", "..", "a//b", "a/", "./a", "a\\b"})
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
}

TEST(Preferences, OnlySavedValuesSurviveARestart) {
    Preferences::SetString("name", "リア");
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("volume", 0.1f);
    ASSERT_TRUE(Preferences::Save());
    // This deletion is never saved, so Reload has to bring the name back.
    Preferences::DeleteKey("name");
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetString("name"), "リア");
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // The key exists but holds a string, so the integer getter gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
}

TEST(Preferences, DamagedFilesAreSetAsideAndReported) {
    // The first text breaks off inside a string; the second is valid JSON, but an array rather
    // than an object.
    for (const char* damaged : {"{\"token\": \"abc", "[]"}) {
        Testing::ExpectError("set aside");
        Files::WriteAtomically(Preferences::FilePath(), damaged);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("token"));
        Preferences::SetInt("fresh", 1);
        Preferences::Save();
    }
    EXPECT_EQ(Files::ReadText(Preferences::FilePath().string() + ".damaged"), "{\"token\": \"abc");
    // The second damaged file gets a numbered name, so the first one set aside is not overwritten.
    EXPECT_EQ(Files::ReadText(Preferences::FilePath().string() + ".damaged-2"), "[]");
}

/// Saves the value as the only one, and then another, so that the first is the previous version.
void SaveTwice(int first, int second) {
    // ASSERT_TRUE returns from this helper only; the calling test carries on after a failed save.
    Preferences::SetInt("token", first);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("token", second);
    ASSERT_TRUE(Preferences::Save());
}

TEST(Preferences, ADamagedFileFallsBackToThePreviousVersion) {
    struct Case {
        const char* name;
        bool damageCurrent;
        bool damagePrevious;
        int token; // 0 for none
        Preferences::Found found;
        bool removeCurrent = false;
    };
    for (const Case& each :
         {Case{"neither damaged", false, false, 2, Preferences::Found::Good},
          Case{"the previous damaged", false, true, 2, Preferences::Found::Good},
          Case{"the current damaged", true, false, 1, Preferences::Found::PreviousOnly},
          Case{"both damaged", true, true, 0, Preferences::Found::Damaged},
          Case{"the current missing", false, false, 1, Preferences::Found::PreviousOnly, true},
          Case{"the current missing, the previous damaged", false, true, 0, Preferences::Found::Damaged, true}}) {
        SaveTwice(1, 2);
        if (each.removeCurrent)
            std::filesystem::remove(Preferences::FilePath());
        if (each.damageCurrent) {
            Testing::ExpectError("set aside as " + Preferences::FilePath().string() + ".damaged");
            Files::WriteAtomically(Preferences::FilePath(), "{\"tok");
        }
        if (each.damagePrevious)
            Files::WriteAtomically(Preferences::PreviousFilePath(), std::string(5, '\0'));
        // The previous version matters only when the current one is unusable. With a good current
        // file, as in the second row, its damage goes unreported and the token is still 2.
        if ((each.damageCurrent || each.removeCurrent) && each.damagePrevious)
            Testing::ExpectError("set aside as " + Preferences::PreviousFilePath().string() + ".damaged");
        Preferences::Reload();
        EXPECT_EQ(Preferences::HowFound(), each.found) << each.name;
        EXPECT_EQ(Preferences::GetInt("token"), each.token) << each.name;
        Preferences::DeleteAll();
        ASSERT_TRUE(Preferences::Save());
        // Takes the set-aside copies along too, and the Reload after it starts the next row from
        // an empty folder.
        std::filesystem::remove_all(Directories::Data());
        Preferences::Reload();
    }
}

TEST(Preferences, ASaveKeepsTheLastGoodContentsAsThePreviousVersion) {
    SaveTwice(1, 2);
    // After SaveTwice the files hold 2 and, as previous, 1. Saving 3 after a reload must move 2
    // into the previous file and drop 1.
    Preferences::Reload();
    Preferences::SetInt("token", 3);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_NE(Files::ReadText(Preferences::PreviousFilePath()).find("2"), std::string::npos);
    EXPECT_NE(Files::ReadText(Preferences::FilePath()).find("3"), std::string::npos);
}

TEST(Preferences, AFolderThatCannotBeReadIsNeverWrittenOver) {
    const std::filesystem::path folder = Directories::Data();
    std::filesystem::remove_all(folder);
    // A regular file now stands where the folder should be. The unnamed stream closes at the end
    // of the statement, so the text is on disk before Reload.
    std::ofstream(folder) << "not a folder";
    Testing::ExpectError("cannot be read, and will not be written");
    Preferences::Reload();
    EXPECT_EQ(Preferences::HowFound(), Preferences::Found::Unreadable);
    Preferences::SetInt("token", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Files::ReadText(folder), "not a folder");
    Preferences::DeleteAll();
    // The blocking file must go before Reload, or the preferences would be found unreadable again.
    std::filesystem::remove(folder);
    Preferences::Reload();
}

TEST(Files, AFilledDiskRefusesWritesFromTheNthOnUntilFreed) {
    const std::filesystem::path file = Directories::Data() / "n.txt";
    // With 2, the first write succeeds and the second is refused; the loop tries twice to show
    // that the refusal lasts.
    Files::FillDiskFromWrite(2, Directories::Data());
    EXPECT_NO_THROW(Files::WriteAtomically(file, "first"));
    for (int i = 0; i < 2; ++i) {
        try {
            Files::WriteAtomically(file, "second");
            ADD_FAILURE() << "a full disk took a write";
        } catch (const IoException& error) {
            EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(Files::ReadText(file), "first");
    EXPECT_THAT(Files::List(Directories::Data()), ElementsAre("n.txt"));
    Files::FreeDisk();
    Files::WriteAtomically(file, "third");
    EXPECT_EQ(Files::ReadText(file), "third");
}

TEST(Settings, AreReadBySectionAndNeverQuotedInErrors) {
    const std::filesystem::path file = Directories::Temporary() / "client.json";
    Files::WriteAtomically(file, R"({"net": {"roots": "ca.pem"}})");
    Settings::Load(file);
    // A relative path resolves against the folder of the loaded settings file, not the working
    // directory.
    EXPECT_EQ(Settings::ResolvePath(Settings::Section("net").At("roots").AsString()),
              Directories::Temporary() / "ca.pem");
    EXPECT_EQ(Settings::Section("other").Size(), 0);

    // The string is left open, so parsing fails right at the value that the message must not
    // repeat.
    Files::WriteAtomically(file, R"({"key": "secret)");
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<FormatException>(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace Engine
