#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

/// The base of every floating status window: it keeps a window inside an area.
class UIStatusWindow : public Component {
public:
    /// The position, corrected so that the content stays inside the area, in the area's space with its pivot as
    /// origin. Only one side of each axis is corrected, the top and the right first.
    static Vector2 FitFrame(const Rect& area, Vector2 areaPivot, const RectTransform& content, Vector2 position);
    static Vector2 FitFrame(Vector2 areaSize, Vector2 areaPivot, Vector2 contentSize, Vector2 contentPivot,
                            Vector2 position);
    static Vector2 FitFrame(const RectTransform& area, const RectTransform& content, Vector2 position);

protected:
    Handle<RectTransform> m_RectTransform;

private:
    VELK_REFLECT(UIStatusWindow);
};

} // namespace Velk
