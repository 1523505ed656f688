/*
 * Tests the text store behind TextHolder and the string helpers beside it. Loading is
 * asynchronous: a future is started, frames are run until it completes, and only then are texts
 * read. The store is static, so language and loaded categories outlive a single statement and the
 * order of calls within a test matters.
 */
#include "app/text/StringUtilities.h"
#include "app/text/TextId.h"
#include "app/text/UILocalizationData.h"
#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Regex.h"
#include "support/engine/Frames.h"
#include "support/services/Texts.h"
#include "text/TextSetLoader.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TextSetFuture StartLoading(Language language) {
    TextHolder::Initialize(Make<TextSetLoader>(), language);
    return TextHolder::Load(TextHolder::AllCategories());
}

// Success is asked for only once the future has completed; a load that does not complete counts as
// a failure.
bool Succeeds(const TextSetFuture& future) {
    return Testing::RunUntil([&] { return future->Completed(); }) && future->Succeeded();
}

// Ids without placeholders get no entry, and sets ignore order and repetition, so a translation
// may move or repeat a placeholder but not add or drop one.
std::map<std::string, std::set<std::string>> PlaceholdersById(Language language) {
    static const Regex placeholder(R"(\{[^}]*\})");
    Testing::LoadTexts(language);
    std::map<std::string, std::set<std::string>> result;
    for (const Category category : EnumValues<Category>()) {
        for (const EnumMember& id : TextIdsOf(category).Members()) {
            const std::string name = EnumName(category) + "." + std::string(id.Name);
            const std::string& text = TextId::Parse(name).Get();
            EXPECT_FALSE(text.empty()) << name;
            // Three arguments are supplied, so a text that needs a fourth fails here.
            EXPECT_NO_THROW(Format(text, 1, 2, 3)) << name;
            for (const RegexMatch& match : placeholder.Matches(text))
                result[name].insert(match.Text());
        }
    }
    return result;
}

TEST(TextStore, HasEveryIdInBothLanguagesWithTheSamePlaceholders) {
    const auto english = PlaceholdersById(Language::English);
    // Two empty maps would compare equal, so at least one placeholder must have been found.
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(english, PlaceholdersById(Language::Japanese));
}

TEST(TextStore, ChangesLanguageOnlyWhenAskedToReload) {
    ASSERT_TRUE(Succeeds(StartLoading(Language::English)));
    TextHolder::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(TextHolder::ButtonTxt(TextIdButton::YES), "Yes");
    // The category is already loaded, so this completes at once and keeps the English texts
    // despite the new language setting.
    EXPECT_TRUE(TextHolder::Load({Category::Button})->Completed());

    ASSERT_TRUE(Succeeds(TextHolder::ChangeLanguage(Language::Japanese)));
    EXPECT_EQ(TextHolder::ButtonTxt(TextIdButton::YES), "はい");
    EXPECT_EQ(TextHolder::Find(Category::Button, 36), nullptr);

    TextHolder::Unload(TextHolder::AllCategories());
    EXPECT_EQ(TextHolder::ButtonTxt(TextIdButton::YES), "");
}

// One empty set makes the whole load fail. The error title is still available to report it, while
// button texts stay empty.
TEST(TextStore, StopsAtAMissingSet) {
    Resources::Add("textset/japanese/system.json", "{}");
    EXPECT_FALSE(Succeeds(StartLoading(Language::Japanese)));
    EXPECT_NE(TextHolder::ErrorTxt(TextIdError::ErrorTitle), "");
    EXPECT_EQ(TextHolder::ButtonTxt(TextIdButton::OK), "");
}

TEST(TextStore, AbortSilencesALoadUnderWay) {
    bool isReported = false;
    StartLoading(Language::English)->ObserveComplete([&isReported] { isReported = true; });
    // Two frames start the load but must not finish it, or there would be nothing left to abort.
    Testing::RunFrames(2);
    TextHolder::Abort();
    Testing::RunFrames(10);
    EXPECT_FALSE(isReported);
    // After Abort reading throws, whereas after Unload it returns an empty text.
    EXPECT_THROW(TextHolder::ButtonTxt(TextIdButton::OK), InvalidOperationException);
}

TEST(TextStore, NamesEnglishLayouts) {
    // Relies on English not being the current language yet; the suffix appears only after the
    // switch, and only for layouts that have an English variant.
    EXPECT_EQ(UILocalizationData::GetPrefabPath("New/Home/UILoginBonus"), "New/Home/UILoginBonus");
    TextHolder::SetCurrentLanguage(Language::English);
    EXPECT_EQ(UILocalizationData::GetPrefabPath("New/Home/UILoginBonus"), "New/Home/UILoginBonus_en");
    EXPECT_EQ(UILocalizationData::GetPrefabPath("New/Other"), "New/Other");
    EXPECT_THROW(TextId::Parse("Button.Nothing"), FormatException);
}

TEST(StringUtilities, DecodeOnceAndChangeNotation) {
    // Decoding makes a single pass: "&amp;quot;" becomes "&quot;" and not a quotation mark, and
    // the unsupported "&copy;" is left alone.
    EXPECT_EQ(StringExtension::DecodeHtmlSpecialChars("&amp;quot;&lt;&#039;&copy;"), "&quot;<'&copy;");
    EXPECT_EQ(StringExtension::ReplaceHTML("a<br />b<BR>c"), "a\nb\nc");
    EXPECT_EQ(StringNotationExtensiton::ToPascalCase("my_TEXT__value", "_"), "MyTextValue");
    EXPECT_EQ(StringNotationExtensiton::ToSnakeCase("MyTextValue"), "my_text_value");
}

TEST(StringUtilities, ValidateTheWholeInput) {
    EXPECT_TRUE(InputTextUtility::IsValidEmailAddress("A.b-c_1@Example.co.jp"));
    for (const char* address : {"", "a@b", "a+b@c.d", "a@b-c.d", "a@b.c\n"})
        EXPECT_FALSE(InputTextUtility::IsValidEmailAddress(address)) << address;
    EXPECT_TRUE(InputTextUtility::IsValidDigit("0123"));
    for (const char* digits : {"", "12a", "12\n"})
        EXPECT_FALSE(InputTextUtility::IsValidDigit(digits)) << digits;
}

} // namespace
} // namespace Velk
