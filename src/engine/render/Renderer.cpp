#include "engine/render/Renderer.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Frustum.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Handle<Renderer>> renderers;
const ProcessReset reset([] { renderers.clear(); });

const PropertyBlock EMPTY_BLOCK;

} // namespace

VELK_REGISTER(Renderer) {
    VELK_FIELDS(m_Materials, sortingOrder, castShadows, receiveShadows, renderingLayerMask);
}

const std::vector<Handle<Renderer>>& Renderer::All() {
    return renderers;
}

void Renderer::WhenEnabled() {
    m_ListIndex = renderers.size();
    renderers.emplace_back(this);
}

void Renderer::WhenDisabled() {
    renderers.back()->m_ListIndex = m_ListIndex;
    renderers.at(m_ListIndex) = renderers.back();
    renderers.pop_back();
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
