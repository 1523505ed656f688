#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the sub menu is opened with.
class SubMenuSceneParam final : public Object {
public:
    /// Told when the sub menu is gone.
    Action<> OnComplete;
};

/// The header's menu over the home: news, the dictionary, the bag, the profile, presents, friends, help, options, data
/// transfer, information, back to the title and quitting.
class SubMenuScene : public PlaceholderSceneOf<SubMenuSceneParam> {
public:
    using SceneParam = SubMenuSceneParam;

private:
    VELK_REFLECT(SubMenuScene);
};

} // namespace Velk
