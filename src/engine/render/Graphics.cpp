/*
 * Draws frames and queues instanced meshes. `DrawFrame` clears the screen, renders the enabled
 * cameras and then draws the screen's own list over them; the render hook calls it when
 * `drawsEveryFrame` is set. Subscribers to the two actions in `state` fill the draw lists.
 * `DrawMeshInstanced` only stores a request, which `SubmitInstanced` hands to the cameras it fits
 * until the next frame begins. Without a device nothing is drawn, and `CaptureFrame` throws.
 */
#include "engine/render/Graphics.h"

#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/private/GlResources.h"
#include "engine/render/gui/GuiOverlay.h"
#include "engine/render/pipeline/ViewInputs.h"

namespace Engine::Graphics {
namespace {

/// After everything else of the render phase.
constexpr int HOOK_ORDER = 1000;

// Has its own copy of the matrices and properties, so the caller's may go once `DrawMeshInstanced`
// returns.
struct InstancedDraw {
    Ptr<Mesh> mesh;
    Ptr<Material> material;
    std::vector<Matrix4> matrices;
    PropertyBlock properties;
    int layer = 0;
    Handle<Camera> camera;
};

/// The entries outlive their frame, so that their buffers are reused; only the first `count` are live.
struct InstancedDraws {
    // A deque, because draw lists point at an entry's properties and appending to a deque leaves
    // its existing elements where they are.
    std::deque<InstancedDraw> entries;
    std::size_t count = 0;
};

struct State {
    Action<Camera&, DrawList&> onDrawCamera;
    Action<DrawList&> onDrawScreen;
    bool drawsEveryFrame = false;
    InstancedDraws instanced;
    Ptr<Material> copyMaterial;
    DrawList screenList;
    std::vector<const DrawList::Item*> screenItems;
} state;
// Drops the subscribers and the instanced entries together. `DrawMeshInstanced` relies on that, as
// it takes an empty deque to mean that `SubmitInstanced` is not subscribed.
const ProcessReset reset([] { state = {}; });

void SubmitInstanced(Camera& camera, DrawList& list) {
    for (std::size_t i = 0; i < state.instanced.count; ++i) {
        const InstancedDraw& draw = state.instanced.entries[i];
        // No camera means every camera, but a camera that has since gone means none; `IsExpired`
        // tells the two apart.
        const bool forCamera = draw.camera == &camera || (!draw.camera && !draw.camera.IsExpired());
        if (forCamera && camera.SeesLayer(draw.layer)) {
            // All instances are sorted as one, by the place of the first. `front` needs at least
            // one matrix, which `DrawMeshInstanced` ensures.
            list.Add(MeshDraw{.mesh = draw.mesh.Get(),
                              .material = draw.material.Get(),
                              .properties = &draw.properties,
                              .instances = draw.matrices,
                              .receiveShadows = false},
                     {.position = draw.matrices.front().Position()});
        }
    }
}

void BeginPixelSpace(GraphicsDevice& device, const RenderTexture& target) {
    // The target comes first, since the clear acts on the one that is set. Colour is kept, so what
    // the cameras drew stays underneath.
    device.SetTarget(target);
    device.ClearDepthAndStencil();
    ViewInputs::SetPixelSpace(device.view.properties, target.PixelRect().Size());
}

void DrawScreenBatches(GraphicsDevice& device) {
    state.screenList.Clear();
    RunLogged(nullptr, [] { state.onDrawScreen(state.screenList); });
    RunLogged(nullptr, [] { SubmitGuiOverlay(state.screenList); });
    // These point into `screenList`, so they are gathered only once nothing more is added to it.
    state.screenItems.clear();
    for (const DrawList::Item& item : state.screenList.Items())
        state.screenItems.push_back(&item);
    // Items lie in one vector, so comparing addresses puts equal orders in the order they were
    // added: orders 1, 0, 1 draw as second, first, third. Positions play no part on the screen.
    std::ranges::sort(state.screenItems, {},
                      [](const DrawList::Item* item) { return std::pair(item->order.order, item); });

    BeginPixelSpace(device, device.ScreenTarget());
    for (const DrawList::Item* item : state.screenItems)
        device.Draw(*item);
}

/// Over a snapshot, since the visit may enable and disable cameras.
void ForEachCamera(void (*visit)(Camera&)) {
    static std::vector<Handle<Camera>> spare;
    // Takes the spare buffer away while it is in use, so a visit that itself gets here starts with
    // a vector of its own.
    std::vector<Handle<Camera>> cameras = std::move(spare);
    cameras = Camera::All();
    for (const Handle<Camera>& camera : cameras) {
        // Asked again for each camera, as an earlier visit may have disabled or destroyed it.
        if (camera && camera->IsActiveAndEnabled())
            RunLogged(camera.Get(), [&] { visit(*camera); });
    }
    // Empties the handles but keeps the memory for the next call.
    cameras.clear();
    spare = std::move(cameras);
}

void RenderPhase() {
    if (state.drawsEveryFrame)
        DrawFrame();
    // The window's swap hands the frame to the driver. What was drawn into targets without one, as off screen,
    // would wait in the driver's queue, and with it every target that it drew to.
    else if (GraphicsDevice* device = GraphicsDevice::Opened())
        device->Flush();
    // A second round, so every camera has had its turn to draw before the first is told.
    ForEachCamera([](Camera& camera) { camera.onRendered(); });
}
const FrameHook renderHook(FramePhase::Render, &RenderPhase, HOOK_ORDER);
// Ends the life of last frame's instanced draws, ahead of hooks with a higher order in this phase.
// Whoever wants a mesh to stay must ask for it in each frame.
const FrameHook beginHook(FramePhase::Begin, [] { state.instanced.count = 0; }, -HOOK_ORDER);

} // namespace

bool HasDevice() {
    return GraphicsDevice::Current() != nullptr;
}

std::string DeviceName() {
    return HasDevice() ? GraphicsDevice::Current()->Name() : "";
}

Action<Camera&, DrawList&>& OnDrawCamera() {
    return state.onDrawCamera;
}

Action<DrawList&>& OnDrawScreen() {
    return state.onDrawScreen;
}

void DrawFrame() {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device)
        return;
    // Counts start afresh here, so `Statistics` does not add up over frames.
    device->statistics = {};
    Clear(device->ScreenTarget(), Color::Black());
    ForEachCamera([](Camera& camera) { camera.Render(); });
    DrawScreenBatches(*device);
}

