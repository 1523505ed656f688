#pragma once

#include "outgame/farm/buddy/AdditionalCanSelectCondition.h"

namespace Velk {

/// A fixed answer to whether an entry may be chosen, and the text that covers it when it may not.
class SimpleCanSelectCondition final : public AdditionalCanSelectCondition {
public:
    SimpleCanSelectCondition(bool canSelect, std::string displayOverlayText)
        : m_CanSelect(canSelect), m_DisplayOverlayText(std::move(displayOverlayText)) {}

    bool CanSelect() const override { return m_CanSelect; }
    std::optional<std::string> DisplayOverlayText() const override { return m_DisplayOverlayText; }

private:
    bool m_CanSelect;
    std::string m_DisplayOverlayText;
};

} // namespace Velk
