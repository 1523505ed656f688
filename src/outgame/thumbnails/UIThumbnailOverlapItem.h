#pragma once

#include "engine/scene/Component.h"

namespace Velk {

struct DevilStoneModel;
struct ItemRecipeModel;
struct MaterialModel;

/// An icon composed of parts, for items whose picture is a monster model or a recipe.
class UIThumbnailOverlapItem : public Component {
public:
    void SetupDevilStone(const Ptr<DevilStoneModel>& /*devilStone*/) {
        VELK_PENDING("UIThumbnailOverlapItem::SetupDevilStone");
    }
    void SetupMaterial(const Ptr<MaterialModel>& /*material*/) {
        VELK_PENDING("UIThumbnailOverlapItem::SetupMaterial");
    }
    void SetupItemRecipe(const Ptr<ItemRecipeModel>& /*recipe*/) {
        VELK_PENDING("UIThumbnailOverlapItem::SetupItemRecipe");
    }

private:
    VELK_REFLECT(UIThumbnailOverlapItem);
};

} // namespace Velk
