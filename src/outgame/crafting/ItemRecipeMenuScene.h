#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the crafting screen is opened with: the header's title and the tabs it offers.
class ItemRecipeMenuSceneParameter final : public Object {
public:
    /// Every tab but the bows', under the crafting heading.
    static Ptr<ItemRecipeMenuSceneParameter> All();

    std::string Title;
};

/// The equipment crafting screen: a recipe, its product and materials, and the creation, opened from the party top.
class ItemRecipeMenuScene : public PlaceholderSceneOf<ItemRecipeMenuSceneParameter> {
public:
    using Parameter = ItemRecipeMenuSceneParameter;

private:
    VELK_REFLECT(ItemRecipeMenuScene);
};

} // namespace Velk
