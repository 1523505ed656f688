#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/breeding/result/BreedingResultScene.h"

namespace Velk {

/// The born monster's abilities, revealed one by one after its birth.
class BreedingAbilityScene : public UIScene<BreedingResultSceneParameter> {
public:
    using Parameter = BreedingResultSceneParameter;

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingAbilityScene);
};

} // namespace Velk
