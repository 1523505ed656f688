#pragma once

#include "engine/render/PropertyBlock.h"

namespace Engine {

class Camera;
class Light;

/// Fills in the shader inputs that the preludes declare for a whole view.
namespace ViewInputs {

void SetMatrices(PropertyBlock& inputs, const Matrix4& view, const Matrix4& projection);
/// Maps pixels from the bottom left of a target, and ignores z.
void SetPixelSpace(PropertyBlock& inputs, Vector2 size);
void SetCamera(PropertyBlock& inputs, const Camera& camera);
/// The environment, the main light and the point lights.
void SetLighting(PropertyBlock& inputs, const Camera& camera);

/// Null when there is none.
const Light* MainLightFor(const Camera& camera);

} // namespace ViewInputs
} // namespace Engine
