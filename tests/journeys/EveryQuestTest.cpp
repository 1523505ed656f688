// Every quest that a list of the sample content offers a player sets out, reaches play with its enemies, and is cleared
// or retired from: a journey for each, from an account that the list offers the quest to.

#include "assets/AssetPath.h"
#include "devserver/Server.h"
#include "engine/core/format/Json.h"
#include "engine/core/storage/Files.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/FirstRun.h"
#include "journeys/runner/Steps.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>

namespace Journeys {
namespace {

/// How a quest is played once it is set out on.
enum class Play {
    /// A field whose clear is the defeat of its enemies: every one is fought down.
    Clear,
    /// The same after the prologue that opens the field, tapped through.
    ClearAfterPrologue,
    /// A field fought in, then given up from the pause menu.
    Retire,
    /// Hollow Stair: down its first floor's path, through the parted room's two thornbacks to the landing and its way
    /// down, and through the second floor's room to the clear.
    HollowStair,
    /// Mossy Hollow's floor: up the path into the four-gate room and east into the annihilation room, whose enemies
    /// are fought, then given up.
    MossyHollowRetire,
    /// A free-walk field: its enemies fought, then the trip ended by going home, which clears it.
    FreeWalkHome,
    /// The same on the floors of Mossy Hollow, after fighting in its first room.
    FreeWalkDungeonHome,
    /// A quest of its story alone: the episode is tapped through to its clear.
    Story,
};

struct Quest {
    std::string_view list;
    int questId;
    std::string_view name;
    Play play;
    /// The start state of the account that the list offers the quest to.
    std::string_view state = "veteran";
    /// How the player reaches the quest, when not by its id; then the steps end on the map's scene.
    std::string_view reach = {};
    int rankingScheduleId = 0;
    /// What shows over the result before it is there to leave, and what comes between it and the home.
    std::string_view beforeResult = {};
    std::string_view beforeHome = {};
    /// Until play begins, when not the start banner or a prologue alone.
    std::string_view start = {};
    /// How the player points: a ranking's runs are played by touch, the rest by mouse.
    std::string_view pointer = "mouse";
};

constexpr long long FIELD = 20100000001;
constexpr long long CAMERA_GROUNDS = 20100000003;
constexpr long long DUNGEON = 30100000001;

/// Ends a trip on Greenway Rounds by going home, which opens Hollow Rounds, then sets out on it from the world map.
constexpr std::string_view OPEN_HOLLOW_ROUNDS = R"steps(
open SetOutScene {"QuestId": 100300001}
wait scene 20100000001 within 90
wait scene InGameScene within 30
wait seconds 4
repeat press Escape then wait seconds 1 until scene InGamePauseScene within 30
tap object Buttons/ReturnHome
wait scene QuestReturnHomeConfirmScene
tap object Frame/Buttons/Ok
wait scene QuestResultRewardScene within 60
wait text "Back to Home" within 60
tap text "Back to Home"
wait scene HomeTopScene within 120
wait text "Quests" within 60
wait seconds 1
wait text "Quests" within 60
tap object Menu/FreeWalkQuest
wait scene QuestUnlockFreeWalkPlaceDirectionScene
tap object UIOpenRank(Clone)/Tap
wait scene WorldMapScene
drag object UIWorldMap(Clone)/Map 900 380
wait seconds 2
tap text "Greenway Field"
wait scene QuestUnlockRankupQuestScene within 30
wait text "Tap the screen" within 20
tap object UIAdventureUnLock(Clone)/Tap
wait scene FreeWalkQuestSelectScene within 30
wait object QuestItem(Clone)[2]
tap text "Hollow Rounds (SAMPLE)"
tap object Buttons/Departure
wait scene QuestEnterScene
tap object Buttons/Enter
wait scene 30100000001 within 90
)steps";

/// The merging tutorial that a strider lying where it fell opens.
constexpr std::string_view MERGING_TUTORIAL = R"steps(
wait scene InGameTutorialDialogScene within 60
tap text "OK"
)steps";

/// The mount monster's level-up that the quest's mount experience brings.
constexpr std::string_view MOUNT_LEVEL_UP = R"steps(
wait scene MountMonsterLevelUpPopupScene within 30
repeat tap object UIMountMonsterLvUp_en(Clone)/Tap then wait seconds 1 until scene QuestResultRewardScene within 30
)steps";

