#pragma once

#include "devserver/Call.h"

namespace DevServer {

/// The account's characters.
inline Json& HeldCharacters(const Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"]["userCharacters"];
}

/// A character as a shop or a draw hands it over: at the first level, with the stats that every new character starts
/// from.
inline Json NewCharacter(const Call& call, std::int64_t playableCharacterId) {
    const std::string userId = call.account->at("userId");
    return {{"userId", userId},
            {"userCharacterId", userId + "-character-" + std::to_string(playableCharacterId)},
            {"playableCharacterId", playableCharacterId},
            {"level", 1},
            {"hp", 300},
            {"sp", 50},
            {"attack", 40},
            {"passiveSkillIds", Json::array()}};
}

} // namespace DevServer
