/*
 * Resolves names such as "Button.OK" to a category and a number, and fetches the text they stand
 * for. JSON strings go through Parse, which finds the category's enumeration with TextIdsOf; after
 * that, Get and SetText work from the two stored values alone.
 */
#include "app/text/TextId.h"

#include "engine/content/JsonForm.h"
#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"

namespace Multilingual {
namespace {

const JsonForm form = JsonForm::Of<TextId>([](const Json& json, TextId& id) {
    // Any other kind of JSON value leaves the id untouched and returns false.
    if (json.IsString())
        id = TextId::Parse(json.AsString());
    return json.IsString();
});

} // namespace

VELK_REGISTER(TextId) {
    VELK_FIELDS(m_Category, m_Key);
}

const TypeInfo& TextIdsOf(Category category) {
    // The order must follow the numbers of Category, which index this array; a type in the wrong
    // place would resolve names against another category. A number past the end makes at() throw.
    static const std::array types = {&TypeOf<TextIdCommon>(),  &TypeOf<TextIdItem>(),   &TypeOf<TextIdStatus>(),
                                     &TypeOf<TextIdHeading>(), &TypeOf<TextIdButton>(), &TypeOf<TextIdPage>(),
                                     &TypeOf<TextIdError>(),   &TypeOf<TextIdSystem>()};
    return *types.at(ToNumber(category));
}

TextId TextId::Parse(std::string_view name) {
    // "Button.OK" splits at index 6 into "Button" and "OK". A missing dot, an unknown category and
    // an unknown id all reach the same exception.
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        const std::optional<Category> category = ParseEnum<Category>(name.substr(0, dot));
        if (const EnumMember* member = category ? TextIdsOf(*category).FindMember(name.substr(dot + 1)) : nullptr)
            return {*category, static_cast<int>(member->Number)};
    }
    throw FormatException("There is no text " + std::string(name) + ".");
}

const std::string& TextId::Get() const {
    return TextHolder::Get(m_Category, m_Key);
}

void TextId::SetText(Text& label) const {
    label.SetText(Get());
}

} // namespace Multilingual
