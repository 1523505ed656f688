#include "outgame/units/training/SkillTrainingTopScene.h"

#include "outgame/units/training/SkillTraining.h"

namespace Velk {

VELK_REGISTER(SkillTrainingTopSceneParameter) {
    VELK_FIELDS(InitialSelectUserMonsterId, BackToBreeding, BreedingMaleMountMonsterIds, BreedingFemaleMountMonsterIds);
}
VELK_REGISTER(SkillTrainingTopScene) {}

} // namespace Velk
