#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct UserMountMonsterModel;

/// A mount monster's six parameters: each one's training level, experience gauge and value.
class MountMonsterParameterViewModel final : public VelkViewModel {
public:
    /// An owned monster's rows, with its always-active abilities applied to the values.
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster);

private:
    VELK_REFLECT(MountMonsterParameterViewModel);
};

} // namespace Velk
