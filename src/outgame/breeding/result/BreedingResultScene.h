#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// What the breeding result is opened with: the born monster and its two parents, the male first.
class BreedingResultSceneParameter final : public Object {
public:
    Ptr<MountMonsterBornResultModel> Result;
    std::vector<Ptr<UserMountMonsterModel>> Parents;
};

/// The breeding's result: the egg, the abilities of the child one by one, then its detail.
class BreedingResultScene : public PlaceholderSceneOf<BreedingResultSceneParameter> {
public:
    using Parameter = BreedingResultSceneParameter;

private:
    VELK_REFLECT(BreedingResultScene);
};

} // namespace Velk
