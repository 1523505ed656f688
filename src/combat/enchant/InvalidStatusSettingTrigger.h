#pragma once

#include "app/binding/PropertyTrigger.h"

namespace Engine {
class Text;
}

namespace Velk {

/// Shows a dash in the text beside it in place of a status value of 0, which no unit really has.
class InvalidStatusSettingTrigger final : public PropertyTrigger<int> {
public:
    static constexpr int InValidStatusParameter = 0;

    const std::string& InvalidText() const { return m_InvalidText; }
    void SetInvalidText(std::string text) { m_InvalidText = std::move(text); }

protected:
    void OnAwake() override;
    bool CanExecuteTrigger(const int& value) override { return value == InValidStatusParameter; }
    void OnExecuteTrigger(const int& value) override;

private:
    VELK_REFLECT(InvalidStatusSettingTrigger);

    std::string m_InvalidText = "-";
    Handle<Engine::Text> m_Text;
};

} // namespace Velk
