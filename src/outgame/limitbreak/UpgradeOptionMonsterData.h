#pragma once

#include "data/monsters/MonsterEnums.h"
#include "outgame/upgrade/UpgradeDataContainer.h"

namespace Velk {

class OptionMonsterInfo;
class ProvidableOptionMonsterInfo;
struct LimitBreakCostModel;
struct MonsterStatusConstantModel;
struct PassiveSkillModel;
struct PassiveSkillStatusModel;
struct OptionMonsterUpgradeDataModel;
struct UserOptionMonsterModel;

/// Lookups in the companions' upgrade rules.
class UpgradeMonsterDataCalculator final : public Object {
public:
    UpgradeMonsterDataCalculator();

    int32_t MaxLimitBreakStep() const { return m_MaxLimitBreakStep; }
    int32_t GetMaxLimitBreakStep() const { return m_MaxLimitBreakStep; }
    /// The cost of going from the step to the next at the rarity; none without a row.
    Ptr<LimitBreakCostModel> RequireOptionMonsterLimitBreakMoneyCost(int32_t currentStep, Rarity rarity) const;
    /// The first constant row of that type; none without one.
    Ptr<MonsterStatusConstantModel> GetStatusConstantModel(MonsterStatusConstantType type) const;
    static bool IsMatchElement(ElementalType a, ElementalType b) { return a == b; }
    static bool IsMatchType(int32_t a, int32_t b) { return a == b; }
    int32_t GetSkillLimnitLevel() const { return m_SkillLevelLimit; }

    float SameElementalTypeBonus() const { return m_SameElementalTypeBonus; }
    float UpgradeMaterialMatchingBonus() const { return m_UpgradeMaterialMatchingBonus; }
    const std::vector<Ptr<MonsterStatusConstantModel>>& StatusConstants() const { return m_StatusConstants; }

private:
    Ptr<OptionMonsterUpgradeDataModel> m_UpgradeData;
    int32_t m_MaxLimitBreakStep = 0;
    float m_SameElementalTypeBonus = 0;
    float m_UpgradeMaterialMatchingBonus = 0;
    std::vector<Ptr<MonsterStatusConstantModel>> m_StatusConstants;
    /// Companions' skills have no level limit of their own.
    int32_t m_SkillLevelLimit = 0;
};

/// One change that a limit-break step makes to a companion's skill.
class UpgradeOptionMonsterDetail final : public Object {
public:
    UpgradeOptionMonsterDetail(const UserOptionMonsterModel& monster, OptionMonsterSkillUpgradeCategory category,
                               int32_t currentValue, int32_t upgradeValue);

    /// The two categories that carry a number: the uses and the cool time.
    static bool IsSkillValueCategory(OptionMonsterSkillUpgradeCategory category);
    static std::string GetCategoryDescription(OptionMonsterSkillUpgradeCategory category);

    int32_t NextValue() const { return CurrentValue + UpgradeValue; }

