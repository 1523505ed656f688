#include "outgame/crafting/ItemRecipeMenuScene.h"

#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(ItemRecipeMenuScene) {}
VELK_REGISTER(ItemRecipeMenuSceneParameter) {
    VELK_FIELDS(Title);
}

Ptr<ItemRecipeMenuSceneParameter> ItemRecipeMenuSceneParameter::All() {
    const auto param = Make<ItemRecipeMenuSceneParameter>();
    param->Title = TextHolder::HeadingTxt(TextIdHeading::ItemRecipe);
    return param;
}

} // namespace Velk
