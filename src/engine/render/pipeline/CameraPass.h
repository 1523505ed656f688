#pragma once

namespace Engine {

class Camera;

/// Draws all that a camera sees into its target: shadows, opaque things, the sky, transparent things and effects.
/// Does nothing without a device.
void DrawCamera(Camera& camera);

} // namespace Engine
