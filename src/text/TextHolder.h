#pragma once

#include "text/TextSet.h"

namespace Multilingual {

/// The player-facing texts, in the player's language. Before Initialize and after Abort, everything but IsValid and
/// the current language throws. A lookup copies nothing; its result lasts until the category is unloaded.
class TextHolder {
public:
    /// Every category, in the order in which the boot loads them.
    static const std::vector<Category>& AllCategories();

    static bool IsValid();
    static Language CurrentLanguage();
    /// Reloads nothing: see ChangeLanguage.
    static void SetCurrentLanguage(Language language);

    /// Starts an empty store in place of any earlier one.
    static void Initialize(Ptr<ITextSetLoader> loader, Language defaultLanguage);
    /// Loads the missing categories one after another, and stops at the first that fails.
    static TextSetFuture Load(const std::vector<Category>& categoryList);
    static void Unload(const std::vector<Category>& categoryList);
    static TextSetFuture ChangeLanguage(Language language);
    static void Abort();

    /// Null when the category is not loaded or lacks the key.
    static const std::string* Find(Category category, int key);
    /// Empty when the category is not loaded or lacks the key.
    static const std::string& Get(Category category, int key);
    template <class Id>
        requires std::is_enum_v<Id>
    static const std::string& Get(Category category, Id id) {
        return Get(category, static_cast<int>(id));
    }

    static const std::string& Get(TextIdItem id) { return Get(Category::Item, id); }
    static const std::string& Get(TextIdPage id) { return Get(Category::Page, id); }
    static const std::string& CommonTxt(TextIdCommon id) { return Get(Category::Common, id); }
    static const std::string& StatusTxt(TextIdStatus id) { return Get(Category::Status, id); }
    static const std::string& HeadingTxt(TextIdHeading id) { return Get(Category::Heading, id); }
    static const std::string& ButtonTxt(TextIdButton id) { return Get(Category::Button, id); }
    static const std::string& ErrorTxt(TextIdError id) { return Get(Category::Error, id); }
    static const std::string& SystemTxt(TextIdSystem id) { return Get(Category::System, id); }

    /// An amount followed by its unit as the current language writes them: "400 Coins" in English, "400コイン" in
    /// Japanese, which puts no space between words.
    static std::string AmountWithUnit(std::string_view amount, std::string_view unit);
};

} // namespace Multilingual
