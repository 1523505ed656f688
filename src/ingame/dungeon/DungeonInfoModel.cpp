/*
 * Builds the floor label; a floor below 1 gives no text even when isFinalFloor is set.
 */
#include "ingame/dungeon/DungeonInfoModel.h"

#include "engine/core/format/Format.h"
#include "text/TextHolder.h"

namespace Velk {

std::string DungeonInfoModel::FloorText() const {
    if (currentFloor < 1)
        return {};
    if (isFinalFloor)
        return TextHolder::StatusTxt(TextIdStatus::FinalFloor);
    return Format("{0}F", currentFloor);
}

} // namespace Velk
