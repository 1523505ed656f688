#pragma once

#include "devserver/Json.h"

namespace DevServer {

struct SampleData;

/// What the client reports of a floor, as `QuestInGameInteractionType` numbers it.
enum class Interaction {
    DefeatEnemy = 1,
    BreakEnemy = 2,
    PairingEnemy = 3,
    ObtainTreasure = 11,
    ClearFieldBonusChallenge = 21
};

/// The floor as the client gets it. Each enemy unit of the quest's content, on the floor or in a part installed on a
/// dungeon floor, carries "drops" {"defeat", "break",
/// "pairing"}: the items of one death, one break or one pairing. They become one drop entry per expected death (the
/// unit's pop count), so that enemies of one unit share its map enemy id. A treasure's "drops" stay with the server.
Json PlaceDrops(const Json& floor);

/// What the interactions of one placed floor earn.
struct Earnings {
    Json items = Json::array();
    /// The interactions that earned nothing by the rules, described for the log.
    std::vector<std::string> ignored;
};

/// The k-th DefeatEnemy of a map enemy earns entry k of its defeat drops, the k-th BreakEnemy and PairingEnemy entry
/// k of its break and pairing drops, and nothing past a list's end; an ObtainTreasure earns a gimmick's drops once.
/// Anything else, and any id that the floor does not hold, earns nothing.
Earnings Earn(const Json& placedFloor, const Json& serverFloor, const Json& interactions);

/// What `interactions` earn after `paid`, the interactions of the same floor that were credited already: the k-th
/// defeat counts the paid ones too, and a treasure taken before earns nothing again.
Earnings EarnAfter(const Json& placedFloor, const Json& serverFloor, const Json& paid, const Json& interactions);

/// A fresh copy of a group of the server's floor: its units get the unique ids from `nextUniqueId` on (which it
/// advances), and drops placed as for a new floor.
Json PlaceGroupAgain(const Json& serverGroup, std::int64_t& nextUniqueId);

/// Appends the drops of a re-placed group to the units of the same map enemy ids in the placed floor, after as many
/// entries as the paid interactions drew on, so that the defeats of its new life earn them.
void AddPlacedGroup(Json& placedFloor, const Json& placedGroup, const Json& paid);

/// The pairing drop list of the floor's unit of that map enemy id; none when the floor has no such unit.
const Json* PairingDropsOf(const Json& placedFloor, std::int64_t mapEnemyId);

/// The gimmick of that id on the floor or on a part installed on it; none when it holds no such gimmick.
const Json* FindGimmick(const Json& floor, std::uint64_t gimmickId);

/// The largest enemy unique id that the floor holds; 0 for none.
std::int64_t LargestEnemyUniqueId(const Json& floor);

/// The items that a retire keeps: character experience, money, mount monsters and eggs.
Json KeptOnRetire(const Json& items);

/// Adds the items to the user's data set ("userDataSet" of the boot data) and returns what changed, in the form of a
/// `userGeneralItemDataSet`. Each weapon, accessory, mount monster and option monster is a new owned record, the
/// equipment and option monsters with their master's values. Kinds that the server does not keep are left out and
/// named in `ignored`.
Json Grant(const SampleData& samples, Json& userDataSet, const Json& items, std::vector<std::string>& ignored);

/// Adds what a later grant changed to the changes of earlier ones, in the same form: a record of an item list takes
/// the place of the one with its id, or joins the list, so that each changed record is answered once, as it now
/// stands; any other member takes the place of what was there.
void MergeGrant(Json& changes, const Json& later);

/// The records that `changes` (in the form that Grant returns) names, as the user's data set holds them now: so that a
/// later answer can carry again what an earlier one could not, without a stale copy.
Json CurrentRecords(const Json& userDataSet, const Json& changes);

} // namespace DevServer
