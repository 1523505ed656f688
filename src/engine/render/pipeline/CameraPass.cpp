/*
 * Draws one camera's picture in a fixed order: the shadow map, then opaque items, the sky and
 * transparent items, with post effects in between and after. The shadow map and the view fill the
 * same draw list in turn, so the shadow map has to be finished before Gather clears that list.
 * Both also write their matrices to the device's shared property block, where the camera's must
 * come last. The lists are borrowed from a spare set for the length of a pass, and the destructor
 * gives them back and clears the device's pointers to this pass's textures.
 */
#include "engine/render/pipeline/CameraPass.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "engine/render/pipeline/ViewInputs.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int DEPTH_BITS = 24;
/// How far behind the shadowed region, towards the light, things still cast into it.
constexpr float CASTER_REACH = 100;
/// The shadowed sphere's radius and how far ahead of the camera its centre is, as parts of the shadow distance.
constexpr float SHADOW_RADIUS = 0.6f;
// Together with the radius this makes 1, so the sphere ends right at the shadow distance. At a
// distance of 40 the centre is 16 ahead and the radius 24, which covers from 8 behind the camera
// to 40 ahead.
constexpr float SHADOW_LEAD = 0.4f;

const PropertyId WorldToShadowId = "_WorldToShadow";
const PropertyId ShadowSettingsId = "_ShadowSettings";

struct SortedItem {
    // Points into the scratch list, so it holds only until that list is next cleared or added to.
    const DrawList::Item* item;
    bool transparent;
    int order;
    int queue;
    /// Opaque things go near to far, to spare hidden pixels; transparent ones far to near.
    float rank;

    bool operator<(const SortedItem& other) const {
        // The address comes last to settle ties, as std::sort keeps no order among equals. A rank
        // must never be NaN, which would break the ordering; Gather sees to that.
        return std::tie(transparent, order, queue, rank, item) <
               std::tie(other.transparent, other.order, other.queue, other.rank, other.item);
    }
};

/// Lists whose capacity is kept from one draw to the next.
struct Scratch {
    DrawList list;
    std::vector<SortedItem> sorted;
} spareScratch;

class CameraPass {
public:
    // The spare lists are moved out, not referred to, so a pass that starts while another is
    // running works on lists of its own.
    CameraPass(Camera& camera, GraphicsDevice& device)
        : m_Camera(camera), m_Device(device), m_Scratch(std::move(spareScratch)),
          m_Effects(camera.GetComponent<PostProcessLayer>()) {
        // After this a null m_Effects stands for every reason not to run effects, and later code
        // tests nothing else.
        if (m_Effects && !(m_Effects->IsEnabled() && m_Effects->Prepare()))
            m_Effects = nullptr;
    }
    CameraPass(const CameraPass&) = delete;
    ~CameraPass() {
        // The shadow map belongs to this pass and is destroyed right after this body, so the
        // device must let go of it first.
        m_Device.view.shadowMap = m_Device.view.cameraDepth = nullptr;
        spareScratch = std::move(m_Scratch);
    }

    void Run() {
        DrawShadowMap();
        Gather();
        // Has to follow DrawShadowMap, which leaves the light's matrices in the same block.
        ViewInputs::SetCamera(m_Device.view.properties, m_Camera);
        ViewInputs::SetLighting(m_Device.view.properties, m_Camera);
        m_Device.view.shadowMap = m_ShadowMap ? &**m_ShadowMap : nullptr;

        const RenderTexture& target = m_Camera.targetTexture ? *m_Camera.targetTexture : m_Device.ScreenTarget();
        // Just a camera that clears its colour and draws to the screen is scaled. One that draws
        // over an earlier picture, or into a texture, keeps full size.
        const float scale = ClearsColor() && !m_Camera.targetTexture ? RenderQuality::Current().renderScale : 1;
        // A target without depth also takes this way, since the picture in between brings its own
        // depth buffer.
        if (m_Effects || scale != 1 || !target.HasDepth())
            DrawThroughPicture(target, scale);
        else
            DrawScene(target, m_Camera.PixelRect());
    }

private:
    bool ClearsColor() const { return m_Camera.clear == CameraClear::Sky || m_Camera.clear == CameraClear::Color; }

