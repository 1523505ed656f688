#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

// A mount monster's parameter rows: each one's training level, experience gauge and value.

namespace Velk {

struct MountMonsterModel;
struct UserMountMonsterModel;

/// One parameter's training level against the maximum and its experience within the level, for its gauge.
class MountMonsterParameterLevelViewModel final : public VelkViewModel {
public:
    /// The gauge is full at the maximum level, whatever the experience says.
    void Set(int32_t currentLevel, int32_t maxLevel, int32_t currentExp, int32_t maxExp);
    /// Marks the row as having nothing to show; the numbers stay as they were.
    void SetNone() { m_IsNone.Set(true); }

    bool IsNone() const { return m_IsNone.Get(); }
    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t CurrentExp() const { return m_CurrentExp.Get(); }
    int32_t MaxExp() const { return m_MaxExp.Get(); }
    float ExpRate() const { return m_ExpRate.Get(); }
    bool IsMax() const { return m_IsMax.Get(); }

private:
    VELK_REFLECT(MountMonsterParameterLevelViewModel);

    Property<bool> m_IsNone{this, "IsNone"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_CurrentExp{this, "CurrentExp"};
    Property<int32_t> m_MaxExp{this, "MaxExp"};
    Property<float> m_ExpRate{this, "ExpRate"};
    Property<bool> m_IsMax{this, "IsMax"};
};

/// A parameter's row: its level and its value.
class MountMonsterParameterLevelAndValueViewModel : public VelkViewModel {
public:
    void Set(int32_t currentLevel, int32_t maxLevel, int32_t currentExp, int32_t maxExp) {
        Level()->Set(currentLevel, maxLevel, currentExp, maxExp);
    }
    void SetValue(int32_t value) { m_Value.Set(value); }
    void SetNone() { Level()->SetNone(); }

    Ptr<MountMonsterParameterLevelViewModel> Level() const { return m_Level.Get(); }
    int32_t GetValue() const { return m_Value.Get(); }

private:
    VELK_REFLECT(MountMonsterParameterLevelAndValueViewModel);

    DisposableProperty<Ptr<MountMonsterParameterLevelViewModel>> m_Level{this, "Level",
                                                                         Make<MountMonsterParameterLevelViewModel>()};
    Property<int32_t> m_Value{this, "Value"};
};

/// The element value's row, which also tells the element.
class MountMonsterElementLevelAndValueViewModel final : public MountMonsterParameterLevelAndValueViewModel {
public:
    void SetElement(Velk::ElementalType element) {
        m_HasElement.Set(element != Velk::ElementalType::None);
        m_ElementType.Set(element);
    }

    bool HasElement() const { return m_HasElement.Get(); }
    Velk::ElementalType ElementType() const { return m_ElementType.Get(); }

private:
    VELK_REFLECT(MountMonsterElementLevelAndValueViewModel);

    Property<bool> m_HasElement{this, "HasElement"};
    Property<Velk::ElementalType> m_ElementType{this, "ElementType"};
};

/// A mount monster's six parameters: each one's training level, experience gauge and value. Its one attack shows in
/// both attack rows.
class MountMonsterParameterViewModel final : public VelkViewModel {
public:
    /// An owned monster's rows, with its always-active abilities applied to the values.
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster);
    /// A kind at training level 1, as a breeding's unborn child; its maximum is 10 above the breed count.
    void Setup(const MountMonsterModel& mountMonster, int32_t breedCount);

    int32_t MaxLevel() const { return m_MaxLevel.Get(); }
    Ptr<MountMonsterParameterLevelAndValueViewModel> HpLevel() const { return m_HpLevel.Get(); }
    Ptr<MountMonsterParameterLevelAndValueViewModel> SpLevel() const { return m_SpLevel.Get(); }
    Ptr<MountMonsterParameterLevelAndValueViewModel> PhysicalAttackLevel() const { return m_PhysicalAttackLevel.Get(); }
    Ptr<MountMonsterParameterLevelAndValueViewModel> PhysicalDefenseLevel() const {
        return m_PhysicalDefenseLevel.Get();
    }
    Ptr<MountMonsterParameterLevelAndValueViewModel> MagicalAttackLevel() const { return m_MagicalAttackLevel.Get(); }
    Ptr<MountMonsterParameterLevelAndValueViewModel> MagicalDefenseLevel() const { return m_MagicalDefenseLevel.Get(); }
    Ptr<MountMonsterElementLevelAndValueViewModel> ElementValueLevel() const { return m_ElementValueLevel.Get(); }

private:
    VELK_REFLECT(MountMonsterParameterViewModel);

    using Row = DisposableProperty<Ptr<MountMonsterParameterLevelAndValueViewModel>>;

    Property<int32_t> m_MaxLevel{this, "MaxLevel"};
    Row m_HpLevel{this, "HpLevel", Make<MountMonsterParameterLevelAndValueViewModel>()};
    Row m_SpLevel{this, "SpLevel", Make<MountMonsterParameterLevelAndValueViewModel>()};
    Row m_PhysicalAttackLevel{this, "PhysicalAttackLevel", Make<MountMonsterParameterLevelAndValueViewModel>()};
    Row m_PhysicalDefenseLevel{this, "PhysicalDefenseLevel", Make<MountMonsterParameterLevelAndValueViewModel>()};
    Row m_MagicalAttackLevel{this, "MagicalAttackLevel", Make<MountMonsterParameterLevelAndValueViewModel>()};
    Row m_MagicalDefenseLevel{this, "MagicalDefenseLevel", Make<MountMonsterParameterLevelAndValueViewModel>()};
    DisposableProperty<Ptr<MountMonsterElementLevelAndValueViewModel>> m_ElementValueLevel{
        this, "ElementValueLevel", Make<MountMonsterElementLevelAndValueViewModel>()};
};

} // namespace Velk
