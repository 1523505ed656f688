#pragma once

#include "engine/scene/SceneObject.h"

namespace Velk {

/// A data asset that stands for another asset.
class AssetLink : public Asset {
public:
    static constexpr int MENU_ORDER_BASE = 1020;

    virtual Ptr<Object> GetAsset() const = 0;
};

/// Stands for a model.
class FbxLink final : public AssetLink {
public:
    Ptr<Object> GetAsset() const override { return fbx; }

    Ptr<SceneObject> fbx;
};

} // namespace Velk
