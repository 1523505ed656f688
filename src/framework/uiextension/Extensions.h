#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Nivora::UIExtension::Extensions {

/// Places the target so that it covers `rect`, which is given in the parent's space.
void ApplyRect(RectTransform& target, const Rect& rect, const RectTransform& parent);
/// Moves the target's pivot to where it lies in `rect`; z stays.
void ApplyPosition(RectTransform& target, const Rect& rect);

inline Vector2 ToVector2(const Vector3& vector) {
    return {vector.x, vector.y};
}
inline Vector3 ToVector3(Vector2 vector) {
    return {vector.x, vector.y, 0};
}
inline Vector3 XZ(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}
inline Vector2 Abs(Vector2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}
inline float DistanceAxis(Vector2 a, Vector2 b, bool isHorizontal) {
    return std::abs(isHorizontal ? a.x - b.x : a.y - b.y);
}

inline Vector2 LeftTop(const Rect& rect) {
    return {rect.XMin(), rect.YMax()};
}
inline Vector2 LeftBottom(const Rect& rect) {
    return rect.Min();
}
inline Vector2 RightTop(const Rect& rect) {
    return rect.Max();
}
inline Vector2 RightBottom(const Rect& rect) {
    return {rect.XMax(), rect.YMin()};
}

} // namespace Nivora::UIExtension::Extensions
