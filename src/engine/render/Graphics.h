#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ptr.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <string>

namespace Engine {

class Camera;
class RenderTexture;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The GL textures and framebuffers of the device's copies of textures and render targets, and their storage.
struct DeviceTextures {
    int textures = 0;
    int framebuffers = 0;
    std::size_t bytes = 0;
};

/// Drawing outside renderers. Without a graphics device everything here is accepted and draws nothing.
namespace Graphics {

bool HasDevice();
/// The GPU's name; empty without a device.
std::string DeviceName();

/// Raised as a camera draws, to add world-space batches to what its renderers gave.
Action<Camera&, DrawList&>& OnDrawCamera();
/// Raised after all cameras, to add batches in screen pixels. They draw by ascending order, then as added.
Action<DrawList&>& OnDrawScreen();

/// Draws every enabled camera by ascending depth, then the screen's batches, then the immediate-mode GUI.
void DrawFrame();
/// Whether the render phase of every frame calls `DrawFrame`. Off until the application has a window to show.
void SetDrawsEveryFrame(bool enabled);
/// Counted since the start of the last `DrawFrame`.
DrawStatistics Statistics();
/// What the device holds now; none without a device, which this does not open.
DeviceTextures HeldTextures();
/// Draws the frame and returns it. Throws without a device.
Bitmap CaptureFrame();
/// Transparent black without a device.
Bitmap ReadPixels(const RenderTexture& source);

void Clear(const RenderTexture& target, const Color& color);
/// Draws batches given in the target's pixels, at once and in order.
void DrawBatches(const RenderTexture& target, std::span<const Batch> batches);

constexpr int ALL_PASSES = -1;
/// Stretches `source` over `target`.
void Blit(const Texture& source, const RenderTexture& target);
/// Covers `target` with a pass of `material`, giving it `source` as "_MainTex".
void Blit(const Texture& source, const RenderTexture& target, const Material& material, int pass = ALL_PASSES);

/// Draws a mesh once for each matrix in this frame, for one camera or (null) for all that see `layer`.
void DrawMeshInstanced(const Ptr<Mesh>& mesh, const Ptr<Material>& material, std::span<const Matrix4> matrices,
                       const PropertyBlock* properties = nullptr, int layer = 0, Camera* camera = nullptr);

/// Compiles the variants that the material needs now, so that its first draw does not stall.
void WarmUp(const Material& material);

} // namespace Graphics
} // namespace Engine
