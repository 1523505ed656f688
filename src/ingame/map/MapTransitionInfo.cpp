/*
 * Builds the change to the home town, which also counts as a town change and whose start type
 * alone decides the music, and supplies a stage type even when there is no quest stage.
 */
#include "ingame/map/MapTransitionInfo.h"

#include "data/stages/QuestStageRecords.h"

namespace Velk {

VELK_REGISTER(MapTransitionInfo) {}

Ptr<MapTransitionInfo> MapTransitionInfo::CreateHome(HomeSceneStartType startType) {
    const auto info = Make<MapTransitionInfo>();
    info->m_IsHome = true;
    info->m_HomeStartType = startType;
    info->IsTown = true;
    info->PlayBGM = ShouldPlayBgmToHome(startType);
    return info;
}

bool MapTransitionInfo::ShouldPlayBgmToHome(HomeSceneStartType startType) {
    return startType != HomeSceneStartType::RankingQuestTop;
}

QuestStageType MapTransitionInfo::StageType() const {
    return QuestStage ? QuestStage->StageType : QuestStageType::Field;
}

} // namespace Velk
