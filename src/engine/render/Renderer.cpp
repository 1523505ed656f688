#include "engine/render/Renderer.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Frustum.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

std::vector<Handle<Renderer>> renderers;

const PropertyBlock EMPTY_BLOCK;

/// What holds the renderer's model: the object just below the top of the hierarchy that its scene object lies under,
/// or the top for one just below it, or its own at the top.
const SceneObject* ModelOf(const Renderer& renderer) {
    const SceneObject& own = renderer.GetSceneObject().Known();
    Handle<SceneObject> model = own.Parent();
    if (!model)
        return &own;
    for (Handle<SceneObject> above = model->Parent(); above && above->Parent(); above = above->Parent())
        model = above;
    return model.Get();
}

} // namespace

const ProcessReset Renderer::s_Reset([] {
    renderers.clear();
    s_ByModel.clear();
    s_IsByModelStale = false;
});

VELK_REGISTER(Renderer) {
    VELK_FIELDS(m_Materials, sortingOrder, castShadows, receiveShadows, renderingLayerMask);
}

const std::vector<Handle<Renderer>>& Renderer::All() {
    return renderers;
}

void Renderer::GroupByModel() {
    // Each model takes a number in the order of its first renderer, from a table of the models met that is cleared for
    // each grouping; each renderer then goes to its model's run, the runs laid out in the order of their numbers and
    // each filled in the order of the list. The tables are kept, so that a crowd coming into play regroups in one pass
    // without a block for each model.
    static std::vector<std::pair<const SceneObject*, std::uint32_t>> table;
    static std::vector<std::uint32_t> modelOf;
    static std::vector<std::size_t> runStart;
    const std::size_t count = renderers.size();
    const std::size_t size = std::bit_ceil(count * 2 + 2);
    if (table.size() < size)
        table.resize(size);
    std::fill(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(size),
              std::pair<const SceneObject*, std::uint32_t>{});
    const std::size_t mask = size - 1;
    modelOf.resize(count);
    runStart.clear();
    for (std::size_t index = 0; index < count; ++index) {
        const SceneObject* model = ModelOf(renderers[index].Known());
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(model) * 0x9E3779B97F4A7C15ull >> 20) & mask;
        while (table[slot].first && table[slot].first != model)
            slot = (slot + 1) & mask;
        if (!table[slot].first) {
            table[slot] = {model, static_cast<std::uint32_t>(runStart.size())};
            runStart.push_back(0);
        }
        modelOf[index] = table[slot].second;
        ++runStart[table[slot].second];
    }
    std::size_t start = 0;
    for (std::size_t& run : runStart)
        start += std::exchange(run, start);
    s_ByModel.resize(count);
    for (std::size_t index = 0; index < count; ++index)
        s_ByModel[runStart[modelOf[index]]++] = {renderers[index], index};
    s_IsByModelStale = false;
}

void Renderer::WhenEnabled() {
    m_ListIndex = renderers.size();
    renderers.emplace_back(this);
    s_IsByModelStale = true;
}

void Renderer::WhenDisabled() {
    renderers.back()->m_ListIndex = m_ListIndex;
    renderers.at(m_ListIndex) = renderers.back();
    renderers.pop_back();
    s_IsByModelStale = true;
    ReportVisibility(false);
}

bool Renderer::IsSeenByAny(std::span<const Frustum* const> views) const {
    if (views.empty())
        return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(views, [&](const Frustum* view) { return view->Sees(bounds); });
}

void Renderer::ReportVisibility(bool visible) {
    if (std::exchange(m_Visible, visible) != visible)
        onVisibilityChanged(visible);
}

Ptr<Material> Renderer::SharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterials(std::span<const Ptr<Material>> materials) {
    if (materials.data() != m_Materials.data())
        m_Materials.assign(materials.begin(), materials.end());
    m_Materials.resize(materials.size());
}

void Renderer::SetSharedMaterial(Ptr<Material> material) {
    m_Materials.resize(std::max<std::size_t>(m_Materials.size(), 1));
    m_Materials.front() = std::move(material);
}

const std::vector<Ptr<Material>>& Renderer::Materials() {
    for (Ptr<Material>& slot : m_Materials)
        OwnMaterial(slot);
    return m_Materials;
}

Ptr<Material> Renderer::GetMaterial() {
    if (!m_Materials.empty())
        OwnMaterial(m_Materials.front());
    return SharedMaterial();
}

void Renderer::OwnMaterial(Ptr<Material>& slot) {
    if (!slot || std::ranges::any_of(m_OwnMaterials, [&](const Weak<Material>& own) { return own == slot; }))
        return;
    slot = slot->Clone();
    slot->SetName(slot->Name() + " (Instance)");
    std::erase(m_OwnMaterials, nullptr);
    m_OwnMaterials.emplace_back(slot);
}

const PropertyBlock& Renderer::GetPropertyBlock(int slot) const {
    const auto found = m_SlotBlocks.find(slot);
    return found != m_SlotBlocks.end() ? found->second : EMPTY_BLOCK;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int slot) {
    m_SlotBlocks[slot] = block;
}

const PropertyBlock* Renderer::BlockFor(int slot) const {
    const PropertyBlock& own = GetPropertyBlock(slot);
    return !own.IsEmpty() ? &own : !m_Block.IsEmpty() ? &m_Block : nullptr;
}

DrawOrder Renderer::OrderAt(const Vector3& position) const {
    return {sortingOrder, position};
}

} // namespace Engine
