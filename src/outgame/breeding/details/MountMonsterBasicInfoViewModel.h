#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct UserMountMonsterModel;

/// A mount monster's name, weapon type, element, bonus grade, gender, grade, breed count and nickname change.
class MountMonsterBasicInfoViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster, bool isExistChangeNickName);

private:
    VELK_REFLECT(MountMonsterBasicInfoViewModel);
};

} // namespace Velk
