#pragma once

#include "outgame/farm/FarmDetail.h"

namespace Velk {

struct MountMonsterModel;
struct UserMountMonsterModel;

/// The experience of one parameter of one monster: all it gathered, what it gathered within its level and what that
/// level needs to reach the next.
struct Exp {
    int32_t Total = 0;
    int32_t Current = 0;
    int32_t NextLevel = 0;
};

/// The experience within the level of each of a mount monster's six parameters, for its gauges.
class MountMonsterParameterExpCalculator {
public:
    /// From the monster's stored experience and levels.
    void Calc(const UserMountMonsterModel& monster);
    /// A monster not yet owned: nothing gathered, at level 1 in every parameter.
    void Calc(const MountMonsterModel& master);

    const Velk::Exp& Hp() const { return m_Hp; }
    const Velk::Exp& Sp() const { return m_Sp; }
    const Velk::Exp& Atk() const { return m_Atk; }
    const Velk::Exp& Def() const { return m_Def; }
    const Velk::Exp& Mdef() const { return m_Mdef; }
    const Velk::Exp& Elem() const { return m_Elem; }

private:
    Velk::Exp m_Hp, m_Sp, m_Atk, m_Def, m_Mdef, m_Elem;
};

/// The levels that a mount monster's six parameters reach with its stored experience and some more, and the steps of
/// a farm after which all of them are at the maximum. The tables assume a maximum of at least 2: below that they are
/// empty and every level is the maximum.
class MountMonsterParameterLevelCalculator {
public:
    explicit MountMonsterParameterLevelCalculator(const Ptr<UserMountMonsterModel>& monster);

    /// Recomputes the six levels from the stored experience plus this.
    void SetAddExp(const FarmExp& exp);
    const FarmExp& AddExp() const { return m_AddExp; }
    /// The steps of this per-step experience after which every parameter is at the maximum level.
    int32_t CalcMaxStep(const FarmExp& stepExp) const;

    int32_t Hp() const { return m_Levels[HP]; }
    int32_t Sp() const { return m_Levels[SP]; }
    int32_t Atk() const { return m_Levels[ATK]; }
    int32_t Def() const { return m_Levels[DEF]; }
    int32_t Mdef() const { return m_Levels[MDEF]; }
    int32_t Elem() const { return m_Levels[ELEM]; }
    void SetHp(int32_t level) { m_Levels[HP] = level; }
    void SetSp(int32_t level) { m_Levels[SP] = level; }
    void SetAtk(int32_t level) { m_Levels[ATK] = level; }
    void SetDef(int32_t level) { m_Levels[DEF] = level; }
    void SetMdef(int32_t level) { m_Levels[MDEF] = level; }
    void SetElem(int32_t level) { m_Levels[ELEM] = level; }
    int32_t MaxLevel() const { return m_MaxLevel; }
    void SetMaxLevel(int32_t level) { m_MaxLevel = level; }

    /// From nothing to the maximum level.
    int32_t GetHpTotalNeedExp() const { return TotalNeed(HP); }
    int32_t GetSpTotalNeedExp() const { return TotalNeed(SP); }
    int32_t GetAtkTotalNeedExp() const { return TotalNeed(ATK); }
    int32_t GetDefTotalNeedExp() const { return TotalNeed(DEF); }
    int32_t GetMdefTotalNeedExp() const { return TotalNeed(MDEF); }
    int32_t GetElemTotalNeedExp() const { return TotalNeed(ELEM); }
    /// What the monster still lacks to the maximum level; never below 0.
    int32_t GetHpMaxNeedExp() const { return MaxNeed(HP); }
    int32_t GetSpMaxNeedExp() const { return MaxNeed(SP); }
    int32_t GetAtkMaxNeedExp() const { return MaxNeed(ATK); }
    int32_t GetDefMaxNeedExp() const { return MaxNeed(DEF); }
    int32_t GetMdefMaxNeedExp() const { return MaxNeed(MDEF); }
    int32_t GetElemMaxNeedExp() const { return MaxNeed(ELEM); }
    /// From the level to the next, for levels 2 to the maximum minus 1; 0 for any other.
    int32_t GetHpNeedExp(int32_t level) const { return Need(HP, level); }
    int32_t GetSpNeedExp(int32_t level) const { return Need(SP, level); }
    int32_t GetAtkNeedExp(int32_t level) const { return Need(ATK, level); }
    int32_t GetDefNeedExp(int32_t level) const { return Need(DEF, level); }
    int32_t GetMdefNeedExp(int32_t level) const { return Need(MDEF, level); }
    int32_t GetElemNeedExp(int32_t level) const { return Need(ELEM, level); }

private:
    enum Parameter {
        HP,
        SP,
        ATK,
        DEF,
        MDEF,
        ELEM,
        PARAMETER_COUNT
    };

    int32_t TotalNeed(Parameter parameter) const;
    int32_t MaxNeed(Parameter parameter) const;
    int32_t Need(Parameter parameter, int32_t level) const;
    int64_t StoredExp(Parameter parameter) const;
    int64_t StepValue(const FarmExp& exp, Parameter parameter) const;
    int32_t LevelOf(Parameter parameter, int64_t exp) const;

    Ptr<UserMountMonsterModel> m_Monster;
    Ptr<MountMonsterModel> m_Master;
    FarmExp m_AddExp;
    /// Entry i: the experience from level 1 to level i + 2.
    std::array<std::vector<int32_t>, PARAMETER_COUNT> m_Tables;
    std::array<int32_t, PARAMETER_COUNT> m_Levels{};
    int32_t m_MaxLevel = 0;
};

} // namespace Velk
