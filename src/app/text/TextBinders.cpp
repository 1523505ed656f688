/*
 * Connects bound data to labels. The binders write each new text or colour to the Text on their
 * own object, which must have one, and the converters turn values into text by way of the text
 * store or a number format. Those that use the store check that it exists before they look up an
 * id.
 */
#include "app/text/TextBinders.h"

#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Text.h"
#include "net/store/LanguageUtility.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(TextBinder) {}
VELK_REGISTER(TextColorBinder) {}
VELK_REGISTER(TextSetFormatConverter) {
    VELK_FIELDS(m_Id);
}
VELK_REGISTER(DefaultTextSetConverter) {
    VELK_FIELDS(m_Id);
}
VELK_REGISTER(BoolToTextSetString) {
    VELK_FIELDS(m_FalseId, m_TrueId);
}
VELK_REGISTER(GlobalIntToStringConverter) {
    VELK_FIELDS(m_Format, m_EnglishFormat);
}

void TextBinder::OnValueChanged(const std::string& value) {
    GetComponent<Text>()->SetText(value);
}

void TextColorBinder::OnValueChanged(const Color& value) {
    GetComponent<Text>()->SetColor(value);
}

Value TextSetFormatConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    // The value is passed as a list of one, so a stored text can refer to no argument but "{0}".
    return TextHolder::IsValid() ? FormatValues(m_Id.Get(), {&value, 1}) : std::string();
}

Value TextSetFormatConverter::ConvertToValue(const Ptr<IContext>&, const Value&) {
    // Works from value to label only; a binding that writes back ends up here.
    throw NotImplementedException("targetからvalueへの変換はサポートしていません.");
}

std::string DefaultTextSetConverter::ConvertFromValue(const Ptr<IContext>&, const std::string& value) {
    // A value that is not empty passes through unchanged, and so does an empty one without the
    // store. Any "{0}" in the stored text is filled with the empty value.
    return TextHolder::IsValid() && value.empty() ? Format(m_Id.Get(), value) : value;
}

std::string BoolToTextSetString::ConvertFromValue(const Ptr<IContext>&, const bool& value) {
    return TextHolder::IsValid() ? (value ? m_TrueId : m_FalseId).Get() : std::string();
}

std::string GlobalIntToStringConverter::ConvertFromValue(const Ptr<IContext>&, const int& value) {
    // An empty m_EnglishFormat means that m_Format serves English as well.
    const bool isEnglish = !m_EnglishFormat.empty() && LanguageUtility::GetLanguage() == Language::English;
    return FormatValue(value, isEnglish ? m_EnglishFormat : m_Format);
}

} // namespace Velk
