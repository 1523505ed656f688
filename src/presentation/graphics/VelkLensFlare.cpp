/*
 * Each frame it projects the light into the viewport, tests whether it can be seen, moves the
 * brightness towards its target and draws the flares as instances of one quad. The fade state
 * carries over between frames, so a light that becomes hidden is still drawn until its brightness
 * reaches 0.
 */
#include "presentation/graphics/VelkLensFlare.h"

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraManager.h"

#include <ranges>

namespace Velk {

namespace {

constexpr float FASTEST_FADE = 2;
const PropertyId BRIGHTNESS = "_Brightness";
const PropertyId UV_AND_SIZE = "_UVAndSize";
const PropertyId COLOR = "_Color";

} // namespace

VELK_REGISTER(VelkLensFlare::Flare) {
    VELK_FIELDS(index, size, distance, color);
}

VELK_REGISTER(VelkLensFlare) {
    VELK_FIELDS(flares, targetCamera, brightness, color, fadeSpeed, texture, layerMask);
}

VELK_REGISTER(PersistentLensFlare) {}

void VelkLensFlare::WhenEnabled() {
    m_Material = Material::Create("Hidden/Velk/LensFlare");
    m_Material->SetMainTexture(texture);
    m_Mesh = Make<Mesh>(Shapes::Quad());
}

void VelkLensFlare::AfterFrameStep() {
    if (!targetCamera) {
        // The main camera is adopted only while enabled, and is then kept until the handle becomes
        // empty.
        if (const Handle<Camera> main = FindMainCamera(); main && main->IsEnabled())
            targetCamera = main;
    }
    if (!targetCamera || flares.empty())
        return;
    const Vector3 point = targetCamera->WorldToViewportPoint(GetTransform()->Position());
    Fade(IsVisibleAt(point));
    if (m_CurrentBrightness > 0)
        Draw(point);
}

bool VelkLensFlare::IsVisibleAt(const Vector3& point) const {
    // A negative z lies behind the camera. Written as a negated test, it also rejects NaN
    // coordinates.
    if (!(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0))
        return false;
    const Vector3 eye = targetCamera->GetTransform()->Position();
    const Vector3 toLight = GetTransform()->Position() - eye;
    // An empty mask means nothing can hide the light, so no ray is cast. The ray ends at the
    // light, so colliders beyond it do not count.
    return layerMask == 0 ||
           !Physics::Raycast(Ray(eye, toLight.Normalized()), toLight.Magnitude(), {.layerMask = layerMask});
}

void VelkLensFlare::Fade(bool isVisible) {
    // Speed left over from the opposite direction is dropped, so a fade turns round at once
    // instead of first coasting on.
    m_CurrentVelocity = isVisible ? std::max(m_CurrentVelocity, 0.0f) : std::min(m_CurrentVelocity, 0.0f);
    // FASTEST_FADE caps the speed at 2 per second: going from 0 to 1 takes about half a second at
    // least, however small fadeSpeed is.
    m_CurrentBrightness = Math::SmoothDamp(m_CurrentBrightness, isVisible ? brightness : 0, m_CurrentVelocity,
                                           fadeSpeed, Clock::DeltaTime(), FASTEST_FADE);
}

void VelkLensFlare::Draw(const Vector3& light) {
    m_UvAndSizes.clear();
    m_Colors.clear();
    m_Matrices.clear();
    for (const Flare& flare : flares | std::views::take(MAX_FLARES)) {
        const int cell = Math::Clamp(flare.index, 0, 3);
        const Color tint = flare.color * color;
        // With the light at x = 0.9, a distance of 1 gives 0.5 and a distance of 2 gives 0.1, on
        // the far side of the middle. The depth stays the light's.
        const Vector3 place = Vector3::LerpUnclamped(light, {0.5f, 0.5f, light.z}, flare.distance);
        // The atlas is read from the top while v grows upwards: cell 1 starts at (0.5, 0.5) and
        // cell 2 at (0, 0).
        m_UvAndSizes.push_back({cell % 2 == 0 ? 0 : 0.5f, cell < 2 ? 0.5f : 0, flare.size, 0});
        m_Colors.push_back({tint.r, tint.g, tint.b, tint.a});
        m_Matrices.push_back(Matrix4::Translate(targetCamera->ViewportToWorldPoint(place)));
    }
    m_Material->SetFloat(BRIGHTNESS, m_CurrentBrightness);
    m_PropertyBlock.SetVectorArray(UV_AND_SIZE, m_UvAndSizes);
    m_PropertyBlock.SetVectorArray(COLOR, m_Colors);
    Graphics::DrawMeshInstanced(m_Mesh, m_Material, m_Matrices, &m_PropertyBlock, 0, targetCamera.Get());
}

} // namespace Velk
