/*
 * Defines the states, goals and hint layouts of breeder missions.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

// BreederMissionModel::IsComplete() compares counts and does not read this state.
VELK_ENUM(BreederMissionState, ActiveNew = 1, Active = 2, Completed = 3, Received = 4);

VELK_ENUM(BreederMissionClearAction, FillMountMonsterIndex = 1, FillOptionMonsterIndex = 2, RegisterMountMonster = 3,
          RegisterOptionMonster = 4, ObtainMountMonsterWithPlayerSkill = 5, ObtainMountMonsterWithPlayerSkillLevel = 6,
          ObtainMountMonsterWithPassiveSkill = 7, ObtainMountMonsterWithPassiveSkillRarity = 8);

// Plain cases, not bit flags: 3 | 4 is 7, not BreedingRecipeAndDropQuest.
VELK_ENUM(BreederMissionHintFormat, Text = 1, ImageAndText = 2, BreedingRecipe = 3, DropQuest = 4,
          BreedingRecipeAndDropQuest = 5, ImageAndDropQuest = 6);

} // namespace Velk