void SetDrawsEveryFrame(bool enabled) {
    state.drawsEveryFrame = enabled;
}

DrawStatistics Statistics() {
    return HasDevice() ? GraphicsDevice::Current()->statistics : DrawStatistics();
}

DeviceTextures HeldTextures() {
    if (!GraphicsDevice::Opened())
        return {};
    const GlTexture::Census& live = GlTexture::Live();
    return {live.textures, live.framebuffers, live.bytes};
}

Bitmap CaptureFrame() {
    if (!HasDevice())
        throw InvalidOperationException("A frame cannot be captured without a graphics device");
    // Draws a whole new frame, so the subscribers to the draw actions run once more.
    DrawFrame();
    Bitmap frame = ReadPixels(GraphicsDevice::Current()->ScreenTarget());
    // The alpha left on the screen is a by-product of drawing; the picture is made opaque.
    for (Color32& pixel : frame.pixels)
        pixel.a = 255;
    return frame;
}

Bitmap ReadPixels(const RenderTexture& source) {
    // Without a device the caller still gets a bitmap of the source's size, with every pixel the
    // same default colour.
    return HasDevice() ? GraphicsDevice::Current()->ReadPixels(source)
                       : Bitmap::Filled(source.Width(), source.Height(), {});
}

void Clear(const RenderTexture& target, const Color& color) {
    if (GraphicsDevice* device = GraphicsDevice::Current()) {
        device->SetTarget(target);
        device->ClearColor(color);
        device->ClearDepthAndStencil();
    }
}

void DrawBatches(const RenderTexture& target, std::span<const Batch> batches) {
    if (GraphicsDevice* device = GraphicsDevice::Current()) {
        BeginPixelSpace(*device, target);
        // Drawn in the order given; unlike the screen's list, nothing is sorted.
        for (const Batch& batch : batches)
            device->Draw({.batch = batch});
    }
}

void Blit(const Texture& source, const RenderTexture& target) {
    // Made at the first plain copy and kept until the process is reset.
    if (!state.copyMaterial)
        state.copyMaterial = Material::Create("Screen/Copy");
    Blit(source, target, *state.copyMaterial);
}

void Blit(const Texture& source, const RenderTexture& target, const Material& material, int pass) {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device)
        return;
    device->SetTarget(target);
    // A pass asked for by index is drawn without consulting `Draws`; only the run over all passes
    // skips those the material turns down.
    if (pass != ALL_PASSES)
        return device->DrawFullScreen(material, pass, &source);
    const std::vector<ShaderPass>& passes = material.GetShader()->passes;
    for (int i = 0; i < std::ssize(passes); ++i) {
        if (material.Draws(passes[i]))
            device->DrawFullScreen(material, i, &source);
    }
}

void DrawMeshInstanced(const Ptr<Mesh>& mesh, const Ptr<Material>& material, std::span<const Matrix4> matrices,
                       const PropertyBlock* properties, int layer, Camera* camera) {
    if (matrices.empty() || !HasDevice())
        return;
    auto& [entries, count] = state.instanced;
    // Entries are never removed between resets, so this subscribes just once.
    if (entries.empty())
        state.onDrawCamera.Add(&SubmitInstanced);
    // Reuses an entry from an earlier frame while there is one: with 3 entries and a count of 2
    // the third is taken, and at 3 a fourth is added.
    InstancedDraw& draw = count < entries.size() ? entries[count] : entries.emplace_back();
    ++count;
    draw.mesh = mesh;
    draw.material = material;
    draw.matrices.assign(matrices.begin(), matrices.end());
    // A reused entry still has the properties of its last user, so they must be replaced or
    // cleared.
    if (properties)
        draw.properties = *properties;
    else
        draw.properties.Clear();
    draw.layer = layer;
    draw.camera = camera;
}

void WarmUp(const Material& material) {
    if (GraphicsDevice* device = GraphicsDevice::Current())
        device->WarmUp(material);
}

} // namespace Engine::Graphics
