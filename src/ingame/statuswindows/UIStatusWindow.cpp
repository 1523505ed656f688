/*
 * Moves a window's position by just its overhang past the area's edges, each axis on its own; two
 * overloads only unpack sizes and pivots for the one that calculates.
 */
#include "ingame/statuswindows/UIStatusWindow.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

VELK_REGISTER(UIStatusWindow) {
    VELK_FIELDS(m_RectTransform);
}

Vector2 UIStatusWindow::FitFrame(Vector2 areaSize, Vector2 areaPivot, Vector2 contentSize, Vector2 contentPivot,
                                 Vector2 position) {
    // Edges count from the area's pivot: height 100 with pivot 0.5 puts them at 50 and -50.
    // Content 20 high, pivot 0.5, at y = 45 has its top at 55, so y drops by 5 to 40.
    const float top = position.y + contentSize.y * (1 - contentPivot.y);
    if (top > (1 - areaPivot.y) * areaSize.y) {
        position.y -= top - (1 - areaPivot.y) * areaSize.y;
    } else if (const float bottom = position.y - contentSize.y * contentPivot.y; bottom < -areaPivot.y * areaSize.y) {
        // The bracket is negative here: a bottom at -57 gives -7, and y rises by 7.
        position.y += -(bottom + areaPivot.y * areaSize.y);
    }
    const float right = position.x + contentSize.x * (1 - contentPivot.x);
    if (right > (1 - areaPivot.x) * areaSize.x) {
        position.x -= right - (1 - areaPivot.x) * areaSize.x;
    } else if (const float left = position.x - contentSize.x * contentPivot.x; left < -areaPivot.x * areaSize.x) {
        position.x += -(left + areaPivot.x * areaSize.x);
    }
    return position;
}

Vector2 UIStatusWindow::FitFrame(const Rect& area, Vector2 areaPivot, const RectTransform& content, Vector2 position) {
    return FitFrame(area.Size(), areaPivot, content.Size(), content.Pivot(), position);
}

Vector2 UIStatusWindow::FitFrame(const RectTransform& area, const RectTransform& content, Vector2 position) {
    return FitFrame(area.GetRect(), area.Pivot(), content, position);
}

} // namespace Velk
