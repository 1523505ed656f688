/*
 * Fills training slots from a farm's records and passes taps on as events. The assign view model
 * makes one view model per slot number, starts each as locked, then binds to the slots and farm
 * providers; an update from either reads the other's current value and sends both through
 * UpdateAssignList. A slot's Setup keeps the record in m_Model just when a usable monster is in
 * it, and that pointer later decides whether a tap means changing or setting a monster. For
 * special training, a slot also binds to the training monster and redraws its levels at each
 * change event.
 */
#include "outgame/farm/slots/FarmMountMonsterViewModels.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"

namespace Velk {

VELK_REGISTER(FarmMountMonsterViewModel) {}
VELK_REGISTER(FarmMountMonsterAssignViewModel) {}

// The level and ability objects are published once here; later setups change them in place, so
// these properties need no further setting.
FarmMountMonsterViewModel::FarmMountMonsterViewModel() {
    m_LevelHpProperty.Set(m_LevelHp);
    m_LevelSpProperty.Set(m_LevelSp);
    m_LevelPhysicalAttackProperty.Set(m_LevelPhysicalAttack);
    m_LevelPhysicalDefenseProperty.Set(m_LevelPhysicalDefense);
    m_LevelMagicalAttackProperty.Set(m_LevelMagicalAttack);
    m_LevelMagicalDefenseProperty.Set(m_LevelMagicalDefense);
    m_LevelElementalValueProperty.Set(m_LevelElementalValue);
    m_AbilityProperty.Set(m_Ability);
}

// Changes four flags and nothing else; the record in m_Model is left alone, and is still null for
// the fresh slots the assign view model locks.
void FarmMountMonsterViewModel::SetupLocked() {
    m_IsLocked.Set(true);
    m_IsEmpty.Set(false);
    m_IsActive.Set(false);
    m_IsGrowLimit.Set(false);
}

void FarmMountMonsterViewModel::Setup(const Ptr<UserFarmMountMonsterModel>& slot) {
    m_IsLocked.Set(false);
    // The id is tested before the lookup, so a null record or one without an id counts as empty
    // and logs no warning.
    Ptr<UserMountMonsterModel> monster =
        slot && !std::string_view(slot->UserMountMonsterId).empty() ? slot->UserMountMonster() : nullptr;
    // An owned monster without a MountMonster() is dropped here, before its name, element and
    // thumbnail are asked for.
    if (monster && !monster->MountMonster()) {
        VELK_LOG_WARNING(VelkLog::UI(), "The farm slot {0} holds a mount monster of no known kind: {1}", slot->No,
                         std::string(slot->UserMountMonsterId));
        monster = nullptr;
    }
    if (!monster) {
        // A slot naming a monster the registry lacks is free as well.
        m_IsEmpty.Set(true);
        m_IsActive.Set(false);
        m_Model = nullptr;
        return;
    }
    const int32_t max = monster->ParameterMaxLevel;
    m_IsEmpty.Set(false);
    m_IsActive.Set(true);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(monster, "-");
    m_Thumbnail.Set(thumbnail);
    m_Name.Set(monster->GetName());
    m_Gender.Set(monster->Gender);
    m_MaxLevel.Set(max);
    m_LevelHp->Set(monster->HpLevel, max);
    m_LevelSp->Set(monster->SpLevel, max);
    // A mount monster has one attack parameter, shown on both attack rows.
    m_LevelPhysicalAttack->Set(monster->AttackLevel, max);
    m_LevelPhysicalDefense->Set(monster->PhysicalDefenseLevel, max);
    m_LevelMagicalAttack->Set(monster->AttackLevel, max);
    m_LevelMagicalDefense->Set(monster->MagicalDefenseLevel, max);
    m_LevelElementalValue->Set(monster->ElementalPointLevel, max);
    const ElementalType element = monster->GetElementalType();
    // The elemental level row is filled whatever the element; this flag alone tells the view that
    // the monster has none.
    m_IsActiveElementalValue.Set(element != ElementalType::None);
    m_ElementType.Set(element);
    m_StatusBonusRatio.Set(monster->StatusBonusRatioEvaluation);
    m_Ability->Setup(monster, false, false);
    // Reached only with a monster in the slot: a non-null record is what UpdateAssignList,
    // ClickChangeMountMonster and the training setup take as occupied.
    m_Model = slot;
}

void FarmMountMonsterViewModel::Setup(const Ptr<FarmSpecialTrainingMountMonster>& monster) {
    if (!monster)
        return;
    const Ptr<UserMountMonsterModel>& owned = monster->UserMountMonster();
    // With a record already in place, the level rows go back to the stored levels while name,
    // thumbnail and abilities stay. Otherwise the training monster's farm record goes through the
    // full setup.
    if (m_Model && owned) {
        const int32_t max = owned->ParameterMaxLevel;
        m_LevelHp->Set(owned->HpLevel, max);
        m_LevelSp->Set(owned->SpLevel, max);
        m_LevelPhysicalAttack->Set(owned->AttackLevel, max);
        m_LevelPhysicalDefense->Set(owned->PhysicalDefenseLevel, max);
        m_LevelMagicalDefense->Set(owned->MagicalDefenseLevel, max);
        m_LevelElementalValue->Set(owned->ElementalPointLevel, max);
    } else {
        Setup(monster->UserFarmMountMonster());
    }
    if (!owned)
        return;
    // Drops the earlier binding first, so that a repeated setup does not leave the slot listening
    // to two training monsters.
    UnbindAllModel();
    ModelBind(
        monster,
        [this](const Ptr<FarmSpecialTrainingMountMonster>& bound) {
            bound->OnChangedAnyLevel.Add(this, &FarmMountMonsterViewModel::OnChangedAnyLevel);
        },
        [this](const Ptr<FarmSpecialTrainingMountMonster>& bound) {
            bound->OnChangedAnyLevel.Remove(this, &FarmMountMonsterViewModel::OnChangedAnyLevel);
        });
    // The event reports later changes, so the estimate as it stands now has to be drawn by a
    // direct call.
    OnChangedAnyLevel(monster);
}

// Each row takes the estimated level first and the stored one second: an estimate of 12 over a
// stored 10 passes (12, 10).
void FarmMountMonsterViewModel::OnChangedAnyLevel(const Ptr<FarmSpecialTrainingMountMonster>& monster) {
    const Ptr<UserMountMonsterModel>& owned = monster->UserMountMonster();
    if (!owned)
        return;
    // The magical attack row keeps what the full setup gave it.
    m_LevelHp->ChangeCurrentValue(monster->HpLevel(), owned->HpLevel);
    m_LevelSp->ChangeCurrentValue(monster->SpLevel(), owned->SpLevel);
    m_LevelPhysicalAttack->ChangeCurrentValue(monster->AttackLevel(), owned->AttackLevel);
    m_LevelPhysicalDefense->ChangeCurrentValue(monster->PhysicalDefenseLevel(), owned->PhysicalDefenseLevel);
    m_LevelMagicalDefense->ChangeCurrentValue(monster->MagicalDefenseLevel(), owned->MagicalDefenseLevel);
    m_LevelElementalValue->ChangeCurrentValue(monster->ElementalPointLevel(), owned->ElementalPointLevel);
}

void FarmMountMonsterViewModel::SetNotification(bool isGrowLimit, bool isParameterMax) {
    m_IsGrowLimit.Set(isGrowLimit);
    m_IsParameterMax.Set(isParameterMax);
}

// Listeners must be ready for a null record, which is what a slot without a monster passes.
void FarmMountMonsterViewModel::ClickThumbnail(Ptr<ThumbnailViewModel> /*thumbnail*/) {
    OnClickThumbnail.Invoke(m_Model);
}

// Both providers are stored and all the slots made before the first bind, because binding runs its
// handler at once, and the handler reads the other provider and writes to m_Slots. With both
// given, the list is filled twice, once for each bind.
void FarmMountMonsterAssignViewModel::Setup(const Ptr<FarmProvider>& farm, const Ptr<SlotsProvider>& slots) {
    m_Farm = farm;
    m_SlotsProvider = slots;
    for (int32_t index = 0; index < MonsterMax; ++index) {
        const auto slot = Make<FarmMountMonsterViewModel>();
        slot->SetIndex(index);
        slot->SetupLocked();
        slot->OnClickThumbnail = {this, &FarmMountMonsterAssignViewModel::OnClickSlotThumbnail};
        m_Slots[index] = slot;
    }
    // The collection shares its objects with m_Slots: the view binds to the one, and records find
    // their slot by number in the other.
    for (const Ptr<FarmMountMonsterViewModel>& slot : m_Slots)
        m_MountMonsters.Add(slot);
    if (slots)
        ModelBind(slots, {this, &FarmMountMonsterAssignViewModel::OnUpdateSlots});
    if (farm)
        ModelBind(farm, {this, &FarmMountMonsterAssignViewModel::OnUpdateFarm});
}

void FarmMountMonsterAssignViewModel::OnUpdateFarm(std::optional<FarmDetail> farm) {
    UpdateAssignList(farm,
                     m_SlotsProvider ? m_SlotsProvider->GetValue() : std::vector<Ptr<UserFarmMountMonsterModel>>{});
}

void FarmMountMonsterAssignViewModel::OnUpdateSlots(std::vector<Ptr<UserFarmMountMonsterModel>> slots) {
    UpdateAssignList(m_Farm ? m_Farm->GetValue() : std::nullopt, slots);
}

void FarmMountMonsterAssignViewModel::UpdateAssignList(const std::optional<FarmDetail>& farm,
                                                       const std::vector<Ptr<UserFarmMountMonsterModel>>& slots) {
    for (const Ptr<UserFarmMountMonsterModel>& record : slots) {
        // Slot numbers count from 1 and the array from 0: record No 3 goes to m_Slots[2], while No
        // 0 or 7 is skipped, as it would index outside the array.
        if (!record || record->No < 1 || record->No > MonsterMax)
            continue;
        const Ptr<FarmMountMonsterViewModel>& slot = m_Slots[record->No - 1];
        if (!slot)
            continue;
        slot->Setup(record);
        // Setup has just cleared the model if the slot holds no usable monster, and the two
        // notification flags then keep their values. Without a farm detail, growth cannot be
        // checked and the grow limit is shown as reached.
        if (slot->Model())
            if (const Ptr<UserMountMonsterModel> monster = record->UserMountMonster())
                slot->SetNotification(!farm || !farm->CanGrowMountMonster(*monster), monster->IsMaxParameterLevel());
    }
}

void FarmMountMonsterAssignViewModel::ClickChangeMountMonster(Ptr<FarmMountMonsterViewModel> slot) {
    if (!slot)
        return;
    // The view counts slots from 0 and listeners from 1, so a slot at index 2 without a record
    // sends 3.
    if (slot->Model())
        OnClickChangeMountMonster.Invoke(slot->Model());
    else
        OnClickSetMountMonster.Invoke(slot->Index() + 1);
}

} // namespace Velk
