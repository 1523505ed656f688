#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/ui/canvas/UIComponent.h"

// Neither mask reaches into a canvas that overrides the sorting.

namespace Engine {

/// Shows its descendants only where its own graphic is not transparent. It costs three draw calls or so.
class Mask : public UIComponent {
public:
    bool ShowsGraphic() const { return m_ShowGraphic; }
    void SetShowGraphic(bool show);

    void FieldsWritten() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(Mask);

    bool m_ShowGraphic = true;
};

/// Shows its descendants only inside its rectangle, and does not draw those that lie wholly outside.
class RectMask : public UIComponent {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding);
    /// The width of the fade at the edges.
    Vector2Int Softness() const { return m_Softness; }
    void SetSoftness(Vector2Int softness);

    void FieldsWritten() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(RectMask);

    RectOffset m_Padding;
    Vector2Int m_Softness;
};

/// Whether the point lies inside every mask above the object.
bool MasksShowScreenPoint(const SceneObject& object, Vector2 screenPoint, const Handle<Camera>& camera);

} // namespace Engine
