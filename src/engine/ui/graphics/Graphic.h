#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/graphics/UIMesh.h"

namespace Engine {

class Material;
class Texture;

/// Something that a canvas draws and that pointers can hit; by itself, a rectangle of one colour. An object has at most
/// one. A subclass overrides `PopulateMesh` and `MainTexture`, and calls `SetVerticesDirty` when either would differ.
class Graphic : public UIComponent {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    /// Multiplies the finished mesh, so changing it rebuilds nothing. Selectables show their state with it.
    const Color& Tint() const { return m_Tint; }
    void SetTint(const Color& tint);
    /// Moves the tint to the target, replacing any fade in progress.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);

    /// The default UI material when none is set.
    const Ptr<Material>& GetMaterial() const;
    void SetMaterial(const Ptr<Material>& material);
    virtual Ptr<Texture> MainTexture() const;

    /// One that is not maskable is drawn whole, whatever masks are above it.
    bool IsMaskable() const { return m_Maskable; }
    void SetMaskable(bool maskable);

    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }
    /// Whether groups and masks let a pointer at that point reach it. The raycaster tests the rectangle itself.
    virtual bool Raycast(Vector2 screenPoint, const Handle<Camera>& camera) const;

    /// The nearest one on or above its object.
    Handle<Canvas> GetCanvas() const;
    /// As of the canvas's last update: its place in the drawing order (-1 before that and while disabled), whether a
    /// rectangle mask hid all of it, and its mesh.
    int Depth() const { return m_Depth; }
    bool IsCulled() const { return m_IsCulled; }
    const UIMesh& GetMesh() const { return m_Mesh; }

    virtual void SetAllDirty();
    virtual void SetVerticesDirty();
    void SetLayoutDirty();
    /// Without waiting for the canvas's update.
    void RebuildMeshIfOutdated();
    /// Makes room for a mesh of this many quads and for what the object's mesh modifiers make of it, so that the
    /// rebuilds up to that size allocate nothing.
    void ReserveMesh(int quads);

    void FieldsWritten() override;

protected:
    /// Fills the empty mesh, in the rectangle's local space.
    virtual void PopulateMesh(UIMesh& mesh);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override { SetAllDirty(); }
    void WhenRectResized() override { SetVerticesDirty(); }

    bool m_RaycastTarget = true;
    /// Draws with the origin on a whole pixel, which keeps glyphs sharp.
    bool m_SnapsToPixels = false;

private:
    VELK_REFLECT(Graphic);
    friend class CanvasPass;

    Routine Fade(float duration, bool ignoreTimeScale);
    void ApplyModifiers();

    Color m_Color = Color::White();
    Ptr<Material> m_Material;

    Color m_Tint = Color::White();
    Color m_TargetTint = Color::White();
    RoutineHandle m_Fade;
    UIMesh m_Mesh;
    Ptr<Texture> m_MeshTexture;
    std::uint64_t m_MeshVersion = 0;
    /// Holds the mesh and the rectangle.
    Rect m_Bounds;
    int m_Depth = -1;
    bool m_Maskable = true;
    bool m_IsCulled = false;
    bool m_IsMeshOutdated = false;
};

/// Catches pointers over its rectangle and draws nothing.
class HitArea : public Graphic {
protected:
    void PopulateMesh(UIMesh&) override {}
};

} // namespace Engine
