#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/TypedParamModel.h"

namespace Velk {

/// Any item that can be granted, shown or spent: a kind, the id of its master record and a count. What those cannot
/// say, such as a weapon's level, is in the typed parameter.
struct GeneralItemModel final : TypedParamModel {
    static constexpr int32_t RARE_ITEM_THRESHOLD = 3;

    GeneralItemType Type{};
    int64_t Id = 0;
    int32_t Count = 0;

    /// Takes `param` on trust; `SetParam` is the checked way.
    static Ptr<GeneralItemModel> Create(GeneralItemType type, int64_t id, int32_t count, Ptr<Model> param = nullptr);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<WeaponModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<AccessoryModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<MountMonsterModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<OptionMonsterModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<MaterialModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<LimitBreakMaterialModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<UpgradeMaterialModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<UtilityTicketModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<DevilStoneModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<PlayableCharacterModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<StampModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<QuestOnlyItemModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<EmblemModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<TradeTicketModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<FarmBuildingModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<MountMonsterEggModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<ItemRecipeModel>& master, int32_t count);
    static Ptr<GeneralItemModel> CreateWithModel(const Ptr<GachaTicketModel>& master, int32_t count);

    static bool ValidateParam(GeneralItemType type, const Ptr<Model>& param);
    void ResetParam();

    /// Whether both items are of one kind and their parameters agree field by field.
    bool IsEqualParam(const Ptr<GeneralItemModel>& other) const;

    /// The master record, or null when the item is of another kind or the registry lacks the record.
    Ptr<WeaponModel> GetWeapon() const;
    Ptr<AccessoryModel> GetAccessory() const;
    Ptr<MountMonsterModel> GetMountMonster() const;
    Ptr<OptionMonsterModel> GetOptionMonster() const;
    Ptr<MaterialModel> GetMaterial() const;
    Ptr<LimitBreakMaterialModel> GetLimitBreakMaterial() const;
    Ptr<UpgradeMaterialModel> GetUpgradeMaterial() const;
    Ptr<UtilityTicketModel> GetUtilityTicket() const;
    Ptr<DevilStoneModel> GetDevilStone() const;
    Ptr<PlayableCharacterModel> GetPlayableCharacter() const;
    Ptr<StampModel> GetStamp() const;
    Ptr<QuestOnlyItemModel> GetQuestOnlyItem() const;
    Ptr<EmblemModel> GetEmblem() const;
    Ptr<TradeTicketModel> GetTradeTicket() const;
    Ptr<FarmBuildingModel> GetFarmBuilding() const;
    Ptr<MountMonsterEggModel> GetMountMonsterEgg() const;
    Ptr<ItemRecipeModel> GetItemRecipe() const;
    Ptr<GachaTicketModel> GetGachaTicket() const;

    int32_t GetCount() const;
    int64_t GetId() const;

    /// Rarity, element and icon come from the master record, which must be in the registry.
    Rarity GetRarity() const;
    bool IsRareTreasure() const;
    ElementalType GetElementType() const;
    std::string GetIconName() const;
    int32_t GetLimitBreakStep() const;

    /// Stores nothing of the item, but decodes its parameter afresh. Throws for a kind that has no parameter class.
    void UpdateDatabase() override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

private:
    const RecordSchema* ParamClass() const override;
};

/// The amount of the first item that is money, or 0.
int32_t MoneyIn(const std::vector<Ptr<GeneralItemModel>>& items);

} // namespace Velk
