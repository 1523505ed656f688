#pragma once

#include "engine/core/Action.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
class ProcessReset;
struct DrawOrder;
class Frustum;

/// A component that cameras draw while it is enabled. It has one material slot for each sub-mesh.
class Renderer : public Component {
public:
    /// The enabled renderers, in no particular order. Each is listed only while it runs (`IsActiveAndEnabled`), so
    /// that it and its scene object may be read `Known()`.
    static const std::vector<Handle<Renderer>>& All();
    /// A listed renderer and where it stands in `All()`.
    struct Listed {
        Handle<Renderer> renderer;
        std::size_t index;
    };
    /// The renderers of `All()` with those of one model next to one another, in the order of `All()`, the models in the
    /// order of their first: a model is what lies under one object just below the top of the hierarchy, or under one
    /// top object for what is just below it. A pass whose tests share what one mesh works out with the next mesh of
    /// its model takes them so. Grouped again after the list changes; a renderer moved to another model since stays
    /// where it was grouped.
    static std::span<const Listed> ByModel() {
        if (s_IsByModelStale) [[unlikely]]
            GroupByModel();
        return s_ByModel;
    }

    virtual Bounds WorldBounds() const = 0;
    /// Whether any of the views sees the world bounds. A renderer whose bounds gather several boxes may answer as
    /// soon as a view sees part of them.
    virtual bool IsSeenByAny(std::span<const Frustum* const> views) const;
    /// Adds this frame's geometry. Called only with a device, and only for cameras that see the bounds.
    virtual void Submit(const Camera& camera, DrawList& list) = 0;

    /// While a pass tests every renderer for the views that see it, that pass's number, else 0. No pose changes while
    /// one runs, so a test may keep what it works out of the poses for the tests after it in the same pass.
    static std::uint64_t VisibilityPass() { return s_VisibilityPass; }
    /// Held by such a pass while it runs. Passes do not nest.
    class VisibilityPassScope {
    public:
        VisibilityPassScope() { s_VisibilityPass = ++s_VisibilityPasses; }
        ~VisibilityPassScope() { s_VisibilityPass = 0; }
        VisibilityPassScope(const VisibilityPassScope&) = delete;
        VisibilityPassScope& operator=(const VisibilityPassScope&) = delete;
    };

    /// Whether the bounds were in the view of an enabled camera at the end of the last frame. Needs no device.
    bool IsVisible() const { return m_Visible; }
    void ReportVisibility(bool visible);

    /// The slots as they are, usually shared with other renderers.
    const std::vector<Ptr<Material>>& SharedMaterials() const { return m_Materials; }
    Ptr<Material> SharedMaterial() const;
    void SetSharedMaterials(std::span<const Ptr<Material>> materials);
    /// Sets the first slot.
    void SetSharedMaterial(Ptr<Material> material);
    /// The slots, after giving the renderer its own copy, named "... (Instance)", of each material it does not own.
    const std::vector<Ptr<Material>>& Materials();
    Ptr<Material> GetMaterial();

    /// A slot's block, unless empty, is used in place of the renderer's.
    const PropertyBlock& GetPropertyBlock() const { return m_Block; }
    const PropertyBlock& GetPropertyBlock(int slot) const;
    void SetPropertyBlock(const PropertyBlock& block) { m_Block = block; }
    void SetPropertyBlock(const PropertyBlock& block, int slot);

    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Which rendering layers it belongs to, one bit each. Stored for the maps; no pass filters by it yet.
    std::uint32_t renderingLayerMask = 1;
    /// Raised when `IsVisible` changes.
    Action<bool> onVisibilityChanged;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// The block that a slot draws with; null when there is none.
    const PropertyBlock* BlockFor(int slot) const;
    DrawOrder OrderAt(const Vector3& position) const;

private:
    VELK_REFLECT(Renderer);

    void OwnMaterial(Ptr<Material>& slot);

    std::vector<Ptr<Material>> m_Materials;
    std::vector<Weak<Material>> m_OwnMaterials;
    PropertyBlock m_Block;
    std::map<int, PropertyBlock> m_SlotBlocks;
    std::size_t m_ListIndex = 0;
    bool m_Visible = false;

    static void GroupByModel();
    static inline std::vector<Listed> s_ByModel;
    static inline bool s_IsByModelStale = false;
    static const ProcessReset s_Reset;

    /// Only raised, so that no pass has the number of an earlier one, whatever was kept from it.
    static inline std::uint64_t s_VisibilityPasses = 0;
    static inline std::uint64_t s_VisibilityPass = 0;
};

} // namespace Engine
