/*
 * Builds a table for each entry of Tables.inc and passes arriving records to the table of their
 * class. The list is expanded into an enum, into the constructor and into the accessors, so an
 * entry has the same position in all three, and an accessor can index m_Tables and cast without a
 * check. m_Tables owns the tables, while m_TablesBySchema only points to them for lookups by a
 * record's schema.
 */
#include "data/registry/Database.h"

#include "data/account/AccountRecords.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/boot/FixedDataRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/debug/DebugBattleRecords.h"
#include "data/debug/DebugDungeonRecords.h"
#include "data/debug/DebugItemRecords.h"
#include "data/debug/DebugQuestRecords.h"
#include "data/debug/DebugUnitRecords.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/maps/MapModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordSchema.h"
#include "data/shops/GachaRecords.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"
#include "data/tuning/ClientConfigModel.h"
#include "engine/core/ProcessReset.h"

namespace Velk {

namespace {

// The enumerators count from 0 in the order of Tables.inc. They serve as indices into m_Tables, so
// nothing may be added to that vector except by the same list.
enum class TableIndex {
#define VELK_TABLE(Name, Record) Name,
#include "data/registry/Tables.inc"
#undef VELK_TABLE
};

std::unique_ptr<Database> instance;
// The callback destroys the database. A later I() builds a new one with empty tables, and
// references to the old tables must not be used after that.
const ProcessReset reset([] { instance.reset(); });

template <class T, class Status>
void DeleteWithStatus(ModelTable<T>& table, Status gone) {
    table.Delete([gone](const Ptr<T>& record) { return record->Status == gone; });
}

} // namespace

Database& Database::I() {
    if (!instance) {
        // The constructor is private, so std::make_unique could not call it.
        instance.reset(new Database());
    }
    return *instance;
}

// Asks without creating the database, which I() would do.
bool Database::Exists() {
    return instance != nullptr;
}

Database::Database() {
#define VELK_TABLE(Name, Record) m_Tables.emplace_back(new ModelTable<Record>());
#include "data/registry/Tables.inc"
#undef VELK_TABLE
    // The map's pointers stay valid because each table is a heap object of its own, whatever the
    // vector does with its storage. If two entries shared a record class, emplace would keep the
    // first.
    for (const auto& table : m_Tables) {
        m_TablesBySchema.emplace(&table->Schema(), table.get());
    }
}

// The accessors are const yet return a table that can be changed, because constness does not reach
// through the owning pointers.
#define VELK_TABLE(Name, Record)                                                                                       \
    ModelTable<Record>& Database::Name() const {                                                                       \
        return static_cast<ModelTable<Record>&>(*m_Tables[ToNumber(TableIndex::Name)]);                                \
    }
#include "data/registry/Tables.inc"
#undef VELK_TABLE

// Compares type information in a linear search, whereas the merging of records goes through the
// map by schema address.
ModelTableBase* Database::GetModelTableByType(const TypeInfo& type) const {
    const auto found =
        std::ranges::find_if(m_Tables, [&](const auto& table) { return table->Schema().Type() == type; });
    return found == m_Tables.end() ? nullptr : found->get();
}

std::vector<ModelTableBase*> Database::GetTables() const {
    std::vector<ModelTableBase*> tables;
    for (const auto& table : m_Tables) {
        tables.push_back(table.get());
    }
    return tables;
}

std::vector<const TypeInfo*> Database::GetTableTypes() const {
    std::vector<const TypeInfo*> types;
    for (const auto& table : m_Tables) {
        types.push_back(&table->Schema().Type());
    }
    return types;
}

// The table is chosen by the schema that the record reports at run time, so a Ptr<Model> is
// enough. The Update templates choose by the static type instead, and there a class without a
// table makes at() throw.
void Database::AssignAndUpdate(const Ptr<Model>& record) {
    if (!record) {
        return;
    }
    if (const auto table = m_TablesBySchema.find(&record->Schema()); table != m_TablesBySchema.end()) {
        table->second->Update(record, true);
    }
}

void Database::AssignAndUpdate(const std::vector<Ptr<Model>>& records) {
    for (const Ptr<Model>& record : records) {
        AssignAndUpdate(record);
    }
}

// Each list's element type selects its table. Other contents of the data set are not stored by
// this call.
void Database::Update(const Ptr<GeneralItemDataSetModel>& dataSet) {
    if (!dataSet) {
        return;
    }
    Update(dataSet->Weapons);
    Update(dataSet->Accessories);
    Update(dataSet->MountMonsters);
    Update(dataSet->OptionMonsters);
    Update(dataSet->Materials);
    Update(dataSet->LimitBreakMaterials);
}

// The tables themselves remain, so references from the accessors stay valid and simply find no
// records.
void Database::Clear() {
    for (const auto& table : m_Tables) {
        table->Clear();
    }
}

// The tables are emptied first, so that records which are absent from the new list do not linger.
// Records are then merged in list order.
void Database::Init(const std::vector<Ptr<Model>>& records) {
    Clear();
    AssignAndUpdate(records);
}

// Each kind has its own status for being gone. The owner is not compared, so records of any user
// with that status are dropped.
void Database::RemoveDeleteStateUserModels() {
    DeleteWithStatus(UserCharacters(), UserCharaStatus::Leaved);
    DeleteWithStatus(UserWeapons(), EquipmentStatus::Deleted);
    DeleteWithStatus(UserAccessories(), EquipmentStatus::Deleted);
    DeleteWithStatus(UserMountMonsters(), MonsterStatus::Deleted);
    DeleteWithStatus(UserOptionMonsters(), MonsterStatus::Deleted);
}

} // namespace Velk
