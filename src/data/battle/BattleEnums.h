/*
 * Defines the kinds of status effect, whom they target and how widely they reach.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

// Each stat buff is followed by its debuff at the next number, but odd or even does not tell them
// apart: DefenseBuff is 4 and FireBuff is 11. Zero is Poison, so a zeroed field does not mean "no
// effect".
VELK_ENUM(AdditionalEffectType, Poison = 0, HighPoison = 1, DeadlyPoison = 2, HpDrain = 3, DefenseBuff = 4,
          DefenseDebuff = 5, AttackBuff = 6, AttackDebuff = 7, Heal = 8, AllElmBuff = 9, AllElmDebuff = 10,
          FireBuff = 11, FireDebuff = 12, WaterBuff = 13, WaterDebuff = 14, ThunderBuff = 15, ThunderDebuff = 16,
          WindBuff = 17, WindDebuff = 18, LightBuff = 19, LightDebuff = 20, DarkBuff = 21, DarkDebuff = 22,
          HateCtrlBuff = 23, HateCtrlDebuff = 24, DamageBlow = 25, Summon = 26, Adhesion = 27, MoveSpdBuff = 28,
          MoveSpdDebuff = 29, AtkSpdBuff = 30, AtkSpdDebuff = 31, SeqSpdBuff = 32, SeqSpdDebuff = 33, MagicDefBuff = 34,
          MagicDefDebuff = 35, MagicAtkBuff = 36, MagicAtkDebuff = 37, ActivatePlayerSkill = 38, Invincible = 39,
          ForceGuardBreak = 40, DurationShrink = 41, RateHeal = 42, Paralysis = 43, Freeze = 44, Sleep = 45,
          Oblivion = 46, Fear = 47, Anger = 48, Incineration = 49, AttachmentBullet = 50, NodeSettingChange = 51,
          Stop = 52, IncreaseBreakDamageAttack = 53, CureBreakPoint = 54, CureBreakPointRate = 55,
          CreateBulletOnAttackPoint = 56, SustainableHeal = 57);

// Here and in the range type zero does mean none. All is 3 in both, yet the two are separate
// choices.
VELK_ENUM(AdditionalEffectTargetType, None = 0, Ally = 1, Enemy = 2, All = 3, MySelf = 4, Leader = 5, AlliesOther = 6);

VELK_ENUM(AdditionalEffectRangeType, None = 0, Single = 1, Multi = 2, All = 3);

} // namespace Velk
