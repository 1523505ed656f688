#include "engine/core/Error.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/storage/Settings.h"
#include "support/engine/ExpectedErrors.h"

#include <csignal>
#include <sys/resource.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit tiny{4, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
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
    EXPECT_THROW((FullDisk(), Files::WriteAtomically(file, "new and longer")), IoException);
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_THAT(Files::List(Directories::Data()), ElementsAre("a/b.txt"));
    EXPECT_THROW(Files::ReadBytes(file.parent_path()), IoException);
}

TEST(Files, KnowsUnsafePaths) {
    EXPECT_TRUE(Files::IsSafeRelativePath("ui/a..b/c.png"));
    for (const char* path : {"", "/a", "a/../../b", "..", "a//b", "a/", "./a", "a\\b"})
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
}

TEST(Preferences, OnlySavedValuesSurviveARestart) {
    Preferences::SetString("name", "リア");
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("volume", 0.1f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("name");
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetString("name"), "リア");
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
}

TEST(Preferences, DamagedFilesAreSetAsideAndReported) {
    for (const char* damaged : {"{\"token\": \"abc", "[]"}) {
        Testing::ExpectError("set aside");
        Files::WriteAtomically(Preferences::FilePath(), damaged);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("token"));
        Preferences::SetInt("fresh", 1);
        Preferences::Save();
    }
    EXPECT_EQ(Files::ReadText(Preferences::FilePath().string() + ".damaged"), "{\"token\": \"abc");
    EXPECT_EQ(Files::ReadText(Preferences::FilePath().string() + ".damaged-2"), "[]");
}

TEST(Settings, AreReadBySectionAndNeverQuotedInErrors) {
    const std::filesystem::path file = Directories::Temporary() / "client.json";
    Files::WriteAtomically(file, R"({"net": {"roots": "ca.pem"}})");
    Settings::Load(file);
    EXPECT_EQ(Settings::ResolvePath(Settings::Section("net").At("roots").AsString()),
              Directories::Temporary() / "ca.pem");
    EXPECT_EQ(Settings::Section("other").Size(), 0);

    Files::WriteAtomically(file, R"({"key": "secret)");
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<FormatException>(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace Engine
