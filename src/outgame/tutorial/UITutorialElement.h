#pragma once

#include "engine/scene/Component.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {

/// Marks a UI node that a guided tutorial's highlight step concerns: to lift, to point at, or to switch off.
class UITutorialElement : public Component {
public:
    /// `None` for a name that is no step.
    UITutorialStep Step() const { return ParseUITutorialStep(m_Step); }
    UITutorialType Type() const { return m_Type; }
    /// Greater numbers are applied last.
    int32_t Priority() const { return m_Priority; }

    void Setup(std::string step, UITutorialType type, int32_t priority = 0) {
        m_Step = std::move(step);
        m_Type = type;
        m_Priority = priority;
    }

private:
    VELK_REFLECT(UITutorialElement);

    std::string m_Step;
    UITutorialType m_Type = UITutorialType::Highlight;
    int32_t m_Priority = 0;
};

} // namespace Velk
