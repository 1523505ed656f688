/*
 * Enters the math value types in the type registry by naming, for each, the fields it is made of.
 * Values that a type works out from its fields are not listed.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"

namespace Engine {

// clang-format off
VELK_REGISTER(Vector2) { VELK_FIELDS(x, y); }
VELK_REGISTER(Vector2Int) { VELK_FIELDS(x, y); }
VELK_REGISTER(Vector3) { VELK_FIELDS(x, y, z); }
VELK_REGISTER(Vector4) { VELK_FIELDS(x, y, z, w); }
// The four raw components, not Euler angles.
VELK_REGISTER(Quaternion) { VELK_FIELDS(x, y, z, w); }
VELK_REGISTER(Color) { VELK_FIELDS(r, g, b, a); }
VELK_REGISTER(Color32) { VELK_FIELDS(r, g, b, a); }
// The least corner and the size; XMax and YMax follow from them.
VELK_REGISTER(Rect) { VELK_FIELDS(x, y, width, height); }
VELK_REGISTER(Bounds) { VELK_FIELDS(center, extents); }
VELK_REGISTER(CurveKey) { VELK_FIELDS(time, value, inTangent, outTangent); }
VELK_REGISTER(Curve) { VELK_FIELDS(keys, preWrap, postWrap); }
VELK_REGISTER(GradientKey) { VELK_FIELDS(time, color); }
VELK_REGISTER(Gradient) { VELK_FIELDS(keys, mode); }
// clang-format on

} // namespace Engine
