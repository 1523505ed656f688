#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Breeding two of the player's own mount monsters: the preview of the child and the breeding itself, the search for
/// a child and for a pair, the breeding tutorial's pair and breeding, and the hatching of the eggs that are due.
std::span<const Endpoint> BreedingEndpoints();

/// Counts the eggs that are due by now in the egg status of the player's item set; a player without eggs keeps the
/// status as it is.
void CountDueEggs(Call& call);

/// Makes a monster record that joined the player from the field, as a paired enemy does, whole: its gender, level
/// caps and each parameter at its kind's base value, as a hatched or bred monster's. False, and the record as it was,
/// when the master rows lack its kind.
bool CompleteMetMountMonster(Call& call, Json& record);

/// What one of the player's monsters and another player's monster of the other sex give, as the breeding preview
/// answers it; refused as a breeding of the player's own pair would be.
Json FriendBreedingPreview(Call& call, const std::string& ownId, Json partner);
/// Breeds one of the player's monsters with another player's: the child is the player's.
Json FriendBreed(Call& call, const std::string& ownId, Json partner);
/// What leaving the player takes along: the monsters' records as they now stand, the party units that held them, the
/// home motions left when one did, and whether a farm slot did.
struct Departure {
    Json monsters = Json::array();
    Json partyUnits = Json::array();
    Json homeMotions = Json::array();
    bool farmSlotFreed = false;
};

/// The named monsters leave the player, as parents bred or monsters sold: each is deleted and no longer stands in a
/// party unit, a farm slot or a motion of the home field. A name that is not the player's, as a friend's monster, is
/// passed over.
Departure TakeOut(Call& call, const Json& ids);

/// The grade of a monster's kind; 0 for a kind that the master rows lack.
int MountMonsterGrade(const Call& call, const Json& monster);

} // namespace DevServer
