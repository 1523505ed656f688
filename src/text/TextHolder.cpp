/*
 * Keeps the loaded texts of each category in one store for the whole process and answers lookups
 * by category and key. The static functions forward to that store through Impl(), which throws
 * until Initialize has made one. Load asks the loader for one category at a time and files each
 * set as it arrives, so texts can be found before the whole chain is done. The current language
 * lives outside the store and is read when Load is called. A process reset cancels the load and
 * puts both back to their starting state.
 */
#include "text/TextHolder.h"

#include "engine/core/ProcessReset.h"
#include "framework/futures/Future.h"

namespace Multilingual {
namespace {

class TextHolderImpl final : public Object {
public:
    explicit TextHolderImpl(Ptr<ITextSetLoader> loader) : m_Loader(std::move(loader)) {}

    TextSetFuture Load(Language language, const std::vector<Category>& categoryList) {
        std::vector<Category> missing = categoryList;
        std::erase_if(missing, [this](Category category) { return m_CategoryToTextSet.contains(category); });
        // Nothing to load, because the list is empty or all of it is held: the answer is a future
        // made from a null set.
        if (missing.empty())
            return Future<Ptr<TextSet>>::FromValue(nullptr);

        TextSetFuture chain;
        for (const Category category : missing) {
            const auto load = [self = Weak<TextHolderImpl>(this), language, category](const Ptr<TextSet>&) {
                return self->LoadOne(language, category);
            };
            // The first load starts at once; a later one hangs on the chain. For {Common, Error},
            // Error is requested only after Common.
            chain = chain ? chain->Concat(load)->Expand() : load(nullptr);
        }
        m_Future = chain;
        chain->ObserveComplete(this, [this] {
            // A newer Load may have replaced m_Future by now, so it is cleared only if the future
            // it holds is itself complete.
            if (m_Future && m_Future->Completed())
                m_Future = nullptr;
        });
        return chain;
    }

    void Unload(const std::vector<Category>& categoryList) {
        for (const Category category : categoryList) {
            // The entry leaves the map before the loader gets its set; a category that is not held
            // is skipped.
            if (const auto entry = m_CategoryToTextSet.extract(category))
                m_Loader->Unload(entry.mapped());
        }
    }

    /// Returns the categories that were loaded.
    std::vector<Category> UnloadAll() {
        // Copies the keys first, because Unload erases from the map and would break a loop over
        // it.
        std::vector<Category> loaded;
        for (const auto& [category, textSet] : m_CategoryToTextSet)
            loaded.push_back(category);
        Unload(loaded);
        return loaded;
    }

    void CancelLoad() {
        if (const TextSetFuture chain = std::exchange(m_Future, nullptr))
            chain->Dispose();
    }

    const std::string* Find(Category category, int key) const {
        const auto found = m_CategoryToTextSet.find(category);
        return found == m_CategoryToTextSet.end() ? nullptr : found->second->Get(key);
    }

private:
    TextSetFuture LoadOne(Language language, Category category) {
        return m_Loader->Load(language, category)->ObserveSuccess(this, [this, category](const Ptr<TextSet>& textSet) {
            m_CategoryToTextSet.emplace(category, textSet);
        });
    }

    std::map<Category, Ptr<TextSet>> m_CategoryToTextSet;
    Ptr<ITextSetLoader> m_Loader;
    TextSetFuture m_Future;
};

Ptr<TextHolderImpl> m_Impl;
Language currentLanguage = Default::DefaultLanguage;

const ProcessReset reset([] {
    if (m_Impl)
        m_Impl->CancelLoad();
    m_Impl = nullptr;
    currentLanguage = Default::DefaultLanguage;
});

TextHolderImpl& Impl() {
    if (!m_Impl)
        throw InvalidOperationException("Initialize未実行です");
    return *m_Impl;
}

} // namespace

const std::vector<Category>& TextHolder::AllCategories() {
    static const std::vector categories = {Category::Common,  Category::Error, Category::System, Category::Button,
                                           Category::Heading, Category::Item,  Category::Page,   Category::Status};
    return categories;
}

bool TextHolder::IsValid() {
    return static_cast<bool>(m_Impl);
}

Language TextHolder::CurrentLanguage() {
    return currentLanguage;
}

void TextHolder::SetCurrentLanguage(Language language) {
    currentLanguage = language;
}

void TextHolder::Initialize(Ptr<ITextSetLoader> loader, Language defaultLanguage) {
    currentLanguage = defaultLanguage;
    m_Impl = Make<TextHolderImpl>(std::move(loader));
}

TextSetFuture TextHolder::Load(const std::vector<Category>& categoryList) {
    return Impl().Load(currentLanguage, categoryList);
}

void TextHolder::Unload(const std::vector<Category>& categoryList) {
    Impl().Unload(categoryList);
}

TextSetFuture TextHolder::ChangeLanguage(Language language) {
    // Emptied first, since Load skips categories still held; the language is set next, since Load
    // reads it.
    const std::vector<Category> loaded = Impl().UnloadAll();
    currentLanguage = language;
    return Load(loaded);
}

void TextHolder::Abort() {
    Impl().CancelLoad();
    Impl().UnloadAll();
    m_Impl = nullptr;
}

const std::string* TextHolder::Find(Category category, int key) {
    return Impl().Find(category, key);
}

const std::string& TextHolder::Get(Category category, int key) {
    static const std::string none;
    const std::string* text = Find(category, key);
    return text ? *text : none;
}

std::string TextHolder::AmountWithUnit(std::string_view amount, std::string_view unit) {
    // With no unit, "400" stays "400" without a trailing space.
    const bool spaced = currentLanguage != Language::Japanese && !unit.empty();
    std::string joined(amount);
    if (spaced)
        joined += ' ';
    joined += unit;
    return joined;
}

} // namespace Multilingual
