#pragma once

#include "devserver/Call.h"

namespace DevServer {

/// The account's characters.
inline Json& HeldCharacters(const Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"]["userCharacters"];
}

/// The status of a character that the player can play, level up and train. Nothing that the server does yet takes it
/// away; a character stored before the server wrote its status is playable.
inline constexpr int CHARACTER_PLAYABLE = 1;

inline bool IsPlayable(const Json& character) {
    return character.value("status", CHARACTER_PLAYABLE) == CHARACTER_PLAYABLE;
}

/// A character as a shop or a draw hands it over: playable at the first level, with its kind's first-level status
/// and flick-skill level, or the stats that every new character starts from where its master row has none.
inline Json NewCharacter(const Call& call, std::int64_t playableCharacterId) {
    const std::string userId = call.account->at("userId");
    Json character = {{"userId", userId},
                      {"userCharacterId", userId + "-character-" + std::to_string(playableCharacterId)},
                      {"playableCharacterId", playableCharacterId},
                      {"status", CHARACTER_PLAYABLE},
                      {"level", 1},
                      {"playerSkillLevel", 1},
                      {"hp", 300},
                      {"sp", 50},
                      {"attack", 40},
                      {"passiveSkillIds", Json::array()}};
    const auto master = call.samples.playableCharacters.find(static_cast<int>(playableCharacterId));
    if (master == call.samples.playableCharacters.end())
        return character;
    constexpr std::pair<const char*, const char*> FIRST_LEVEL[] = {
        {"hp", "minHp"},
        {"sp", "minSp"},
        {"attack", "minAttack"},
        {"physicalDefense", "minPhysicalDefense"},
        {"magicalDefense", "minMagicalDefense"},
        {"elementalPoint", "minElementalPoint"},
        {"playerSkillLevel", "defaultPlayerSkillLevel"},
    };
    for (const auto& [field, anchor] : FIRST_LEVEL)
        if (master->second.contains(anchor))
            character[field] = master->second.at(anchor);
    return character;
}

} // namespace DevServer
