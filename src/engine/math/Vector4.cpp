/*
 * Scales a vector to length one, with near-zero input giving zero.
 */
#include "engine/math/Vector4.h"

namespace Engine {

Vector4 Vector4::Normalized() const {
    return Approximately(*this, Zero()) ? Zero() : *this / Magnitude();
}

} // namespace Engine
