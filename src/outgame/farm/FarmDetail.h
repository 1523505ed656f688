#pragma once

#include "data/GameEnums.h"

namespace Velk {

struct UserFarmBuildingModel;
struct UserFarmModel;
struct UserFarmMountMonsterModel;
struct UserMountMonsterModel;
class FarmSpecialTrainingMountMonster;

/// The experience that one farm gives each of its monsters at every 60-second step, summed from its buildings.
class FarmExp {
public:
    int32_t Hp() const { return m_Hp; }
    int32_t Sp() const { return m_Sp; }
    int32_t Attack() const { return m_Attack; }
    int32_t PhysicalDefense() const { return m_PhysicalDefense; }
    int32_t MagicalDefense() const { return m_MagicalDefense; }
    int32_t Fire() const { return m_Elements[0]; }
    int32_t Wind() const { return m_Elements[1]; }
    int32_t Thunder() const { return m_Elements[2]; }
    int32_t Water() const { return m_Elements[3]; }
    int32_t Light() const { return m_Elements[4]; }
    int32_t Dark() const { return m_Elements[5]; }
    void SetHp(int32_t value) { m_Hp = value; }
    void SetSp(int32_t value) { m_Sp = value; }
    void SetAttack(int32_t value) { m_Attack = value; }
    void SetPhysicalDefense(int32_t value) { m_PhysicalDefense = value; }
    void SetMagicalDefense(int32_t value) { m_MagicalDefense = value; }
    void SetFire(int32_t value) { m_Elements[0] = value; }
    void SetWind(int32_t value) { m_Elements[1] = value; }
    void SetThunder(int32_t value) { m_Elements[2] = value; }
    void SetWater(int32_t value) { m_Elements[3] = value; }
    void SetLight(int32_t value) { m_Elements[4] = value; }
    void SetDark(int32_t value) { m_Elements[5] = value; }

    /// Adds the effects of the building's current level; effects that train nothing add nothing.
    void Add(const UserFarmBuildingModel& building);
    /// None and values outside the six elements address nothing.
    void AddElement(ElementalType element, int32_t value);
    int32_t GetElement(ElementalType element) const;
    void CopyFrom(const FarmExp& other) { *this = other; }
    void Multiply(int32_t factor);
    static FarmExp Multiply(const FarmExp& exp, int32_t factor);

    /// Whether these step values still train some parameter of the monster below its maximum level.
    bool CanGrowMountMonster(const UserMountMonsterModel& monster) const;
    /// The same at the levels that special training estimates for the monster.
    bool CanGrowMountMonster(const FarmSpecialTrainingMountMonster& monster) const;

private:
    /// HP, SP, attack, physical and magical defence, then the elemental point.
    bool CanGrow(const std::array<int32_t, 6>& levels, int32_t max, ElementalType element) const;

    int32_t m_Hp = 0;
    int32_t m_Sp = 0;
    int32_t m_Attack = 0;
    int32_t m_PhysicalDefense = 0;
    int32_t m_MagicalDefense = 0;
    std::array<int32_t, 6> m_Elements{};
};

/// A snapshot of one farm: its record, the buildings standing on it, its slots and what they train. It holds no link
/// to the registry beyond these records: build a new one when they change.
class FarmDetail {
public:
    FarmDetail(Ptr<UserFarmModel> farm, std::vector<Ptr<UserFarmBuildingModel>> buildings,
               std::vector<Ptr<UserFarmMountMonsterModel>> slots);

    const Ptr<UserFarmModel>& UserFarm() const { return m_UserFarm; }
    const std::vector<Ptr<UserFarmBuildingModel>>& UserFarmBuildings() const { return m_UserFarmBuildings; }
    const std::vector<Ptr<UserFarmMountMonsterModel>>& UserFarmMountMonsters() const { return m_UserFarmMountMonsters; }
    const FarmExp& Exp() const { return m_Exp; }
    int32_t ExpHp() const { return m_Exp.Hp(); }
    int32_t ExpSp() const { return m_Exp.Sp(); }
    int32_t ExpAttack() const { return m_Exp.Attack(); }
    int32_t ExpPhysicalDefense() const { return m_Exp.PhysicalDefense(); }
    int32_t ExpMagicalDefense() const { return m_Exp.MagicalDefense(); }
    int32_t ExpFireElement() const { return m_Exp.Fire(); }
    int32_t ExpWindElement() const { return m_Exp.Wind(); }
    int32_t ExpThunderElement() const { return m_Exp.Thunder(); }
    int32_t ExpWaterElement() const { return m_Exp.Water(); }
    int32_t ExpLightElement() const { return m_Exp.Light(); }
    int32_t ExpDarkElement() const { return m_Exp.Dark(); }

    bool CanGrowMountMonster(const UserMountMonsterModel& monster) const { return m_Exp.CanGrowMountMonster(monster); }
    /// Some occupied slot holds a monster that this farm trains no further. A slot whose monster the registry lacks
    /// counts as free.
    bool HasGrowLimitMountMonster() const;
    /// The slots with a monster in them.
    int32_t GetAssignedMountMonsterCount() const;

private:
    Ptr<UserFarmModel> m_UserFarm;
    std::vector<Ptr<UserFarmBuildingModel>> m_UserFarmBuildings;
    std::vector<Ptr<UserFarmMountMonsterModel>> m_UserFarmMountMonsters;
    FarmExp m_Exp;
};

} // namespace Velk