/// The rank-up quest's stamp pressed on the card, which a tap puts away.
constexpr std::string_view STAMP = R"steps(
wait scene RankQuestStampScene within 60
shot stamp
repeat tap screen then wait seconds 1 until scene HomeTopScene within 60
)steps";

/// Greenway Errand's prologue, and the talk that opens its floor after it, clicked through.
constexpr std::string_view PROLOGUE_AND_TALK = R"steps(
wait scene EpisodeScene within 60
repeat tap screen then wait seconds 1 until scene InGameScene within 120
wait scene EpisodeScene within 60
repeat tap screen then wait seconds 1 until scene InGameScene within 120
)steps";

/// The time trial's chief stands thirty units out: the party walks up until it is met, and its encounter plays.
constexpr std::string_view MEET_THE_CHIEF = R"steps(
wait scene InGameScene within 30
wait seconds 4
steer to enemy within 12 in 40
wait seconds 4
)steps";

/// The reward that a ranking run's first clear within the target time wins.
constexpr std::string_view RANKING_REWARD = R"steps(
wait scene RankingQuestRewardPopupScene within 30
shot ranking-reward
repeat tap screen then wait seconds 1 until scene QuestResultRewardScene within 30
)steps";

/// Opens Greenway by Night for its points on the world map, and sets out on it.
constexpr std::string_view OPEN_GREENWAY_BY_NIGHT = R"steps(
tap object Menu/FreeWalkQuest
wait scene QuestUnlockFreeWalkPlaceDirectionScene
tap object UIOpenRank(Clone)/Tap
wait scene WorldMapScene
tap text "Greenway at Night"
wait scene FreeWalkQuestSelectScene
tap object Buttons/Release
wait scene FreeWalkReleaseConfirmDialogScene
tap object Frame/Buttons/Ok
wait scene QuestUnlockRankupQuestScene within 30
wait text "Tap the screen" within 20
tap object UIAdventureUnLock(Clone)/Tap
wait scene FreeWalkQuestSelectScene within 30
tap object Buttons/Departure
wait scene QuestEnterScene
tap object Buttons/Enter
wait scene 20100000001 within 90
)steps";

