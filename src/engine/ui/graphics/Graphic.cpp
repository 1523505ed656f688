/*
 * Keeps a graphic's mesh, tint and registration with its rectangle. Changes to shape or colour
 * mark the mesh outdated and queue it with CanvasPass; RebuildMeshIfOutdated then populates it, or
 * restores the copy kept from before the modifiers, runs the object's mesh modifiers and gives it
 * a new version. Tint, material and maskable changes leave the mesh alone and only call
 * NoticeDrawChange. EditMesh in the header takes a shorter way, through CanEditMesh and
 * MeshEdited, and changes a few vertices of the built mesh.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasPass.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/Layout.h"

#include <fmt/format.h>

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
    // Without useAlpha the alpha stays as it is now, even if a fade being replaced was still
    // moving it.
    const Color end = useAlpha ? target : target.WithAlpha(m_Tint.a);
    // An object being hidden or destroyed is so before its graphics stop: a fade asked of one of them meanwhile ends
    // at once.
    if (duration <= 0 || end == m_Tint || !IsActiveAndEnabled() || !CanStartRoutines()) {
        SetTint(end);
        return;
    }
    m_Fade.Stop();
    // Set before the routine starts, because Fade reads its end colour from here and takes only
    // its start from m_Tint.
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
    // The last step can pass the end: with a duration of 0.25 and frames of 0.1 the factors are
    // 0.4, 0.8 and 1.2. This lands exactly on the target in that same frame.
    m_Tint = m_TargetTint;
    NoticeDrawChange();
}

const Ptr<Material>& Graphic::GetMaterial() const {
    return m_Material ? m_Material : Material::DefaultUi();
}

void Graphic::SetMaterial(const Ptr<Material>& material) {
    // The default is stored as null, so setting it explicitly equals having none, and GetMaterial
    // turns null back into it.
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
    // Dropped even when the graphic is inactive or already queued, since a rebuild pending for
    // modifiers alone must now populate again.
    m_HasPopulatedMesh = false;
    // The exchange queues the graphic once however many changes follow. An inactive one is not
    // marked; WhenEnabled marks it later.
    if (IsActiveAndEnabled() && !std::exchange(m_IsMeshOutdated, true)) {
        CanvasPass::I().QueueMesh(*this);
    }
}

void Graphic::SetModifiersDirty() {
    if (!m_HasPopulatedMesh) {
        SetVerticesDirty();
    } else if (IsActiveAndEnabled() && !std::exchange(m_IsMeshOutdated, true)) {
        CanvasPass::I().QueueMesh(*this);
    }
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkOutdated(*GetSceneObject());
    }
}

std::uint64_t Graphic::NextMeshVersion() {
    // Shared by all graphics, so no two meshes get the same version. The first is 1, which leaves
    // 0 in m_EditedFrom to mean no edits.
    static std::uint64_t lastVersion = 0;
    return ++lastVersion;
}

void Graphic::RebuildMeshIfOutdated() {
    // The mark is cleared even for an inactive graphic; otherwise enabling it again would find it
    // set and not queue it.
    if (!std::exchange(m_IsMeshOutdated, false) || !IsActiveAndEnabled()) {
        return;
    }
    m_MeshVersion = NextMeshVersion();
    m_EditedFrom = 0;
    const Ptr<Texture> texture = MainTexture();
    m_Bounds = GetRectTransform()->GetRect();
    // The kept copy serves only for the rectangle and texture it was populated with.
    const bool isPopulated = m_HasPopulatedMesh && m_PopulatedRect == m_Bounds && texture == m_MeshTexture;
    m_MeshTexture = texture;
    if (isPopulated) {
        m_Mesh = m_PopulatedMesh;
    } else {
        m_HasPopulatedMesh = false;
        m_Mesh.Clear();
        if (m_Bounds.width >= 0 && m_Bounds.height >= 0) {
            PopulateMesh(m_Mesh);
        }
    }
    // Runs while m_Bounds is still the bare rectangle, which ApplyModifiers saves beside the copy;
    // the loop below then widens it. In a rectangle from 0 to 100, a vertex moved to 105 stretches
    // the bounds to 105.
    ApplyModifiers(!isPopulated);
    for (const UIVertex& vertex : m_Mesh.Vertices()) {
        m_Bounds = m_Bounds.Union({vertex.position.XY(), {}});
    }
    NoticeDrawChange();
}

void Graphic::ApplyModifiers(bool keepsPopulated) {
    const Ptr<SceneObject> object = GetSceneObject().Pin();
    int modifiers = 0;
    m_SoleModifier = nullptr;
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* modifier = dynamic_cast<IMeshModifier*>(&component);
        if (modifier && component.IsActiveAndEnabled()) {
            // The copy is taken once, just before the first active modifier, so a graphic without
            // one keeps none.
            if (keepsPopulated && !std::exchange(m_HasPopulatedMesh, true)) {
                m_PopulatedMesh = m_Mesh;
                m_PopulatedRect = m_Bounds;
            }
            // Set by the first modifier and cleared by a second or later one.
            m_SoleModifier = ++modifiers == 1 ? modifier : nullptr;
            modifier->ModifyMesh(m_Mesh);
        }
    }
}

bool Graphic::CanEditMesh(const IMeshModifier& modifier, std::size_t first, std::size_t count) const {
    // Equal vertex counts let one range address the same vertices in both meshes. A modifier that
    // adds vertices therefore gets a rebuild.
    if (m_IsMeshOutdated || !m_HasPopulatedMesh || !IsActiveAndEnabled() ||
        m_PopulatedMesh.Vertices().size() != m_Mesh.Vertices().size() || first + count > m_Mesh.Vertices().size()) {
        return false;
    }
    // A modifier enabled, disabled, added or removed since the last rebuild has asked for another.
    return m_SoleModifier == &modifier;
}

void Graphic::MeshEdited(std::size_t first, std::size_t count) {
    static_assert(std::is_same_v<decltype(Clock::FrameCount()), decltype(m_EditedFrame)>);
    const std::int32_t frame = Clock::FrameCount();
    // Edits within one frame merge into a single range that still counts from the first one's
    // version: vertices 4 to 8 and then 20 to 24 become 4 to 24.
    if (m_EditedFrom != 0 && m_EditedFrame == frame) {
        m_EditedStart = std::min(m_EditedStart, first);
        m_EditedEnd = std::max(m_EditedEnd, first + count);
    } else {
        m_EditedFrom = m_MeshVersion;
        m_EditedFrame = frame;
        m_EditedStart = first;
        m_EditedEnd = first + count;
    }
    m_MeshVersion = NextMeshVersion();
    // The bounds only grow here; vertices moved inward shrink them at the next rebuild.
    for (const UIVertex& vertex : m_Mesh.Vertices().subspan(first, count)) {
        m_Bounds = m_Bounds.Union({vertex.position.XY(), {}});
    }
    NoticeDrawChange();
}

void Graphic::ReserveMesh(int quads) {
    const Ptr<SceneObject> object = GetSceneObject().Pin();
    const int populated = quads;
    bool isModified = false;
    for (const Ptr<Component>& component : object->Components()) {
        if (auto* modifier = dynamic_cast<IMeshModifier*>(&*component)) {
            // Each modifier is given the previous one's result, in component order. Disabled ones
            // count too, so enabling them later finds the room.
            quads = modifier->ReserveFor(quads);
            isModified = true;
        }
    }
    m_Mesh.Reserve(quads);
    // The mesh as populated is kept beside the modified one.
    if (isModified) {
        m_PopulatedMesh.Reserve(populated);
    }
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform()->GetRect(), Color32(m_Color), {0, 0, 1, 1});
}

void Graphic::FieldsWritten() {
    UIComponent::FieldsWritten();
    // An object draws one graphic, the one enabled last; a layout giving it another hides one of the two.
    for (const Ptr<Component>& component : GetSceneObject()->Components()) {
        // Only the first graphic found is compared, so that one stays silent and a later one gives
        // the warning.
        if (const Graphic* first = dynamic_cast<const Graphic*>(component.Get())) {
            if (first != this) {
                EngineLog::Warning(fmt::format("{} has two graphics, {} and {}, and draws only one: give the second "
                                               "its own child",
                                               GetSceneObject()->Path(), first->GetTypeInfo().Name(),
                                               GetTypeInfo().Name()),
                                   GetSceneObject().Get());
            }
            break;
        }
    }
    SetAllDirty();
}

void Graphic::WhenEnabled() {
    GetRectTransform()->Parts().graphic = this;
    SetAllDirty();
}

void Graphic::WhenDisabled() {
    // Another graphic of the object may have been enabled since and taken the place; that one must
    // stay listed.
    if (Handle<Graphic>& listed = GetRectTransform()->Parts().graphic; listed == this) {
        listed = nullptr;
    }
    m_Depth = -1;
    // Stops a fade and jumps to its end, so the graphic does not come back with a half-faded tint.
    SetTint(m_TargetTint);
    // Called directly because SetLayoutDirty does nothing once the graphic is inactive.
    Layout::MarkOutdated(*GetSceneObject());
    NoticeDrawChange();
}

} // namespace Engine
