#pragma once

namespace Velk {

/// The pause menu's tabs.
VELK_ENUM(InGamePauseMenuType, Map = 0, DetailQuest = 1, DetailExplore = 2, UIItems = 3, UIAbilitySkillInfo = 4,
          UIBreederMission = 5, RankingQuest = 6);

} // namespace Velk