// clang-format off
/// The lists, quest by quest in the order that each shows them: content/server/quests/rank-groups.json (every start
/// state offers the same rank groups, each from its rank on), character-quests.json (the events' tab and the
/// characters' stories), free-walk.json (the world map's places) and ranking-quest.json (the current schedule).
constexpr Quest QUESTS[] = {
    {"rank", 100200001, "Meadow Patrol", Play::Clear, "road"},
    {"rank", 100200002, "Hollow Stair", Play::HollowStair, "rank-up"},
    {"rank", 100200003, "Against the Clock", Play::Retire, "rank-up"},
    {"rank", 100200004, "The Old Thornback", Play::ClearAfterPrologue, "rank-up", {}, 0, {}, STAMP},
    {"rank", 100400001, "Mossy Hollow", Play::MossyHollowRetire, "road"},
    {"rank", 100200005, "Camera Grounds", Play::Clear, "road", {}, 0, MERGING_TUTORIAL},
    {"rank", 100500001, "Thornback Sweep", Play::Clear, "mid-game"},
    {"rank", 100500002, "The Herd's Return", Play::Clear, "mid-game"},
    {"rank", 100500011, "Field Watch", Play::Clear, "mid-game"},
    {"rank", 100500013, "A Word at the Watch", Play::Story, "mid-game"},
    {"rank", 100500012, "The Thorn Chief", Play::Clear, "mid-game", {}, 0, {}, STAMP},
    {"rank", 100500021, "Greenway Errand", Play::Retire, "veteran", {}, 0, {}, {}, PROLOGUE_AND_TALK},
    {"rank", 100500022, "A Chosen Hand", Play::Clear},
    {"rank", 100500023, "The Rider's Trail", Play::Clear, "mist-back"},
    {"rank", 100500024, "Field Notes", Play::Clear, "veteran", {}, 0, MOUNT_LEVEL_UP},
    {"rank", 100500025, "Gathering Thorns", Play::Clear},
    {"rank", 100500026, "Gathering Hides", Play::Clear},
    {"rank", 100500027, "Gathering Stones", Play::Clear},
    {"rank", 100510001, "Hard Patrol", Play::Clear},
    {"events", 100600001, "Festival of Stars: Opening", Play::Clear},
    {"events", 100600002, "Festival of Stars: Finale", Play::Clear},
    {"events", 100600011, "The Sunken Keep: Opening", Play::Clear, "sunken-keep"},
    {"events", 100600012, "The Sunken Keep: Finale", Play::Clear, "sunken-keep"},
    {"events", 100600021, "Night Market: Opening", Play::Clear},
    {"events", 100600022, "Night Market: Finale", Play::Clear},
    {"events", 100600031, "Harvest Moon: Opening", Play::Clear},
    {"events", 100600032, "Harvest Moon: Finale", Play::Clear},
    {"characters", 100600041, "Arin: First Steps", Play::Clear},
    {"characters", 100600051, "Bryn: First Steps", Play::Clear},
    {"characters", 100600061, "Sorel: First Steps", Play::Clear},
    {"characters", 100600071, "Dael: First Steps", Play::Clear},
    {"characters", 100600081, "Ilse: First Steps", Play::Clear, "story-characters"},
    {"characters", 100600091, "Joren: First Steps", Play::Clear, "story-characters"},
    {"characters", 100600101, "Emry: First Steps", Play::Clear},
    {"characters", 100600111, "Faro: First Steps", Play::Clear},
    {"characters", 100600121, "Kael: First Steps", Play::Clear, "story-characters"},
    {"characters", 100600131, "Lira: First Steps", Play::Clear, "story-characters"},
    {"characters", 100600141, "Gwen: First Steps", Play::Clear},
    {"characters", 100600151, "Hale: First Steps", Play::Clear},
    {"characters", 100600161, "Mira: First Steps", Play::Clear, "story-characters"},
    {"characters", 100600171, "Nilo: First Steps", Play::Clear, "story-characters"},
    {"free-walk", 100300001, "Greenway Rounds", Play::FreeWalkHome},
    {"free-walk", 100300021, "Hollow Rounds", Play::FreeWalkDungeonHome, "mid-game", OPEN_HOLLOW_ROUNDS},
    {"free-walk", 100300011, "Greenway by Night", Play::FreeWalkHome, "veteran", OPEN_GREENWAY_BY_NIGHT},
    {"ranking", 100200001, "Meadow Patrol", Play::Clear, "veteran", {}, 2, {}, {}, {}, "touch"},
    {"ranking", 100200002, "Hollow Stair", Play::HollowStair, "veteran", {}, 2, {}, {}, {}, "touch"},
    {"ranking", 100200902, "Thornback Time Trial", Play::Clear, "veteran", {}, 2, RANKING_REWARD, {}, MEET_THE_CHIEF, "touch"},
};
// clang-format on

long long MapOf(const Quest& quest) {
    switch (quest.play) {
    case Play::HollowStair:
    case Play::MossyHollowRetire:
    case Play::FreeWalkDungeonHome:
        return DUNGEON;
    default:
        return quest.questId == 100200005 ? CAMERA_GROUNDS : FIELD;
    }
}

std::string SetOut(const Quest& quest) {
    if (!quest.reach.empty())
        return std::string(quest.reach);
    std::string parameter = R"({"QuestId": )" + std::to_string(quest.questId);
    if (quest.rankingScheduleId != 0)
        parameter += R"(, "RankingQuestScheduleId": )" + std::to_string(quest.rankingScheduleId);
    const std::string map = std::to_string(MapOf(quest));
    return "open SetOutScene " + parameter + "}\nwait scene " + map + " within 90\n";
}

/// Until play begins: the prologue tapped through, or the start banner gone.
std::string_view Start(const Quest& quest) {
    if (!quest.start.empty())
        return quest.start;
    // A free walk and a ranking run open without the start banner.
    if (quest.play == Play::FreeWalkHome || quest.play == Play::FreeWalkDungeonHome)
        return "wait scene InGameScene within 30\nwait seconds 4\n";
    if (quest.rankingScheduleId != 0)
        return "wait scene InGameScene within 30\nwait seconds 10\n";
    if (quest.play == Play::ClearAfterPrologue)
        return "wait scene EpisodeScene within 60\n"
               "shot prologue\n"
               "repeat tap screen then wait seconds 1 until scene InGameScene within 120\n";
    if (quest.play == Play::HollowStair || quest.play == Play::MossyHollowRetire ||
        quest.play == Play::FreeWalkDungeonHome)
        return "wait text \"1/2\" within 60\n"
               "wait text \"Quest Start\" within 30\n"
               "wait no text \"Quest Start\" within 20\n";
    return "wait text \"Quest Start\" within 30\n"
           "wait no text \"Quest Start\" within 20\n";
}