    // Replaces what the list held. The camera's layers count for shadows too, so a renderer on a
    // layer the camera does not see casts none.
    void SubmitRenderers(const Frustum& frustum, bool castersOnly) {
        m_Scratch.list.Clear();
        const Frustum* const view[] = {&frustum};
        for (const Handle<Renderer>& renderer : Renderer::All()) {
            if ((renderer->castShadows || !castersOnly) && m_Camera.SeesLayer(renderer->GetSceneObject()->Layer()) &&
                renderer->IsSeenByAny(view))
                RunLogged(renderer.Get(), [&] { renderer->Submit(m_Camera, m_Scratch.list); });
        }
    }

    void Gather() {
        const Matrix4 view = m_Camera.ViewMatrix();
        SubmitRenderers(Frustum(m_Camera.ProjectionMatrix() * view), false);
        // Listeners add to the same list, so this must come before the sorting, which keeps
        // pointers into it.
        RunLogged(&m_Camera, [&] { Graphics::OnDrawCamera()(m_Camera, m_Scratch.list); });

        m_Scratch.sorted.clear();
        for (const DrawList::Item& item : m_Scratch.list.Items()) {
            const int queue = item.GetMaterial().Queue();
            const bool transparent = queue > RenderQueue::LAST_OPAQUE;
            const float depth = view.TransformPoint(item.order.position).z;
            // Transparent depths are negated, so that 20 sorts before 5, while opaque ones stay as
            // they are. NaN becomes 0 because it cannot be ordered.
            const float rank = std::isnan(depth) ? 0 : transparent ? -depth : depth;
            // The item's own order counts among transparent things only; opaque ones all get 0 and
            // go by queue, then depth.
            m_Scratch.sorted.push_back({&item, transparent, transparent ? item.order.order : 0, queue, rank});
        }
        std::sort(m_Scratch.sorted.begin(), m_Scratch.sorted.end());
    }

    /// Looks along the light at the region ahead of the camera. It moves by whole texels, so that edges do not crawl.
    Matrix4 ShadowView(const Light& light, float texel) const {
        const Transform& eye = *m_Camera.GetTransform();
        const Quaternion toLight = light.GetTransform()->Rotation().Inverse();
        Vector3 centre =
            toLight * (eye.Position() + eye.Forward() * (RenderQuality::Current().shadowDistance * SHADOW_LEAD));
        // The centre is in the light's space here, where x and y run along the map. With a texel
        // of 0.0234375, an x of 1 snaps to 42 texels, or 0.984375. Depth does not move texels, so
        // z is left alone.
        centre.x = std::floor(centre.x / texel) * texel;
        centre.y = std::floor(centre.y / texel) * texel;
        return Matrix4::Translate(-centre) * Matrix4::Rotate(toLight);
    }

    void DrawShadowMap() {
        const RenderQuality& quality = RenderQuality::Current();
        const Light* light = ViewInputs::MainLightFor(m_Camera);
        // Leaving early keeps m_ShadowMap empty, and Run then hands the device a null shadow map.
        if (!light || light->shadowStrength <= 0 || !quality.shadows || quality.shadowDistance <= 0)
            return;
        const float radius = quality.shadowDistance * SHADOW_RADIUS;
        const float texel = 2 * radius / quality.shadowMapSize;
        const Matrix4 view = ShadowView(*light, texel);
        // The near side is pulled back towards the light to catch casters outside the sphere: for
        // a radius of 24 the depths run from -124 to 24.
        const Matrix4 projection =
            Matrix4::Orthographic(-radius, radius, -radius, radius, -radius - CASTER_REACH, radius);
        // Uses the light's frustum, so things behind the camera or beside its view can still cast
        // into it.
        SubmitRenderers(Frustum(projection * view), true);
        if (m_Scratch.list.Items().empty())
            return;

        PropertyBlock& inputs = m_Device.view.properties;
        ViewInputs::SetMatrices(inputs, view, projection);
        m_Device.SetTarget(
            *m_ShadowMap.emplace(quality.shadowMapSize, quality.shadowMapSize, DEPTH_BITS, TextureFormat::Red8));
        m_Device.ClearDepthAndStencil();
        for (const DrawList::Item& item : m_Scratch.list.Items()) {
            if (item.GetMaterial().Queue() <= RenderQueue::LAST_OPAQUE)
                m_Device.DrawShadow(item);
        }
        const float filterTexels = quality.softShadows ? 1 : 0;
        inputs.SetMatrix(WorldToShadowId, projection * view);
        // The normal bias is in world units and the depth bias a share of the depth range. With
        // the default quality the texel is about 0.0234, which gives 2 * 0.0234 = 0.047 and 0.047
        // / 148 = 0.0003. Soft shadows widen the normal bias by one texel, and the last number is
        // the filter's step across the map, 1 / 2048.
        inputs.SetVector(ShadowSettingsId, {light->shadowStrength, (quality.shadowNormalBias + filterTexels) * texel,
                                            quality.shadowDepthBias * texel / (2 * radius + CASTER_REACH),
                                            filterTexels / quality.shadowMapSize});
    }

