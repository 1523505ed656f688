#include "ingame/map/MapTransitionInfo.h"

namespace Velk {

VELK_REGISTER(MapTransitionInfo) {}

Ptr<MapTransitionInfo> MapTransitionInfo::CreateHome(HomeSceneStartType startType) {
    const auto info = Make<MapTransitionInfo>();
    info->m_IsHome = true;
    info->m_HomeStartType = startType;
    return info;
}

} // namespace Velk
