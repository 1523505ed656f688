#pragma once

#include "engine/render/Sprite.h"

namespace Velk {

class Atlas final : public Asset {
public:
    /// The first of that name, or none.
    Ptr<Sprite> GetSprite(std::string_view name) const;

    std::vector<Ptr<Sprite>> sprites;
};

/// Which sprite atlases each UI layout uses.
class AtlasReferenceList final : public Asset {
public:
    struct Ref {
        std::string prefabName;
        std::vector<int32_t> atlasIndex;
    };

    /// Those of every entry for the layout, in order.
    std::vector<std::string> GetAtlasName(std::string_view prefabName) const;

    std::vector<std::string> atlases;
    std::vector<Ref> refs;
};

} // namespace Velk