/// Into the fight: the player stands at the nearest enemy and strikes, where a shot sees both.
constexpr std::string_view FIGHT = R"steps(
steer to enemy within 2.5 in 60
tap screen
wait seconds 0.4
tap screen
expect enemy seen
shot fight
)steps";

constexpr std::string_view FIGHT_DOWN = R"steps(
repeat steer to enemy within 2.5 then tap screen until enemies 0 within 240
)steps";

constexpr std::string_view RESULT_SHOWN = R"steps(
wait text "Back to Home" within 90
)steps";

constexpr std::string_view CLEARED = R"steps(
wait scene QuestResultRewardScene within 60
shot result
tap text "Back to Home"
)steps";

constexpr std::string_view HOME_AFTER_CLEAR = R"steps(
wait scene HomeTopScene within 120
expect request /api/quest/clear times 1
)steps";

constexpr std::string_view RETIRED = R"steps(
repeat press Escape then wait seconds 1 until scene InGamePauseScene within 30
tap text "Retire"
wait scene QuestRetireConfirmScene
tap text "Retire"
wait scene QuestRetireBonusScene within 30
tap text "Back to Home"
wait scene HomeTopScene within 60
expect request /api/quest/retire times 1
)steps";

constexpr std::string_view WENT_HOME = R"steps(
repeat press Escape then wait seconds 1 until scene InGamePauseScene within 30
tap object Buttons/ReturnHome
wait scene QuestReturnHomeConfirmScene
tap object Frame/Buttons/Ok
wait scene QuestResultRewardScene within 60
wait text "Back to Home" within 60
shot result
tap text "Back to Home"
wait scene HomeTopScene within 120
)steps";

/// Mossy Hollow's first floor, up to its annihilation room, whose two enemies are in play.
constexpr std::string_view INTO_MOSSY_HOLLOWS_ROOM = R"steps(
steer to object DungeonRoot/DG0001_path01(Clone) within 1
steer to object DungeonRoot/DG0001_room01(Clone) within 1.5
steer to object DungeonRoot/DG0001_room02(Clone) within 2
wait enemies 2 within 20
)steps";

constexpr std::string_view HOLLOW_STAIR = R"steps(
steer to object DungeonRoot/DG0001_path01(Clone) within 1
steer to object DungeonRoot/DG0001_room03(Clone) within 3
wait enemies 2 within 20
steer to enemy within 2.5
tap screen
wait seconds 0.4
tap screen
shot fight
repeat steer to enemy within 2.5 then tap screen until enemies 0 within 90
steer to object DungeonRoot/DG0001_room03(Clone) within 2
steer to object DungeonRoot/DG0001_reward01(Clone) within 3
steer to object dungeonfloorwarpgimmick within 1
wait text "Next Area" within 5
tap screen
wait text "Go on to the next area?" within 5
tap object CommonDialogBlack(Clone)/Frame/Buttons/Submit
wait text "2/2" within 60
wait seconds 2
steer to object DungeonRoot/DG0001_path01(Clone) within 1
steer to object DungeonRoot/DG0001_room02(Clone) within 3
wait enemies 2 within 20
shot fight-below
repeat steer to enemy within 2.5 then tap screen until enemies 0 within 90
)steps";

constexpr std::string_view STORY = R"steps(
open SetOutScene {"QuestId": 100500013}
wait scene EpisodeScene within 90
shot story
repeat tap screen then wait seconds 1 until scene ScenarioQuestClearDialogScene within 120
shot result
)steps";

/// A ranking run's clear goes on to the ranking's own screens.
constexpr std::string_view RANKING_AFTER_CLEAR = R"steps(
wait scene RankingQuestRankResultScene within 120
shot ranking
expect request /api/quest/clear times 1
)steps";

std::string Cleared(const Quest& quest) {
    return std::string(RESULT_SHOWN) + std::string(quest.beforeResult) + std::string(CLEARED) +
           std::string(quest.beforeHome) +
           std::string(quest.rankingScheduleId != 0 ? RANKING_AFTER_CLEAR : HOME_AFTER_CLEAR);
}

