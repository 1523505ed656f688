#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/core/Pending.h"

namespace Velk {

/// Switches a character's model between its node arrangements.
class NodeSettingModule : public CharacterModule {
public:
    /// Switches to the arrangement of that index.
    void ChangeNodeSetting(int32_t /*index*/) { VELK_PENDING("NodeSettingModule::ChangeNodeSetting"); }
    /// Switches back to the arrangement the model was built with.
    void ChangeDefaultNodeSetting() { VELK_PENDING("NodeSettingModule::ChangeDefaultNodeSetting"); }
};

} // namespace Velk
