#pragma once

namespace Velk {

/// Something that keeps an asset loaded until it is released.
class AssetHolderBase : public Object {
public:
    virtual void Release() {}
};

} // namespace Velk
