#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// What a born monster's inherited abilities are shown for: the breeding result and its two parents.
class BreedingInheritedPassiveSkillDetailSceneParameter final : public Object {
public:
    Ptr<MountMonsterBornResultModel> BornResult;
    std::vector<Ptr<UserMountMonsterModel>> Parents;
};

/// The abilities that a born monster took from each parent.
class BreedingInheritedPassiveSkillDetailScene
    : public PlaceholderSceneOf<BreedingInheritedPassiveSkillDetailSceneParameter> {
public:
    using Parameter = BreedingInheritedPassiveSkillDetailSceneParameter;

private:
    VELK_REFLECT(BreedingInheritedPassiveSkillDetailScene);
};

} // namespace Velk
