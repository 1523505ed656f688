#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

/// The layer matrix as a data asset.
class LayerMatrix : public Asset {
public:
    struct Row {
        int layer = 0;
        /// The layers that it does not collide with. Naming a pair once is enough.
        std::vector<int> ignores;
    };

    /// Replaces the whole matrix in force.
    void Apply() const;

    std::vector<Row> rows;
};

} // namespace Engine
