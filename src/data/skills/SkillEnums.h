/*
 * Defines the kinds of skill, effect, target and trigger that the skill records store in their
 * fields. The numbers are written out, so a name can be added or moved without shifting the
 * others. A passive skill combines three of the enumerations: its triggers say when it is active,
 * and each of its details pairs an effect type with a target type.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

// Tells which class stands behind an ISkillModel. It is needed beside SkillModelId(), because a
// skill, its slot, a tap skill and a step skill that share one player skill all return the same
// id.
VELK_ENUM(SkillModelType, PlayerTapSkill = 0, PlayerStepSkill = 1, PlayerSkill = 2, PlayerSkillSlot = 3,
          EnemyAction = 4, OptionMonsterAction = 5);

VELK_ENUM(SkillStyle, None = 0, PointMelee = 1, WideMelee = 2, PointRanged = 3, WideRanged = 4, Trap = 5, Special = 6,
          VerySpecial = 7);

// Starts at 1, so the zero that a fresh PlayerSkillModuleModel holds matches no module.
VELK_ENUM(PlayerSkillModuleType, MultiMissile = 1, Guard = 2, SpeedRush = 3, ExHyperMode = 4, HitBoost = 5, Counter = 6,
          StepWarp = 7, GliderAttack = 8, SwingAttack = 9);

// Also starts at 1. The first four values are directions of the step, while ChangeInAttack is not
// tied to one.
VELK_ENUM(PlayerStepSkillType, ForwardStepAttack = 1, RightStepAttack = 2, LeftStepAttack = 3, BackStepAttack = 4,
          ChangeInAttack = 5);

// The numbers follow a pattern that new values should keep. A Mul type is its plain partner plus
// 100: AttackUp 1 and AttackUpMul 101, ConsumedSpUp 209 and ConsumedSpUpMul 309. HpHealMul and
// SpHealMul have no plain partner. Where an effect has both directions, Up is odd and Down is the
// even number after it. Values from 1001 stand apart, and the first two of them, duration and
// count, qualify the skill rather than raise or lower a stat.
VELK_ENUM(PassiveSkillType, AttackUp = 1, AttackDown = 2, PhysicalDefenseUp = 5, PhysicalDefenseDown = 6,
          MagicalDefenseUp = 7, MagicalDefenseDown = 8, FireElementUp = 9, FireElementDown = 10, WindElementUp = 11,
          WindElementDown = 12, ThunderElementUp = 13, ThunderElementDown = 14, WaterElementUp = 15,
          WaterElementDown = 16, LightElementUp = 17, LightElementDown = 18, DarkElementUp = 19, DarkElementDown = 20,
          HpUp = 21, HpDown = 22, SpUp = 23, SpDown = 24, AttackUpMul = 101, AttackDownMul = 102,
          PhysicalDefenseUpMul = 105, PhysicalDefenseDownMul = 106, MagicalDefenseUpMul = 107,
          MagicalDefenseDownMul = 108, FireElementUpMul = 109, FireElementDownMul = 110, WindElementUpMul = 111,
          WindElementDownMul = 112, ThunderElementUpMul = 113, ThunderElementDownMul = 114, WaterElementUpMul = 115,
          WaterElementDownMul = 116, LightElementUpMul = 117, LightElementDownMul = 118, DarkElementUpMul = 119,
          DarkElementDownMul = 120, HpUpMul = 121, HpDownMul = 122, SpUpMul = 123, SpDownMul = 124, CrtRateUp = 201,
          CrtRateDown = 202, CrtDamageUp = 203, CrtDamageDown = 204, CoolTimeUp = 205, CoolTimeDown = 206,
          BreakUp = 207, BreakDown = 208, ConsumedSpUp = 209, ConsumedSpDown = 210, SkillChainDamageUp = 211,
          MovementSpeedUp = 212, PoisonAttack = 213, ParalysisAttack = 214, AdhesionAttack = 215,
          IncinerationAttack = 216, FreezeAttack = 217, AttackSpHealUp = 220, MountMonsterDropProbabilityUp = 250,
          OptionMonsterDropProbabilityUp = 251, ConsumedSpUpMul = 309, ConsumedSpDownMul = 310, HpHealMul = 318,
          SpHealMul = 319, PassiveSkillDuration = 1001, PassiveSkillCount = 1002, SelfDamage = 1003);

// Some names recur in PassiveSkillTriggerType with other numbers: PerfectDodgeAttack is 13 here
// and 1002 there, LongTapSkill 10 here and 1006 there. A number means nothing without knowing
// which of the two it belongs to.
VELK_ENUM(PassiveSkillTargetType, Self = 1, Enemy = 2, OptionMonster = 3, TapSkill = 4, FlickSkill = 5,
          ForwardFlickSkill = 6, LeftFlickSkill = 7, RightFlickSkill = 8, BackFlickSkill = 9, LongTapSkill = 10,
          ExSkill = 11, CharacterChangeAttack = 12, PerfectDodgeAttack = 13, MountMonsterEnemy = 14,
          OptionMonsterEnemy = 15, LargeEnemy = 16, EnemySizeGiant = 17, Zerezad = 18);

// Falls into two bands: 1 to 15 concern what the unit or party is made of, and 1001 upwards mostly
// concern what happens in battle. 1019 is unassigned. A skill with no trigger at all counts as
// always active.
VELK_ENUM(PassiveSkillTriggerType, CharacterElementType = 1, MountMonsterElementType = 2, WeaponElementType = 3,
          OptionMonsterElementType = 4, Character = 5, MountMonster = 6, Weapon = 7, Accessory = 8, OptionMonster = 9,
          MountType = 10, OptionMonsterRole = 11, UnitSameElementType = 12, AllSameElementType = 13,
          AllMountMonsterSameElementType = 14, AllCharacterSameElementType = 15, NormalAttack = 1001,
          PerfectDodgeAttack = 1002, CharacterChangeAttack = 1003, PlayerSkillDirection = 1004, PlayerSkill = 1005,
          LongTapSkill = 1006, LeftHpGreaterThan = 1007, LeftHpLessThan = 1008, OtherUnitDeath = 1009, BreakWeak = 1010,
          BreakWeakAll = 1011, Break = 1012, CharacterChange = 1013, PerfectDodge = 1014, LeftHpRate = 1015,
          Chain = 1016, DefeatEnemy = 1017, CharacterChangeBack = 1018, QuestStart = 1020);

} // namespace Velk
