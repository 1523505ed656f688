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

/// The status lines that a character record carries, by the names of their anchors in the character's master record
/// ("minHp", "midHp", "maxHp").
inline constexpr const char* CHARACTER_STATUS_LINES[][2] = {
    {"hp", "Hp"},
    {"sp", "Sp"},
    {"attack", "Attack"},
    {"physicalDefense", "PhysicalDefense"},
    {"magicalDefense", "MagicalDefense"},
    {"elementalPoint", "ElementalPoint"},
};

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
    for (const auto& [field, anchor] : CHARACTER_STATUS_LINES)
        if (const auto first = master->second.find("min" + std::string(anchor)); first != master->second.end())
            character[field] = *first;
    if (const auto skill = master->second.find("defaultPlayerSkillLevel"); skill != master->second.end())
        character["playerSkillLevel"] = *skill;
    return character;
}

} // namespace DevServer
