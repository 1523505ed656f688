#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct UserCharacterModel;

/// The status frame beside a list: the shown thing's name, picture, status and abilities.
class ItemStatusFrameViewModel final : public VelkViewModel {
public:
    /// Shows nothing.
    void Setup() { VELK_PENDING("ItemStatusFrameViewModel::Setup"); }
    /// Shows the character with its status.
    void Setup(const Ptr<UserCharacterModel>& /*userCharacter*/) { VELK_PENDING("ItemStatusFrameViewModel::Setup"); }
};

} // namespace Velk
