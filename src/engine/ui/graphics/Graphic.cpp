#include "engine/ui/graphics/Graphic.h"

#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasPass.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

VELK_REGISTER(Graphic) {
    VELK_FIELDS(m_Color, m_Material, m_RaycastTarget, m_Maskable);
    VELK_METHODS(SetColor, SetAlpha, SetRaycastTarget);
}

VELK_REGISTER(HitArea) {}

void Graphic::SetColor(const Color& color) {
    if (Change(m_Color, color)) {
        SetVerticesDirty();
    }
}

void Graphic::SetTint(const Color& tint) {
    m_Fade.Stop();
    m_TargetTint = tint;
    if (Change(m_Tint, tint)) {
        NoticeDrawChange();
    }
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    const Color end = useAlpha ? target : target.WithAlpha(m_Tint.a);
    if (duration <= 0 || end == m_Tint || !IsActiveAndEnabled()) {
        SetTint(end);
        return;
    }
    m_Fade.Stop();
    m_TargetTint = end;
    m_Fade = StartRoutine(Fade(duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(m_Tint.WithAlpha(alpha), duration, ignoreTimeScale);
}

Routine Graphic::Fade(float duration, bool ignoreTimeScale) {
    const Color start = m_Tint;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += ignoreTimeScale ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        m_Tint = Color::Lerp(start, m_TargetTint, elapsed / duration);
        NoticeDrawChange();
    }
    m_Tint = m_TargetTint;
    NoticeDrawChange();
}

const Ptr<Material>& Graphic::GetMaterial() const {
    return m_Material ? m_Material : Material::DefaultUi();
}

void Graphic::SetMaterial(const Ptr<Material>& material) {
    if (Change(m_Material, material == Material::DefaultUi() ? nullptr : material)) {
        NoticeDrawChange();
    }
}

void Graphic::SetMaskable(bool maskable) {
    if (Change(m_Maskable, maskable)) {
        NoticeDrawChange();
    }
}

Ptr<Texture> Graphic::MainTexture() const {
    return Texture::White();
}

bool Graphic::Raycast(Vector2 screenPoint, const Handle<Camera>& camera) const {
    return IsActiveAndEnabled() && CanvasGroup::AllowRaycasts(*GetSceneObject()) &&
           (!m_Maskable || MasksShowScreenPoint(*GetSceneObject(), screenPoint, camera));
}

Handle<Canvas> Graphic::GetCanvas() const {
    return Canvas::Nearest(GetSceneObject());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    if (IsActiveAndEnabled() && !std::exchange(m_IsMeshOutdated, true)) {
        CanvasPass::I().QueueMesh(*this);
    }
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkOutdated(*GetSceneObject());
    }
}

void Graphic::RebuildMeshIfOutdated() {
    static std::uint64_t lastVersion = 0;
    if (!std::exchange(m_IsMeshOutdated, false) || !IsActiveAndEnabled()) {
        return;
    }
    m_MeshVersion = ++lastVersion;
    m_MeshTexture = MainTexture();
    m_Mesh.Clear();
    m_Bounds = GetRectTransform()->GetRect();
    if (m_Bounds.width >= 0 && m_Bounds.height >= 0) {
        PopulateMesh(m_Mesh);
    }
    ApplyModifiers();
    for (const UIVertex& vertex : m_Mesh.Vertices()) {
        m_Bounds = m_Bounds.Union({vertex.position.XY(), {}});
    }
    NoticeDrawChange();
}

void Graphic::ApplyModifiers() {
    const Ptr<SceneObject> object = GetSceneObject().Pin();
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* modifier = dynamic_cast<IMeshModifier*>(&component);
        if (modifier && component.IsActiveAndEnabled()) {
            modifier->ModifyMesh(m_Mesh);
        }
    }
}

void Graphic::ReserveMesh(int quads) {
    const Ptr<SceneObject> object = GetSceneObject().Pin();
    for (const Ptr<Component>& component : object->Components()) {
        if (auto* modifier = dynamic_cast<IMeshModifier*>(&*component)) {
            quads = modifier->ReserveFor(quads);
        }
    }
    m_Mesh.Reserve(quads);
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform()->GetRect(), Color32(m_Color), {0, 0, 1, 1});
}

void Graphic::FieldsWritten() {
    UIComponent::FieldsWritten();
    SetAllDirty();
}

void Graphic::WhenEnabled() {
    GetRectTransform()->Parts().graphic = this;
    SetAllDirty();
}

void Graphic::WhenDisabled() {
    if (Handle<Graphic>& listed = GetRectTransform()->Parts().graphic; listed == this) {
        listed = nullptr;
    }
    m_Depth = -1;
    SetTint(m_TargetTint);
    Layout::MarkOutdated(*GetSceneObject());
    NoticeDrawChange();
}

} // namespace Engine
