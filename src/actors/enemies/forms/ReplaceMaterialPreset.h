#pragma once

namespace Engine {
class Material;
}

namespace Velk {

/// The materials that take the place of one of a model's own, by form number.
class ReplaceMaterialPreset {
public:
    const std::string& BaseMaterialName() const { return m_BaseMaterialName; }
    /// The form's material; false beyond the list.
    bool TryGetMaterials(int index, Ptr<Engine::Material>& material) const;

    std::string m_BaseMaterialName;
    std::vector<Ptr<Engine::Material>> m_Materials;
};

} // namespace Velk
