/*
 * Gives effect asset names constants, so that code can refer to an effect without spelling its
 * string. The players of effects, such as IEffectPlayer, take an integer hash instead of a name,
 * and the pair written out by hand below shows how the two relate: the hash is computed from the
 * string. A changed string therefore means a changed hash, and it has to go together with the
 * asset. The names are also what the preload list at the end hands out, as strings.
 */
#pragma once

#include "presentation/effects/EffectNameDefine.h"

/// The effects that every map uses.

namespace Velk::InGameEffectDefine {

VELK_EFFECT_NAME(HIT_EFFECT_ADV, "efs_hit_nml01_suc");
VELK_EFFECT_NAME(HIT_EFFECT_ADV_ALWAYS, "efs_hit_nml01_suc_always");
VELK_EFFECT_NAME(HIT_EFFECT_DISADV, "efs_hit_nml01_fail");
VELK_EFFECT_NAME(HIT_EFFECT_DISADV_ALWAYS, "efs_hit_nml01_fail_always");
VELK_EFFECT_NAME(HIT_EFFECT_HITSTOP, "efs_hitstop_nml01");
VELK_EFFECT_NAME(HIT_EFFECT_HITSTOP_ALWAYS, "efs_hitstop_nml01_always");
VELK_EFFECT_NAME(NEW_HIT_GUARD, "ef_en_hitguard");
VELK_EFFECT_NAME(NEW_HIT_GUARD_ALWAYS, "ef_en_hitguard");
VELK_EFFECT_NAME(NEW_HIT_SMALL_GUARD, "ef_en_hitguard_half");
VELK_EFFECT_NAME(NEW_HIT_SMALL_GUARD_ALWAYS, "ef_en_hitguard_half_always");
VELK_EFFECT_NAME(HIT_EFFECT_JUST_AVOID, "efs_just_avoid_hit");
VELK_EFFECT_NAME(HIT_EFFECT_JUST_AVOID_ALWAYS, "efs_just_avoid_hit_always");
VELK_EFFECT_NAME(NEW_BREAK_START_EFFECT, "efs_break_01");
VELK_EFFECT_NAME(NEW_BREAK_START_EFFECT_ALWAYS, "efs_break_01_always");
VELK_EFFECT_NAME(HIT_BREAK_WEAK_EFFECT, "efs_hit_break_weakness");
VELK_EFFECT_NAME(ENEMY_DEAD, "efs_extinction");
VELK_EFFECT_NAME(NEW_ENEMY_POP, "ef_system_enemy_pop");
VELK_EFFECT_NAME(NEW_DROP_GOLD, "ef_map_coin");
VELK_EFFECT_NAME(NEW_DROP_GOLD2, "ef_map_coin_02");
// The constant and the asset name are independent. The string is what finds the effect, so its
// "test" part has to stay for as long as the asset is called that.
VELK_EFFECT_NAME(ATTACK_ALERT_CIRCLE_DECAL_EFFECT, "ef_test_attack_alert_03");
VELK_EFFECT_NAME(ATTACK_ALERT_BOX_DECAL_EFFECT, "ef_test_attack_alert_04");
// The guard effects come in two numbered pairs: guard 1 goes with receive 1, and guard 2 with
// receive 2.
VELK_EFFECT_NAME(POWER_GUARD_EFFECT_1, "ef_pm002_guard1");
VELK_EFFECT_NAME(POWER_GUARD_EFFECT_2, "ef_pm002_guard2");
VELK_EFFECT_NAME(POWER_GUARD_RECEIVE_EFFECT_1, "ef_pm002_guard1_receive");
VELK_EFFECT_NAME(POWER_GUARD_RECEIVE_EFFECT_2, "ef_pm002_guard2_receive");
// Start, loop and end are separate effects, so whoever plays the loop has to stop it and play the
// end itself.
VELK_EFFECT_NAME(WIDE_HIT_BOOST_START_EFFECT, "ef_pm003_skillburst");
VELK_EFFECT_NAME(WIDE_HIT_BOOST_LOOP_EFFECT, "ef_pm003_skillloop");
VELK_EFFECT_NAME(WIDE_HIT_BOOST_END_EFFECT, "ef_pm003_skillburstend");
VELK_EFFECT_NAME(WIDE_HIT_BOOST_QUICK_EFFECT, "ef_pm003_skillquick");
VELK_EFFECT_NAME(WIDE_HIT_BOOST_QUICK_SUCCESS_EFFECT, "ef_pm003_skillquicksuccess");
// The constants say OPMON where the assets say "minion", so a search for one word misses the
// other. The last of the four also has the prefix "efs_" instead of "ef_".
VELK_EFFECT_NAME(OPMON_POP, "ef_system_minion_pop");
VELK_EFFECT_NAME(OPMON_WARP, "ef_system_minion_warp");
VELK_EFFECT_NAME(OPMON_VANISH, "ef_system_minion_vanish");
VELK_EFFECT_NAME(OPMON_RESURRECTION, "efs_minion_resurrection");
// Shares its stem with HEAL_EFFECT further down, which is number 01; the two are different
// effects.
VELK_EFFECT_NAME(PLAYER_REVIVE, "efs_status_heal_02");
VELK_EFFECT_NAME(ENEMY_ATTACK_ALERT_EFFECT, "ef_enemy_alert");
VELK_EFFECT_NAME(STEP_EFFECT, "ef_pm000_dash");
VELK_EFFECT_NAME(HEAVY_MAGIC_DECOY_EFFECT, "ef_pm004_longpress_loop");
// Written out without the macro. The words of the hash constant are in another order than those of
// the name constant, EFFECT_OUT against OUT_EFFECT, so a search for one does not find the other.
inline constexpr const char* HEAVY_MAGIC_DECOY_OUT_EFFECT = "ef_pm004_longpress_out";
inline const int HEAVY_MAGIC_DECOY_EFFECT_OUT_HASH = Animator::StringToHash(HEAVY_MAGIC_DECOY_OUT_EFFECT);
VELK_EFFECT_NAME(HEAVY_MAGIC_DECOY_ACCEPT_EFFECT, "ef_pm004_longpress_accept");
VELK_EFFECT_NAME(FLICK_SKILL_ACCEPT_SUCCESS_1, "ef_pm000_flick_suc_lv01");
VELK_EFFECT_NAME(FLICK_SKILL_ACCEPT_SUCCESS_2, "ef_pm000_flick_suc_lv02");
VELK_EFFECT_NAME(FLICK_SKILL_ACCEPT_SUCCESS_3, "ef_pm000_flick_suc_lv03");
VELK_EFFECT_NAME(HEAL_EFFECT, "efs_status_heal_01");
// An effect of its own with its own hash, although its name only adds "_enemy" to that of
// HEAL_EFFECT.
VELK_EFFECT_NAME(ENEMY_HEAL_EFFECT, "efs_status_heal_01_enemy");
VELK_EFFECT_NAME(RECOVERY_EFFECT, "efs_status_recovery_01");
VELK_EFFECT_NAME(WEAK_POINT_START_EFFECT, "ef_weakpoint_start");
VELK_EFFECT_NAME(WEAK_POINT_BREAK_EFFECT, "ef_weakpoint_break");
VELK_EFFECT_NAME(WEAK_POINT_ALL_BREAK_EFFECT, "ef_weakpoint_break_2");
VELK_EFFECT_NAME(WEAK_POINT_LOOP_EFFECT, "ef_weakpoint_loop");
VELK_EFFECT_NAME(WEAK_POINT_LOOP_L_EFFECT, "ef_weakpoint_loop_l");
VELK_EFFECT_NAME(WEAK_POINT_LOOP_R_EFFECT, "ef_weakpoint_loop_r");
VELK_EFFECT_NAME(WEAK_POINT_LOOP_T_EFFECT, "ef_weakpoint_loop_t");
VELK_EFFECT_NAME(WEAK_POINT_LOOP_B_EFFECT, "ef_weakpoint_loop_b");
VELK_EFFECT_NAME(BOSS_DEFEAT_UI_EFFECT, "ef_et001_boss_defeat");
// As these two are left out of the common preload, a scene that shows them has to get them loaded
// in another way.
VELK_EFFECT_NAME(RESCUE_CIRCLE_WAIT_EFFECT, "ef_system_multi_knocked");
VELK_EFFECT_NAME(RESCUE_CIRCLE_PROGRESS_EFFECT, "ef_system_multi_rescuing");

/// What every map preloads, in order: all but the rescue circles.
std::vector<std::string> UseInGameEffectNameList();

} // namespace Velk::InGameEffectDefine
