/*
 * Checks the saved settings from the cache down to the file: values are set in `SaveData`,
 * enciphered by `CryptoPrefs` and kept by `Preferences`, which falls back to a previous file when
 * the current one is damaged. Restarting the client or calling `Preferences::Reload()` separates
 * what was written from what was only in memory. The crash test kills a saving process to show
 * that a save is whole or absent, and the last tests cover `AesEncryption` on streams and folders.
 */
#include "net/store/SaveData.h"

#include "engine/core/format/Json.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/storage/Settings.h"
#include "engine/crypto/Encoding.h"
#include "net/store/AesEncryption.h"
#include "net/store/CryptoPrefs.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/TestServer.h"

#include <csignal>
#include <sys/wait.h>

namespace Velk {
namespace {

using enum SaveData::Key;

// The default volume of 5 tells the tests that reading fell back to a fresh object.
struct Options {
    int volume = 5;
    std::string name;
};

struct SaveDataTest : testing::Test {
    Testing::TestServer server;
};

} // namespace

// Names the fields that are converted to and from JSON when an `Options` is saved.
VELK_REGISTER(Options) {
    VELK_FIELDS(volume, name);
}

TEST_F(SaveDataTest, OnlyWhatWasSavedSurvivesARestartCachedDefaultsIncluded) {
    // Reading with a default also caches that default, and `Save()` writes it: after the restart
    // the entry holds -1, so the new default of 7 is not used.
    EXPECT_EQ(SaveData::GetInt(Language, "", -1), -1);
    SaveData::SetFloat(GamepadCursorSpeed, "", 0.25f);
    SaveData::SetString(SortConditions, "Bag", "名前順");
    // Fills one 16-byte cipher block exactly, the edge case for padding.
    SaveData::SetString(SortConditions, "Farm", "exactly 16 bytes");
    SaveData::Save();
    SaveData::SetString(SortConditions, "Bag", "unsaved");

    server.RestartClient();

    EXPECT_EQ(SaveData::GetInt(Language, "", 7), -1);
    EXPECT_EQ(SaveData::GetFloat(GamepadCursorSpeed), 0.25f);
    EXPECT_EQ(SaveData::GetString(SortConditions, "Bag"), "名前順");
    EXPECT_EQ(SaveData::GetString(SortConditions, "Farm"), "exactly 16 bytes");
}

TEST_F(SaveDataTest, StoresUnderTheHashedNameInTheFixedCipher) {
    // With the key and vector fixed, the stored text is the same on each run and can be compared
    // literally.
    Settings::SetSection("keys", Json::Members{{"preferences", "0123456789abcdef0123456789abcdef"},
                                               {"preferencesVector", "AAAAAAAAAAAAAAAAAAAAAA=="}});
    SaveData::SetInt(Language, "", 1);
    SaveData::Save();
    EXPECT_EQ(Preferences::GetString("0885f0c211f74834f0109c5abaf4cdc4"), "8VB0ZI4ByNgBOeyLCu26kA==");

    // Written beneath the cipher, so reading it back through `CryptoPrefs` has to fail.
    Preferences::SetString("0885f0c211f74834f0109c5abaf4cdc4", "damaged");
    EXPECT_THROW(CryptoPrefs::GetInt("Language:", 0), CryptoError);
    // Properly enciphered but not a number: this gives 0, not the caller's default of 7, which is
    // for absent entries.
    CryptoPrefs::SetString("Language:", "no number");
    EXPECT_EQ(CryptoPrefs::GetInt("Language:", 7), 0);
}

TEST_F(SaveDataTest, DeletingTakesEffectAtOnceAndResettingOnlyInTheCache) {
    SaveData::SetString(QuestLog, "", "log");
    SaveData::SetString(AccountCodeCache, "", "code");
    EXPECT_TRUE(SaveData::IsData(QuestLog));
    // `IsData` already sees the cached value, while `ContainsDataKey` looks at what has been
    // stored.
    EXPECT_FALSE(SaveData::ContainsDataKey(QuestLog));
    SaveData::Save();
    SaveData::DeleteKey(AccountCodeCache);
    // Goes back to what is on disk, so the deletion must have been written without a `Save()`.
    Preferences::Reload();
    EXPECT_FALSE(SaveData::IsData(AccountCodeCache));

    server.RestartClient();
    // Nothing has been read since the restart, so this reset has no effect and the stored log is
    // still found. Only the second reset, after that read, empties the entry, and even then the
    // stored key remains.
    SaveData::ResetData(QuestLog);
    EXPECT_TRUE(SaveData::IsData(QuestLog));
    SaveData::ResetData(QuestLog);
    EXPECT_FALSE(SaveData::IsData(QuestLog));
    EXPECT_TRUE(SaveData::ContainsDataKey(QuestLog));

    SaveData::DeleteAll();
    Preferences::Reload();
    EXPECT_FALSE(SaveData::ContainsDataKey(QuestLog));
}

TEST_F(SaveDataTest, DataThatCannotBeReadGivesDefaults) {
    EXPECT_EQ(SaveData::GetData<Options>(BattleSetting).volume, 5);
    SaveData::SetData(BattleSetting, "", Options{9, "Ria"});
    EXPECT_EQ(SaveData::GetData<Options>(BattleSetting).name, "Ria");

    Testing::ExpectError("BattleSetting:");
    // The volume of 1 is readable, but the broken name spoils the whole object: the result is the
    // default 5, not a mixture.
    SaveData::SetString(BattleSetting, "", R"({"volume": 1, "name": []})");
    EXPECT_EQ(SaveData::GetData<Options>(BattleSetting).volume, 5);
}

namespace {

/// Each stored text of a preferences file changed in place, so that the file stays valid JSON.
void ChangeStoredValues(const std::filesystem::path& file, void (*change)(std::string&)) {
    Json document = Json::Parse(Files::ReadText(file));
    for (auto& [name, value] : document.AsObject()) {
        std::string text = value.AsString();
        change(text);
        value = text;
    }
    // Keys and structure are kept, so it is deciphering that finds the damage, not the JSON
    // parser.
    Files::WriteAtomically(file, document.ToIndentedString());
}

void CutShort(std::string& text) {
    // Four characters are one whole Base64 group, so the rest still decodes but is three bytes
    // short: 24 characters become 20, or 15 bytes instead of 16.
    text.resize(text.size() - 4);
}

void ChangeOneDigit(std::string& text) {
    char& middle = text[text.size() / 2];
    // Swaps in a different character whatever was there, and keeps both the length and the Base64
    // alphabet.
    middle = middle == 'A' ? 'B' : 'A';
}

} // namespace

TEST_F(SaveDataTest, AStoredValueThatCannotBeDecipheredIsDamageToItsFile) {
    struct Case {
        const char* name;
        void (*change)(std::string&);
        bool changePrevious;
        const char* token;
        Preferences::Found found;
    };
    for (const Case& each : {Case{"cut short", &CutShort, false, "first", Preferences::Found::PreviousOnly},
                             Case{"a digit changed", &ChangeOneDigit, false, "first", Preferences::Found::PreviousOnly},
                             Case{"both cut short", &CutShort, true, "", Preferences::Found::Damaged},
                             Case{"a digit of both changed", &ChangeOneDigit, true, "", Preferences::Found::Damaged}}) {
        // Two saves are needed: the second moves "first" into the previous file and puts "second"
        // into the current one. Damage to the current file alone therefore brings back "first";
        // damage to both leaves an empty token.
        SaveData::SetString(AuthToken, "", "first");
        ASSERT_TRUE(SaveData::Save());
        SaveData::SetString(AuthToken, "", "second");
        ASSERT_TRUE(SaveData::Save());
        ChangeStoredValues(Preferences::FilePath(), each.change);
        if (each.changePrevious)
            ChangeStoredValues(Preferences::PreviousFilePath(), each.change);

        server.RestartClient();
        Testing::ExpectError("set aside as " + Preferences::FilePath().string() + ".damaged");
        if (each.changePrevious)
            Testing::ExpectError("set aside as " + Preferences::PreviousFilePath().string() + ".damaged");
        EXPECT_EQ(Preferences::HowFound(), each.found) << each.name;
        EXPECT_EQ(SaveData::GetString(AuthToken), each.token) << each.name;

        // Removes the files of this case, so that the next one cannot find an older previous file.
        SaveData::DeleteAll();
        std::filesystem::remove_all(Directories::Data());
        server.RestartClient();
    }
}

TEST(SaveDataCrash, AProcessKilledWhileSavingLeavesOneWholeState) {
    constexpr int ENTRIES = 40;
    const auto saveGeneration = [](int generation) {
        for (int entry = 0; entry < ENTRIES; ++entry) {
            SaveData::SetInt(QuestLog, std::to_string(entry), generation);
        }
        SaveData::Save();
    };
    // Gives the file a complete state before the first kill, so an entry that reads as -1 is a
    // real loss.
    saveGeneration(0);

    int lastGeneration = 0;
    // Runs at least 25 rounds, and up to 500 while no child has yet finished a save. The wait
    // grows from 5000 microseconds in round 0 to 45800 in round 24, so the kills land at different
    // points of a save.
    for (int round = 0; round < 25 || (lastGeneration == 0 && round < 500); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop and so never returns into the test framework; only
            // the kill ends it.
            for (int generation = 1;; ++generation) {
                saveGeneration(generation);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + 1700 * round));
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it could still be writing.
        waitpid(child, nullptr, 0);

        Preferences::Reload();
        std::set<int> generations;
        for (int entry = 0; entry < ENTRIES; ++entry) {
            // Read past `SaveData`, whose cache in this process still holds generation 0.
            generations.insert(CryptoPrefs::GetInt(SaveData::KeyToKeystring(QuestLog, std::to_string(entry)), -1));
        }
        // All 40 entries must agree on one generation; a save caught halfway would leave two in
        // the set.
        ASSERT_THAT(generations, testing::ElementsAre(testing::Ge(0)));
        lastGeneration = *generations.begin();
    }
    // Without a finished save in a child, the rounds would have proved nothing.
    EXPECT_GT(lastGeneration, 0);
}