    const std::string SkillName;
    const std::string Description;
    const OptionMonsterSkillUpgradeCategory Category;
    const bool HasValue;
    /// Only for the categories that carry a number.
    const std::optional<std::string> ShortSkillDescription;
    const int32_t CurrentValue;
    /// Negative for a category that lowers the value.
    const int32_t UpgradeValue;
};

using OptionMonsterSkillItems = std::vector<Ptr<UpgradeOptionMonsterDetail>>;

/// A companion as a limit-break target, with the skill changes of each step.
class UpgradeOptionMonsterInfo final : public UpgradeTargetInfoBase,
                                       public IHasSortFilterTargetModel,
                                       public IHasFavorite {
public:
    UpgradeOptionMonsterInfo(Ptr<OptionMonsterInfo> info, const Ptr<MenuUpgradeInfoResponse>& upgradeInfo);
    /// The bare record, in no party and without a list entry.
    UpgradeOptionMonsterInfo(Ptr<UserOptionMonsterModel> model, const Ptr<MenuUpgradeInfoResponse>& upgradeInfo);

    const Ptr<OptionMonsterInfo>& Info() const { return m_Info; }
    const Ptr<ProvidableOptionMonsterInfo>& ProvidableInfo() const { return m_ProvidableInfo; }
    Ptr<UserOptionMonsterModel> Model() const;
    Ptr<Object> GetModel() const override;
    bool GetIsFavorite() const override;
    /// The changes of reaching the step; none when the step lists none.
    const OptionMonsterSkillItems* GetUpgradeDetailFromStep(int32_t step) const;

    AssetPath::AssetPathData GetPath() const override;
    bool TryGetElemental(ElementalType& element) const override;
    bool TryGetRarity(Rarity& rarity) const override;
    bool TryGetCurrentLimitBreakStep(int32_t& step) const override;
    bool TryGetMaxLimitBreakStep(int32_t& step) const override;
    /// The master companion's model.
    bool GetRenderData(Ptr<UIModelRenderData>& renderData) const override;

    /// The first of the abilities that the slot holds; none when it holds none of them.
    static Ptr<PassiveSkillModel> FindSkill(const std::vector<Ptr<PassiveSkillModel>>& skills,
                                            const PassiveSkillStatusModel& status);

private:
    void Setup(const Ptr<MenuUpgradeInfoResponse>& upgradeInfo);
    void BuildSkillDetails(const MenuUpgradeInfoResponse& upgradeInfo);

    Ptr<OptionMonsterInfo> m_Info;
    Ptr<ProvidableOptionMonsterInfo> m_ProvidableInfo;
    std::map<int32_t, OptionMonsterSkillItems> m_DetailDict;
};

/// The selected companion with its next step and what that costs.
class UpgradeOptionMonsterController final : public Object {
public:
    UpgradeOptionMonsterController(Ptr<UpgradeOptionMonsterInfo> optionMonster,
                                   Ptr<UpgradeMonsterDataCalculator> calculator);

    const Ptr<UpgradeOptionMonsterInfo>& OptionMonster() const { return m_OptionMonster; }
    int32_t CurrentLimitBreakStep() const;
    int32_t NextLimitBreakStep() const { return CurrentLimitBreakStep() + 1; }
    const OptionMonsterSkillItems* GetNextLimitBreakParam() const;
    /// One element per step from 1 up to the highest; none where a step lists nothing.
    std::vector<const OptionMonsterSkillItems*> GetSkillItems() const;
    /// 0 without a cost row.
    int32_t RequireNextLimitBreakCost() const;
    /// The first party unit that it rides with, or none.
    Ptr<UserPartyUnitModel> GetAssignedParty() const;
    void OnUpdate() { OnUpdateParameter(Ptr<UpgradeOptionMonsterController>(this)); }

    Action<Ptr<UpgradeOptionMonsterController>> OnUpdateParameter;

private:
    Ptr<UpgradeOptionMonsterInfo> m_OptionMonster;
    Ptr<UpgradeMonsterDataCalculator> m_Calculator;
};

/// A companion to limit break and the duplicates that it consumes.
struct LimitBreakSet {
    Ptr<UserOptionMonsterModel> Target;
    std::vector<Ptr<UserOptionMonsterModel>> Materials;
};

/// The current user's companions as limit-break targets, and the sets that can be limit broken now.
class UpgradeOptionMonsterDataContainer final : public UpgradeDataContainerBase {
public:
    explicit UpgradeOptionMonsterDataContainer(Ptr<MenuUpgradeInfoResponse> upgradeInfo);

    const std::vector<Ptr<UpgradeOptionMonsterInfo>>& UserOptionMonster() const { return m_UserOptionMonster; }
    const Ptr<UpgradeMonsterDataCalculator>& Calculator() const { return m_Calculator; }
    Ptr<UpgradeOptionMonsterController> CreateOptionMonsterUpgradeController(Ptr<UpgradeOptionMonsterInfo> info) const;
    /// By step, and within a step in the order that the targets were taken: protected ones first, never consumed.
    std::vector<LimitBreakSet> CreateLimitBreakableOptionMonsterSetList() const;
    /// After a limit break, without reading the registry again: the returned target and consumed records are merged
    /// into the entries' records, and once the item updater has seen a companion change, the entries are rebuilt
    /// without the deleted ones.
    void UpdateOptionMonsterData(const Ptr<UserOptionMonsterModel>& target,
                                 const std::vector<Ptr<UserOptionMonsterModel>>& consumed);

protected:
    void OnUpdate() override { BuildEntries(); }

private:
    void BuildEntries();

    std::vector<Ptr<UpgradeOptionMonsterInfo>> m_UserOptionMonster;
    Ptr<UpgradeMonsterDataCalculator> m_Calculator;
};

} // namespace Velk