std::string Steps(const Quest& quest) {
    std::string steps = "server state " + std::string(quest.state) + "\npointer " + std::string(quest.pointer) + "\n" +
                        std::string(REGISTER_IN_FRANCE);
    steps += std::string(AT_HOME) + "wait text \"Quests\" within 60\n";
    if (quest.play == Play::Story)
        return steps + std::string(STORY);
    steps += SetOut(quest);
    steps += Start(quest);
    switch (quest.play) {
    case Play::Clear:
    case Play::ClearAfterPrologue:
        return steps + std::string(FIGHT) + std::string(FIGHT_DOWN) + Cleared(quest);
    case Play::Retire:
        return steps + std::string(FIGHT) + std::string(RETIRED);
    case Play::HollowStair:
        return steps + std::string(HOLLOW_STAIR) + Cleared(quest);
    case Play::MossyHollowRetire:
        return steps + std::string(INTO_MOSSY_HOLLOWS_ROOM) + std::string(FIGHT) + std::string(RETIRED);
    case Play::FreeWalkHome:
        return steps + std::string(FIGHT) + std::string(WENT_HOME);
    case Play::FreeWalkDungeonHome:
        return steps + std::string(INTO_MOSSY_HOLLOWS_ROOM) + std::string(FIGHT) + std::string(WENT_HOME);
    case Play::Story:
        break;
    }
    return steps;
}

