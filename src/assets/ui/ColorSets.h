#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace Velk {

class ColorSetAsset final : public Asset {
public:
    Color ElementAt(int /*index*/) const {
        VELK_PENDING("ColorSetAsset::ElementAt");
        return Color::Clear();
    }
};

} // namespace Velk
