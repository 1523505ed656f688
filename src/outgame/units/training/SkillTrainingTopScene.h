#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

class SkillTraining;

/// What the training top is opened with: the visit's training, or the monster to select in one that the screen
/// builds itself, and the way back to a breeding that sent the player here.
class SkillTrainingTopSceneParameter final : public Object {
public:
    /// None: the screen builds its own over the registry.
    Ptr<Velk::SkillTraining> SkillTraining;
    /// The monster to select first in a training that the screen builds; empty selects the first.
    std::string InitialSelectUserMonsterId;
    /// Heard once the screen's UI has opened.
    Action<> OnLoadUI;
    /// Leaving goes back to the breeding screen with the two parents below.
    bool BackToBreeding = false;
    std::string BreedingMaleMountMonsterIds;
    std::string BreedingFemaleMountMonsterIds;

private:
    VELK_REFLECT(SkillTrainingTopSceneParameter);
};

class SkillTrainingTopScene : public PlaceholderSceneOf<SkillTrainingTopSceneParameter> {
private:
    VELK_REFLECT(SkillTrainingTopScene);
};

} // namespace Velk