std::string CaseName(const Quest& quest) {
    std::string name(quest.list);
    name += "_";
    name += quest.name;
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

/// Each quest's screenshots go to a folder of its own under $VELK_SCREENSHOTS, when that is set.
std::filesystem::path ShotsOf(const Quest& quest) {
    const char* root = std::getenv("VELK_SCREENSHOTS");
    return root && *root ? std::filesystem::path(root) / CaseName(quest) : std::filesystem::path();
}

class EveryQuest : public ::testing::TestWithParam<Quest> {};

TEST_P(EveryQuest, SetsOutFightsAndEnds) {
    const Quest& quest = GetParam();
    const Journey journey = ParseJourney(Steps(quest), CaseName(quest));
    ClientHost host(ShotsOf(quest));
    for (const Step& step : journey.steps) {
        std::cout << journey.name << ":" << step.line << ": " << step.text << std::endl;
        try {
            if (NeedsClient(step))
                host.EnsureStarted();
            RunStep(host, step);
        } catch (const JourneyError& error) {
            ADD_FAILURE() << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the step threw: " << error.what();
        }
        if (HasFailure()) {
            ADD_FAILURE() << quest.name << " (" << quest.questId << ") stopped at: " << step.text << "\n"
                          << DescribeScreen() << "\n"
                          << host.DescribeHistory();
            return;
        }
    }
}

// What the lists of the sample content offer, read from the lists themselves, so that a quest added to one is checked
// and must join the table above.

using Engine::Json;
namespace fs = std::filesystem;

/// What a list offers that the table does not play yet, and why; their maps are checked with the rest.
struct Unplayed {
    int questId;
    std::string_view list;
    std::string_view why;
};
constexpr std::array<Unplayed, 0> UNPLAYED{};
/// `QuestMapType`s of the quests' stages.
constexpr int FIELD_MAP = 2;
constexpr int DUNGEON_MAP = 3;

Json ReadContent(const fs::path& file) {
    return Json::Parse(Engine::Files::ReadText(DevServer::Options::DefaultContentDirectory() / file));
}

void AddIds(std::map<int, std::set<std::string>>& offered, const Json& ids, const std::string& list) {
    for (const Json& id : ids.AsArray())
        offered[id.AsInt()].insert(list);
}

/// Each quest that a list offers, with the lists that offer it.
std::map<int, std::set<std::string>> OfferedQuests() {
    std::map<int, std::set<std::string>> offered;
    const Json rank = ReadContent("quests/rank-groups.json");
    for (const Json& group : rank.At("rankQuestGroups").AsArray())
        AddIds(offered, group.At("quests"), "rank");
    const Json character = ReadContent("character-quests.json");
    for (const Json& group : character.At("groups").AsArray())
        AddIds(offered, group.At("quests"), group.At("label").AsInt() == 1 ? "events" : "characters");
    const Json freeWalk = ReadContent("free-walk.json");
    for (const Json& group : freeWalk.At("groups").AsArray())
        AddIds(offered, group.At("quests"), "free-walk");
    const Json ranking = ReadContent("ranking-quest.json");
    for (const Json& schedule : ranking.At("schedules").AsArray())
        for (const Json& quest : schedule.At("quests").AsArray())
            offered[quest.At("questId").AsInt()].insert("ranking");
    return offered;
}

/// What is missing for the quest's map to load: members of its record, its floor plan, bundles of the manifest.
std::vector<std::string> MissingForItsMap(const Json& record, const Velk::ResourceManager& assets) {
    std::vector<std::string> missing;
    const auto need = [&](const Json& holder, std::string_view member, const std::string& where) {
        if (!holder.Contains(member))
            missing.push_back(where + " lacks " + std::string(member));
    };
    const auto bundle = [&](const Velk::AssetPath::AssetPathData& path) {
        if (!assets.IsExistsAssetBundle(path.AssetBundleName))
            missing.push_back("the manifest lacks " + path.AssetBundleName);
    };
    const Json& stage = record.At("stage");
    const int mapType = stage.At("mapType").AsInt();
    const Json::Elements& floors = record.At("floors").AsArray();
    if (stage.At("stageType").AsInt() == 4 && floors.empty())
        return missing;
    if (floors.size() != static_cast<std::size_t>(stage.At("floorCount").AsInt()))
        missing.push_back("the stage counts " + stage.At("floorCount").ToString() + " floors, the record holds " +
                          std::to_string(floors.size()));
    if (mapType == DUNGEON_MAP) {
        for (const std::string_view member : {"visualType", "visualPresetId", "defaultStartWarpId", "enteringMap"})
            need(stage, member, "the stage");
        if (const Json* preset = stage.Find("visualPresetId"))
            bundle(Velk::AssetPath::DungeonVisualPreset::NameData(std::to_string(preset->AsInt())));
        if (const Json* entering = stage.Find("enteringMap"))
            bundle(Velk::AssetPath::FieldScene::NameData(entering->At("mapSceneId").AsUInt64()));
        const fs::path plan = DevServer::Options::DefaultAssetRoot() / "server/dungeon-floors" /
                              (record.At("quest").At("questId").ToString() + ".json");
        if (!Engine::Files::Exists(plan))
            missing.push_back("no floor plan " + plan.string());
    } else if (mapType != FIELD_MAP) {
        missing.push_back("map type " + std::to_string(mapType) + " is neither a field nor a dungeon");
    }
    for (const Json& floor : floors) {
        const std::string where = "floor " + floor.At("floor").ToString();
        if (mapType == DUNGEON_MAP) {
            for (const std::string_view member : {"seed", "envState", "dungeonPartInstallations"})
                need(floor, member, where);
            if (const Json* parts = floor.Find("dungeonPartInstallations"); parts && parts->Size() == 0)
                missing.push_back(where + " places no parts");
            bundle(Velk::AssetPath::DungeonScene::NameData(floor.At("sceneId").AsUInt64()));
        } else {
            bundle(Velk::AssetPath::FieldScene::NameData(floor.At("sceneId").AsUInt64()));
        }
    }
    return missing;
}

TEST(EveryOfferedQuest, HasALoadableMapAndAJourney) {
    const Engine::Handle<Velk::ResourceManager> assets = Testing::StartAssets();
    for (const auto& [questId, lists] : OfferedQuests()) {
        const fs::path file = fs::path("quests") / (std::to_string(questId) + ".json");
        if (!Engine::Files::Exists(DevServer::Options::DefaultContentDirectory() / file)) {
            ADD_FAILURE() << questId << " is offered but has no record";
            continue;
        }
        for (const std::string& missing : MissingForItsMap(ReadContent(file), *assets))
            ADD_FAILURE() << questId << ": " << missing;
        for (const std::string& list : lists) {
            const bool played = std::ranges::any_of(
                QUESTS, [&](const Quest& quest) { return quest.questId == questId && quest.list == list; });
            const bool known = std::ranges::any_of(
                UNPLAYED, [&](const Unplayed& each) { return each.questId == questId && each.list == list; });
            if (!played && !known)
                ADD_FAILURE() << questId << " of the " << list << " list has no journey in the table";
            if (played && known)
                ADD_FAILURE() << questId << " of the " << list << " list is played now: take it out of UNPLAYED";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryQuest, ::testing::ValuesIn(QUESTS),
                         [](const auto& info) { return CaseName(info.param); });

} // namespace
} // namespace Journeys
