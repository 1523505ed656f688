#pragma once

#include "data/maps/MapEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A town, a field or a dungeon.
struct MapModel final : Model {
    uint64_t MapId = 0;
    int32_t GroupId = 0;
    MapType Type{};
    WireString Name;
    MapState State{};
    /// 0 for the default music.
    int16_t BgmId = 0;
    int32_t EnvironmentalSoundId = 0;
    WireString Description;
    /// 0 for the default music, negative for none.
    int16_t BossBgmId = 0;
    /// Likewise.
    int16_t MidBossBgmId = 0;

    bool IsDungeon() const { return Type == MapType::Dungeon || Type == MapType::Shrine; }
};

} // namespace Velk
