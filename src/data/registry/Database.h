#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/ModelTable.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// All the game data that the client holds: a table for each class in Tables.inc, and a few single records. A record
/// that arrives is merged into the stored one with its key, so whoever holds a record sees it stay current.
/// Main thread only.
class Database {
public:
    /// Made on first use, and kept across reboots.
    static Database& I();
    static bool Exists();

    Database(const Database&) = delete;

#define VELK_TABLE(Name, Record) ModelTable<Record>& Name() const;
#include "data/registry/Tables.inc"
#undef VELK_TABLE

    /// Null for a class that has no table.
    ModelTableBase* GetModelTableByType(const TypeInfo& type) const;
    std::vector<ModelTableBase*> GetTables() const;
    std::vector<const TypeInfo*> GetTableTypes() const;
    /// Despite their names, these three count every table as master data.
    std::vector<const TypeInfo*> GetOnlyMasterDataTableTypes() const { return GetTableTypes(); }
    bool IsMasterData(const TypeInfo& type) const { return GetModelTableByType(type) != nullptr; }
    template <class T>
    bool IsMasterData() const {
        return IsMasterData(TypeOf<T>());
    }

    /// Merges a record into its table, but unlike `Model::UpdateDatabase` not the records that it carries.
    /// Null, and a class without a table, are ignored.
    void AssignAndUpdate(const Ptr<Model>& record);
    void AssignAndUpdate(const std::vector<Ptr<Model>>& records);
    template <class T>
    void Update(const Ptr<T>& record) {
        TableOf<T>().Update(record, true);
    }
    template <class T>
    void Update(const WireArray<Ptr<T>>& records) {
        TableOf<T>().Update(records);
    }
    /// Only the equipment, the monsters and the crafting and limit-break materials.
    void Update(const Ptr<GeneralItemDataSetModel>& dataSet);

    /// Empties the tables. Single records, action data and caches stay.
    void Clear();
    void Init(const std::vector<Ptr<Model>>& records);
    /// The server deletes owned units and equipment by changing their status; this drops them.
    void RemoveDeleteStateUserModels();

    // The single values of the boot master data. Each Update takes its share, and ignores null.
    void UpdateCombatPowerCoefficient(const Ptr<BootMasterDataSetModel>& dataSet);
    void UpdateUpgradeData(const Ptr<BootMasterDataSetModel>& dataSet);
    void UpdateMountMonster(const Ptr<BootMasterDataSetModel>& dataSet);
    void UpdateOtherData(const Ptr<BootMasterDataSetModel>& dataSet);
    void UpdateBillingData(const Ptr<BootMasterDataSetModel>& dataSet);
    void UpdateItemCapacities(const Ptr<BootMasterDataSetModel>& dataSet);

#define VELK_SINGLE_RECORD(Name, Type)                                                                                 \
    const Type& Name() const { return m_##Name; }                                                                      \
    void Set##Name(const Type& value) { m_##Name = value; }
#include "data/registry/SingleRecords.inc"
#undef VELK_SINGLE_RECORD

    /// Null until the first home response.
    const Ptr<MenuTopModel>& GetMenuTopModel() const { return m_MenuTopModel; }
    void SetMenuTopModel(Ptr<MenuTopModel> menuTop) { m_MenuTopModel = std::move(menuTop); }

    /// Replaces the party's action data. With `link`, each action is given its `AdditionalEffectModels`.
    void UpdatePlayerActionDataSet(const WireArray<Ptr<AttackActionModel>>& actions,
                                   const WireArray<Ptr<AdditionalEffectModel>>& effects, bool link);
    void UpdatePlayerActionDataSet(const Ptr<CurrentPartyActionDataSetModel>& dataSet);
    /// Replaces the enemies of the current quest and their action data, linked.
    void UpdateEnemyActionDataSet(const Ptr<EnemyDataSetModel>& dataSet);
    const WireArray<Ptr<AdditionalEffectModel>>& GetPlayerAdditionalEffectModels() const {
        return m_PlayerAdditionalEffectModels;
    }
    const WireArray<Ptr<AdditionalEffectModel>>& GetEnemyAdditionalEffectModels() const {
        return m_EnemyAdditionalEffectModels;
    }
    void AddMultiplayAdditionalEffectModel(const std::vector<Ptr<AdditionalEffectModel>>& effects);
    void RemoveAllMultiplayAdditionalEffectModels();

    /// These search the action data, not the tables: the party's before the enemies', each from its end.
    Ptr<AttackActionModel> GetAttackActionModel(int32_t attackActionId) const;
    Ptr<AdditionalEffectModel> GetAdditionalEffectModel(int32_t additionalEffectId) const;
    Ptr<EnemyModel> GetEnemyModel(int64_t enemyId) const;
    Ptr<OptionMonsterSkillModel> GetOptionMonsterSkills(int64_t skillId) const;

    /// The defaults are gathered by the first read that finds any, and never again.
    const std::vector<Ptr<MountMonsterModel>>& DefaultMountMonsters() const;
    Ptr<MountMonsterModel> GetDefaultMountMonster(MountType type) const;
    Ptr<WeaponModel> GetDefaultWeapon(WeaponType type) const;
    /// In the order of the chain. Gathered by the first read for the type, even if it finds none.
    const std::vector<Ptr<PlayerTapSkillModel>>& GetPlayerTapSkills(MountType type) const;
    /// `value` becomes -1 when the kind has no capacity.
    bool TryGetCapacity(GeneralItemType type, int32_t& value) const;

    /// The four characters on which screens show a mount monster's skills; null for those that are missing.
    std::vector<Ptr<PlayableCharacterModel>> GetPreviewCharacters() const;
    Ptr<PlayableCharacterModel> GetPlayableCharacter(MountType mountType) const;

private:
    Database();

    template <class T>
    ModelTable<T>& TableOf() const {
        return static_cast<ModelTable<T>&>(*m_TablesBySchema.at(&SchemaOf<T>()));
    }

    std::vector<std::unique_ptr<ModelTableBase>> m_Tables;
    std::unordered_map<const RecordSchema*, ModelTableBase*> m_TablesBySchema;

#define VELK_SINGLE_RECORD(Name, Type) Type m_##Name;
#include "data/registry/SingleRecords.inc"
#undef VELK_SINGLE_RECORD
    Ptr<MenuTopModel> m_MenuTopModel;

    WireArray<Ptr<AttackActionModel>> m_PlayerAttackActionModels;
    WireArray<Ptr<AdditionalEffectModel>> m_PlayerAdditionalEffectModels;
    WireArray<Ptr<EnemyModel>> m_Enemies;
    WireArray<Ptr<AttackActionModel>> m_EnemyAttackActionModels;
    WireArray<Ptr<AdditionalEffectModel>> m_EnemyAdditionalEffectModels;
    std::vector<Ptr<AdditionalEffectModel>> m_MultiplayAdditionalEffectModelList;

    mutable std::vector<Ptr<MountMonsterModel>> m_DefaultMountMonsters;
    mutable std::vector<Ptr<WeaponModel>> m_DefaultWeapons;
    mutable std::map<MountType, std::vector<Ptr<PlayerTapSkillModel>>> m_PlayerTapSkills;
};

} // namespace Velk
