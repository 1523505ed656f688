#pragma once

#include "engine/ui/events/EventSystem.h"

namespace Velk {

/// Makes a fresh press of a finger that is already over its object. Layouts bind it to events.
class UIFakeInputEmitter : public InputSource {
public:
    /// At the end of the frame. When forced, the press lands on this object even under other UI.
    void EmitFakePress(bool forced);

    int TouchCount() const override { return static_cast<int>(m_Touches.size()); }
    Touch GetTouch(int index) const override { return m_Touches.at(static_cast<std::size_t>(index)); }

private:
    /// The first touch that is over this object.
    std::optional<Touch> IsPointerOver(bool checkTopOnly);
    Routine ApplyAtEndOfFrame(bool forced);
    void Apply(bool forced);

    std::vector<RaycastResult> m_CurrentRaycastResult;
    std::vector<Touch> m_Touches;
};

} // namespace Velk
