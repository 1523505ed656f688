/*
 * Gives each shared blackboard entry one spelling, so that the code that writes an entry and the
 * code that reads it meet on the same string. The AI_ prefix is no rule: AIData, IsLeader and
 * Target go without it.
 */
#pragma once

/// The blackboard keys that an AI's controller, tree and group share.
namespace Velk::AI {

inline constexpr const char* AI_OWNER_KEY = "AI_Owner";
inline constexpr const char* AI_CTRL_KEY = "AI_AICtrl";
inline constexpr const char* AI_OPMON_CTRL_KEY = "AI_OpmonCtrl";
inline constexpr const char* AI_TARGET_LIST_KEY = "AI_TargetList";
inline constexpr const char* AI_LEADER_CHARACTER_KEY = "AI_LeaderCharacter";
inline constexpr const char* AI_LEADER_TRANSFORM_KEY = "AI_LeaderTransform";
inline constexpr const char* AI_SEARCH_RANGE_KEY = "AI_SearchRange";
inline constexpr const char* AI_BATTLE_RANGE_KEY = "AI_BattleRange";
inline constexpr const char* AI_DATA_KEY = "AIData";
inline constexpr const char* IS_LEADER_KEY = "IsLeader";
inline constexpr const char* AI_IS_SEARCHED_KEY = "AI_IsSearched";
// The entry holds a TargetRef, a weak reference to the object behind the target, not an
// ITargetable pointer.
inline constexpr const char* AI_TARGET_KEY = "Target";
inline constexpr const char* AI_IS_WAIT_DISCOVERED_KEY = "AI_IsWaitDiscovered";
inline constexpr const char* AI_IS_DISCOVERED_KEY = "AI_IsDiscovered";

} // namespace Velk::AI
