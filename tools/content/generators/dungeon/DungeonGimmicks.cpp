#include "content/SourceFiles.h"

#include <algorithm>
#include <cctype>

namespace ContentBuilder::Dungeons {
namespace {

/// The doors of the sample dungeon's visual 1, by form, kind and number, and the red wall of reward rooms.
constexpr const char* DOOR_TEMPLATES[] = {"dg0001_door01_n01_00", "dg0001_door01_b01_00", "dg0001_door01_c01_00",
                                          "dg0000_redwall01_b01_00"};

/// A door: the trigger that the player opens it by, the wall that blocks the way while it is shut, and its clips'
/// controller. Taken over by a room, the trigger is switched off.
Json DoorTemplate() {
    return Json::Members{
        {"DoorGimmickSetting", Json::Members{}},
        {"DoorGimmickObject", Json::Members{{"m_AnimationController", "#Clips"},
                                            {"m_PassedCheckTrigger", "#"},
                                            {"m_WallCollider", "#Wall"}}},
        {"BoxCollider",
         Json::Members{{"isTrigger", true}, {"center", Json::Elements{0, 1, 0}}, {"size", Json::Elements{4, 2, 3}}}},
        {"/Clips", Json::Members{{"SimpleAnimationController", Json::Members{}}}},
        {"/Wall", Json::Members{{"BoxCollider", Json::Members{{"center", Json::Elements{0, 1.5f, 0}},
                                                              {"size", Json::Elements{4, 3, 0.4f}}}}}}};
}

/// An annihilation room: its start zone, which the server's record sizes, and the room beside its setting.
Json AnnihilationRoomTemplate() {
    return Json::Members{
        {"DungeonAnnihilationGimmickSetting", Json::Members{{"m_DungeonAnnihilationGimmickObject", "#"}}},
        {"DungeonAnnihilationGimmickObject", Json::Members{}},
        {"BoxCollider", Json::Members{{"isTrigger", true}, {"size", Json::Elements{8, 4, 8}}}}};
}

/// A room's challenge of either kind: its start zone, which the server's record sizes, and its object.
Json ChallengeTemplate(const std::string& kind) {
    return Json::Members{{kind + "GimmickSetting", Json::Members{}},
                         {kind + "GimmickObject", Json::Members{}},
                         {"BoxCollider", Json::Members{{"isTrigger", true}, {"size", Json::Elements{8, 4, 8}}}}};
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const char* door : DOOR_TEMPLATES)
        files.AddJson(std::string("bundles/map/gimmick/") + door + ".bundle/" + door + ".json", DoorTemplate());
    files.AddJson("bundles/map/gimmick/dungeonannihilationgimmick.bundle/dungeonannihilationgimmick.json",
                  AnnihilationRoomTemplate());
    for (const std::string kind : {"DungeonBonusChallenge", "DungeonChallengeMission"}) {
        std::string name = kind + "gimmick";
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        files.AddJson("bundles/map/gimmick/" + name + ".bundle/" + name + ".json", ChallengeTemplate(kind));
    }
});

} // namespace
} // namespace ContentBuilder::Dungeons
