#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The monster dictionary: the mount and option monsters met so far, opened from the sub menu.
class MonsterDictionaryTopScene : public PlaceholderScene {
    VELK_REFLECT(MonsterDictionaryTopScene);
};

} // namespace Velk
