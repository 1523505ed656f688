#pragma once

#include "engine/scene/Asset.h"

namespace Velk {

class AtlasReferenceList final : public Asset {
public:
    std::vector<std::string> GetAtlasName(const std::string& /*prefabName*/) const {
        VELK_PENDING("AtlasReferenceList::GetAtlasName");
        return {};
    }
};

} // namespace Velk
