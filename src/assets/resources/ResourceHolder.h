#pragma once

#include "assets/resources/AssetHolderBase.h"

namespace Velk {

template <class T>
class ResourceHolder : public AssetHolderBase {
public:
    template <class U>
    Ptr<U> Load(const std::string& /*name*/) const {
        VELK_PENDING("ResourceHolder::Load");
        return nullptr;
    }
};

} // namespace Velk
