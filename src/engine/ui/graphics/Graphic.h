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
    /// For a mesh modifier whose own settings changed: the next rebuild runs the modifiers again over the mesh the
    /// graphic last populated, without populating it anew, as long as the rectangle and texture are the same.
    void SetModifiersDirty();
    void SetLayoutDirty();
    /// For the graphic's only active mesh modifier, whose change touches a few vertices: changes the built mesh in
    /// place instead of rebuilding it, so that the canvas rewrites only those. `edit` is given the vertices [first,
    /// first + count) of the built mesh and the same vertices as populated, before the modifier ran, and must leave
    /// them as a rebuild with the modifier's new settings would. False, having changed nothing, while a rebuild is due,
    /// another modifier runs or the range is not in the mesh: the modifier then asks for a rebuild.
    template <class Edit>
    bool EditMesh(const IMeshModifier& modifier, std::size_t first, std::size_t count, Edit&& edit) {
        if (!CanEditMesh(modifier, first, count)) {
            return false;
        }
        edit(m_Mesh.Vertices().subspan(first, count), m_PopulatedMesh.Vertices().subspan(first, count));
        MeshEdited(first, count);
        return true;
    }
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
    /// With `keepsPopulated`, keeps the mesh as it stands before the first modifier changes it.
    void ApplyModifiers(bool keepsPopulated);
    static std::uint64_t NextMeshVersion();
    bool CanEditMesh(const IMeshModifier& modifier, std::size_t first, std::size_t count) const;
    void MeshEdited(std::size_t first, std::size_t count);

    Color m_Color = Color::White();
    Ptr<Material> m_Material;

    Color m_Tint = Color::White();
    Color m_TargetTint = Color::White();
    RoutineHandle m_Fade;
    UIMesh m_Mesh;
    /// The mesh as populated, before the modifiers ran; kept only for a graphic that has modifiers.
    UIMesh m_PopulatedMesh;
    Rect m_PopulatedRect;
    bool m_HasPopulatedMesh = false;
    /// The one modifier that ran over the mesh at its last rebuild, if only one did.
    const IMeshModifier* m_SoleModifier = nullptr;
    Ptr<Texture> m_MeshTexture;
    std::uint64_t m_MeshVersion = 0;
    /// When the mesh was last changed by edits in place, all in one frame: the version they began from, the frame
    /// and the vertices they touched.
    std::uint64_t m_EditedFrom = 0;
    std::int32_t m_EditedFrame = -1;
    std::size_t m_EditedStart = 0;
    std::size_t m_EditedEnd = 0;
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