TEST(AesEncryptionTest, RoundTripsStreamsUnderFreshVectors) {
    const std::string text = std::string(3000, 'x') + "\r\n\nlast\n";
    const auto encrypt = [&] {
        std::istringstream plain(text);
        std::stringstream cipher;
        AesEncryption::Encrypt(plain, cipher);
        return cipher;
    };
    std::stringstream cipher = encrypt();
    // Equal text gives different cipher text, as each run draws a new vector.
    EXPECT_NE(cipher.str(), encrypt().str());

    std::vector<std::string> lines;
    std::istringstream cut(cipher.str().substr(0, 100));
    EXPECT_THROW(AesEncryption::Decrypt(cut, lines), CryptoError);
    // Uses the same vector as the failed attempt, which must leave no lines behind in the result.
    AesEncryption::Decrypt(cipher, lines);
    // The carriage return goes with its line feed, the empty line is kept, and the final line feed
    // adds no further line.
    EXPECT_THAT(lines, testing::ElementsAre(std::string(3000, 'x'), "", "last"));
}

TEST(AesEncryptionTest, SearchesFilesAndLogsWhatItCannotRead) {
    const std::filesystem::path root = Directories::Temporary();
    Files::WriteAtomically(root / "a", "");
    Files::WriteAtomically(root / "below/b", "");
    // Without recursion neither the file below nor its folder is listed.
    EXPECT_THAT(AesEncryption::SearchFiles(root, false), testing::ElementsAre(root / "a"));
    EXPECT_EQ(AesEncryption::SearchFiles(root, true).size(), 2u);

    Testing::ExpectError("missing");
    // A missing folder is logged and gives an empty list instead of an exception.
    EXPECT_TRUE(AesEncryption::SearchFiles(root / "missing", true).empty());
}

} // namespace Velk