    void DrawThroughPicture(const RenderTexture& target, float scale) {
        const Rect pixels = m_Camera.PixelRect();
        const TemporaryTarget picture(Math::RoundToInt(pixels.width * scale), Math::RoundToInt(pixels.height * scale),
                                      DEPTH_BITS);
        m_Device.SetTarget(*picture);
        // The picture starts without what is already in the target, so that is copied in for a
        // camera that draws over it. Depth is cleared here because DrawScene leaves it alone when
        // the camera clears nothing.
        if (!ClearsColor()) {
            m_Device.CopyFrom(target, pixels);
            m_Device.ClearDepthAndStencil();
        }
        DrawScene(*picture, (*picture).PixelRect());
        ApplyEffects(*picture, PostEffectStage::BeforeStack, PostEffectStage::Antialiasing);
        m_Device.SetTarget(target, pixels);
        m_Device.CopyFrom(*picture, (*picture).PixelRect());
    }

    void DrawScene(const RenderTexture& target, const Rect& pixels) {
        m_Device.SetTarget(target, pixels);
        // A sky camera clears to the background colour too, which is what shows when the
        // environment has no sky.
        if (ClearsColor())
            m_Device.ClearColor(m_Camera.backgroundColor);
        if (m_Camera.clear != CameraClear::Nothing)
            m_Device.ClearDepthAndStencil();
        DrawItems(false);
        if (const Ptr<Material>& sky = Environment::Current().sky; sky && m_Camera.clear == CameraClear::Sky)
            m_Device.DrawFullScreen(*sky, 0, nullptr);
        ApplyEffects(target, PostEffectStage::BeforeTransparent, PostEffectStage::BeforeTransparent);
        // Set again because the effects may have left another target bound.
        m_Device.SetTarget(target, pixels);
        DrawItems(true);
    }

    void DrawItems(bool transparent) {
        for (const SortedItem& entry : m_Scratch.sorted) {
            if (entry.transparent == transparent)
                m_Device.Draw(*entry.item);
        }
    }

    void ApplyEffects(const RenderTexture& picture, PostEffectStage first, PostEffectStage last) {
        if (!m_Effects)
            return;
        // Set for the length of the call alone, so the scene's own draws find no camera depth.
        m_Device.view.cameraDepth = &picture;
        m_Effects->Apply(m_Camera, picture, first, last);
        m_Device.view.cameraDepth = nullptr;
    }

    Camera& m_Camera;
    GraphicsDevice& m_Device;
    Scratch m_Scratch;
    Handle<PostProcessLayer> m_Effects;
    // Empty when nothing casts a shadow. Held until the pass ends, as the scene's draws read it.
    std::optional<TemporaryTarget> m_ShadowMap;
};

} // namespace

void DrawCamera(Camera& camera) {
    if (GraphicsDevice* device = GraphicsDevice::Current())
        CameraPass(camera, *device).Run();
}

} // namespace Engine
