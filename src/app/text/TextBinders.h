#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/text/TextId.h"
#include "engine/math/Color.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/converters/Converter.h"

namespace Velk {

class TextBinder final : public Binder<std::string> {
private:
    void OnValueChanged(const std::string& value) override;
};

class TextColorBinder final : public Binder<Color> {
private:
    void OnValueChanged(const Color& value) override;
};

class TextViewModel : public VelkViewModel {
public:
    void Setup(std::string_view text) { m_Text.Set(text); }

private:
    Property<std::string> m_Text{this, "Text"};
};

/// Puts the value into the "{0}" of a stored text. Empty without the store or the text.
class TextSetFormatConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;
    Value ConvertToValue(const Ptr<IContext>& context, const Value& target) override;

private:
    VELK_REFLECT(TextSetFormatConverter);

    TextId m_Id;
};

/// Gives a stored text in place of an empty value.
class DefaultTextSetConverter final : public Converter<std::string, std::string> {
private:
    VELK_REFLECT(DefaultTextSetConverter);
    std::string ConvertFromValue(const Ptr<IContext>& context, const std::string& value) override;

    TextId m_Id;
};

/// Picks one of two stored texts. Empty without the store.
class BoolToTextSetString final : public Converter<bool, std::string> {
private:
    VELK_REFLECT(BoolToTextSetString);
    std::string ConvertFromValue(const Ptr<IContext>& context, const bool& value) override;

    TextId m_FalseId;
    TextId m_TrueId;
};

/// Writes a number by a numeric format, which may be another in English.
class GlobalIntToStringConverter final : public Converter<int, std::string> {
private:
    VELK_REFLECT(GlobalIntToStringConverter);
    std::string ConvertFromValue(const Ptr<IContext>& context, const int& value) override;

    std::string m_Format;
    std::string m_EnglishFormat;
};

} // namespace Velk
