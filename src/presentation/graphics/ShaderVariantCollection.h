#pragma once

#include "engine/render/Material.h"

namespace Velk {

/// Shader variants to compile ahead of their first draw, each as a material that needs it.
class ShaderVariantCollection : public Asset {
public:
    /// Adds what the renderers of all loaded scenes draw with, active or not.
    void AddMaterialsInUse();
    void WarmUp() const;

    std::vector<Ptr<Material>> materials;
};

} // namespace Velk
