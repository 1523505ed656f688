/*
 * Turns the training model's values and events into bound properties for the training screen and
 * for the popup of its result. Setup attaches to the model's events and then calls the same
 * handlers with the current values, since subscribing alone delivers nothing. Both screens keep a
 * fixed array of slot view models, locked at first, and place each entry by its slot number.
 * Clicks go straight to the model and return as change events, while a completed training runs its
 * effect and ends in EndCompleteEffect, which lets the screen go on.
 */
#include "outgame/farm/specialtraining/FarmSpecialTrainingViewModels.h"

#include "data/farm/UserFarmRecords.h"
#include "data/monsters/UserMountMonsterModel.h"

namespace Velk {
namespace {

// The rows of the result start at this value, so setting SHOW on them later is a real change.
constexpr const char* INIT = "init";
constexpr const char* SHOW = "show";
constexpr const char* PLAY = "play";

/// A trigger that fires even when it held the value already.
void Fire(Property<std::string>& trigger, const char* value) {
    // The empty value in between makes the second Set a change even when the trigger already held
    // the same text.
    trigger.Set(std::string());
    trigger.Set(value);
}

/// The slot view model of an entry's slot number; none outside 1 to the maximum.
template <class T, size_t N>
const Ptr<T>* SlotOf(const std::array<Ptr<T>, N>& slots, const Ptr<FarmSpecialTrainingMountMonster>& entry) {
    if (!entry || !entry->UserFarmMountMonster())
        return nullptr;
    const int32_t no = entry->UserFarmMountMonster()->No;
    // Slot numbers start at 1 and the array at 0, so number 3 is slots[2]. The returned pointer
    // refers into the caller's array and is valid only as long as that array is.
    if (no < 1 || no > static_cast<int32_t>(N))
        return nullptr;
    return &slots[no - 1];
}

} // namespace

VELK_REGISTER(FarmSpecialTrainingViewModel) {}
VELK_REGISTER(SpecialTrainingResultMonsterViewModel) {}
VELK_REGISTER(FarmSpecialTrainingResultViewModel) {}

void FarmSpecialTrainingViewModel::Setup(const Ptr<FarmSpecialTraining>& specialTraining) {
    // Kept before anything is bound, because OnChangeMountMonster reads the farm's detail through
    // it.
    m_SpecialTraining = specialTraining;
    m_CanSubmit.Set(specialTraining->CanSubmit());
    using Model = Ptr<FarmSpecialTraining>;
    // The first function attaches the handlers and the second detaches them. The two lists must
    // stay in step: a handler added only in the first would remain attached to the model after the
    // unbinding.
    ModelBind(
        specialTraining,
        [this](const Model& model) {
            model->OnChangedTrainingCount.Add(this, &FarmSpecialTrainingViewModel::OnChangedTrainingCount);
            model->OnChangedCanIncrement.Add(this, &FarmSpecialTrainingViewModel::OnChangedCanIncrement);
            model->OnChangedCanDecrement.Add(this, &FarmSpecialTrainingViewModel::OnChangedCanDecrement);
            model->OnChangedCanMaximize.Add(this, &FarmSpecialTrainingViewModel::OnChangedCanMaximize);
            model->OnChangedCanTraining.Add(this, &FarmSpecialTrainingViewModel::OnChangedCanTraining);
            model->OnChangedCanSubmit.Add(this, &FarmSpecialTrainingViewModel::OnChangedCanSubmit);
            model->OnChangedMoneyCost.Add(this, &FarmSpecialTrainingViewModel::OnChangedMoneyCost);
            model->OnChangedCurrentMoney.Add(this, &FarmSpecialTrainingViewModel::OnChangedCurrentMoney);
            model->OnComplete.Add(this, &FarmSpecialTrainingViewModel::OnComplete);
            model->OnChangedTrainingMountMonsters.Add(this, &FarmSpecialTrainingViewModel::OnChangeMountMonster);
        },
        [this](const Model& model) {
            model->OnChangedTrainingCount.Remove(this, &FarmSpecialTrainingViewModel::OnChangedTrainingCount);
            model->OnChangedCanIncrement.Remove(this, &FarmSpecialTrainingViewModel::OnChangedCanIncrement);
            model->OnChangedCanDecrement.Remove(this, &FarmSpecialTrainingViewModel::OnChangedCanDecrement);
            model->OnChangedCanMaximize.Remove(this, &FarmSpecialTrainingViewModel::OnChangedCanMaximize);
            model->OnChangedCanTraining.Remove(this, &FarmSpecialTrainingViewModel::OnChangedCanTraining);
            model->OnChangedCanSubmit.Remove(this, &FarmSpecialTrainingViewModel::OnChangedCanSubmit);
            model->OnChangedMoneyCost.Remove(this, &FarmSpecialTrainingViewModel::OnChangedMoneyCost);
            model->OnChangedCurrentMoney.Remove(this, &FarmSpecialTrainingViewModel::OnChangedCurrentMoney);
            model->OnComplete.Remove(this, &FarmSpecialTrainingViewModel::OnComplete);
            model->OnChangedTrainingMountMonsters.Remove(this, &FarmSpecialTrainingViewModel::OnChangeMountMonster);
        });
    // The model raised its first events in its constructor, before this view model could listen,
    // so the current values are pushed by hand.
    OnChangedTrainingCount(specialTraining->TrainingCount());
    OnChangedCanIncrement(specialTraining->CanIncrement());
    OnChangedCanDecrement(specialTraining->CanDecrement());
    OnChangedCanMaximize(specialTraining->CanMaximize());
    OnChangedCanTraining(specialTraining->CanTraining());
    OnChangedCanSubmit(specialTraining->CanSubmit());
    OnChangedMoneyCost(specialTraining->MoneyCost());
    OnChangedCurrentMoney(specialTraining->UserCurrentMoney());
    // The slots must exist before the entries are handed out, as OnChangeMountMonster skips a slot
    // that is still null. A slot that no entry names keeps its locked state.
    for (int32_t index = 0; index < MonsterMax; ++index) {
        const auto slot = Make<FarmMountMonsterViewModel>();
        slot->SetIndex(index);
        slot->SetupLocked();
        m_Slots[index] = slot;
    }
    OnChangeMountMonster(specialTraining->TrainingMountMonsters());
    // Added to the bound list last, so the list receives slots that are already filled.
    for (const Ptr<FarmMountMonsterViewModel>& slot : m_Slots)
        m_MountMonsters.Add(slot);
}

void FarmSpecialTrainingViewModel::OnChangedCanIncrement(bool value) {
    // Compared before the Set, which would overwrite the old value. The screen sets up its pad
    // input on this event, so it is raised only for a real switch.
    const bool changed = m_CanIncrement.Get() != value;
    m_CanIncrement.Set(value);
    if (changed)
        OnChnageGuideButtonInteractable.Invoke();
}

void FarmSpecialTrainingViewModel::OnChangedCanDecrement(bool value) {
    const bool changed = m_CanDecrement.Get() != value;
    m_CanDecrement.Set(value);
    if (changed)
        OnChnageGuideButtonInteractable.Invoke();
}

void FarmSpecialTrainingViewModel::OnChangedMoneyCost(int32_t cost) {
    m_TrainingCost.Set(cost);
    // Worked out again in both money handlers, so the result is right whichever of the two values
    // arrives last. Money equal to the cost is no shortage: 500 against 500 gives false, 499
    // against 500 gives true.
    m_IsShortage.Set(m_CurrentMoney.Get() < m_TrainingCost.Get());
}

void FarmSpecialTrainingViewModel::OnChangedCurrentMoney(int32_t money) {
    m_CurrentMoney.Set(money);
    m_IsShortage.Set(m_CurrentMoney.Get() < m_TrainingCost.Get());
}

// Without an update there is no effect to wait for, so the end is reported at once, still inside
// the model's event. Otherwise the screen has blocked its input and stays so until
// EndCompleteEffect is called.
void FarmSpecialTrainingViewModel::OnComplete(bool isUpdated, bool /*isLevelUp*/, const std::string& /*dialogText*/) {
    if (!isUpdated) {
        EndCompleteEffect();
        return;
    }
    m_IsPlayingEffect.Set(true);
    Fire(m_CompleteEffect, SHOW);
}

void FarmSpecialTrainingViewModel::EndCompleteEffect() {
    // Cleared before the event, so listeners find the effect already over.
    m_IsPlayingEffect.Set(false);
    OnEndCompleteEffect.Invoke();
}

// The model checks CanIncrement itself, so a click that comes when no further count is allowed
// changes nothing; ClickDecrement is covered by CanDecrement in the same way.
void FarmSpecialTrainingViewModel::ClickIncrement() {
    m_SpecialTraining->Increment();
}

void FarmSpecialTrainingViewModel::ClickDecrement() {
    m_SpecialTraining->Decrement();
}

void FarmSpecialTrainingViewModel::ClickMax() {
    m_SpecialTraining->SetMax();
}

// Runs at Setup and after each refresh of the model. Entries whose slot number lies outside the
// array are skipped, and if two entries carry the same number the later one is set up last.
void FarmSpecialTrainingViewModel::OnChangeMountMonster(const FarmSpecialTraining::MountMonsters& mountMonsters) {
    for (const Ptr<FarmSpecialTrainingMountMonster>& entry : mountMonsters) {
        const Ptr<FarmMountMonsterViewModel>* slot = SlotOf(m_Slots, entry);
        if (!slot || !*slot)
            continue;
        (*slot)->Setup(entry);
        // Only an entry with a monster sets the marks: one for a monster that this farm cannot
        // train further, one for a monster whose parameters are all at their maximum.
        if (const Ptr<UserMountMonsterModel>& monster = entry->UserMountMonster())
            (*slot)->SetNotification(!m_SpecialTraining->Detail().CanGrowMountMonster(*monster),
                                     monster->IsMaxParameterLevel());
    }
}

SpecialTrainingResultMonsterViewModel::SpecialTrainingResultMonsterViewModel() {
    for (Property<std::string>* trigger :
         {&m_HpAnim, &m_SpAnim, &m_AttackAnim, &m_PhysicalDefenseAnim, &m_MagicalDefenseAnim, &m_ElementalPointAnim})
        trigger->Set(INIT);
}

// An entry unlocks its slot even when no monster is in it; the slot then shows as empty rather
// than locked.
void SpecialTrainingResultMonsterViewModel::SetupForResult(const Ptr<FarmSpecialTrainingMountMonster>& mountMonster) {
    m_MountMonster = mountMonster;
    m_IsLocked.Set(false);
    const Ptr<UserMountMonsterModel> monster = mountMonster ? mountMonster->UserMountMonster() : nullptr;
    if (!monster || monster->UserMountMonsterId.empty()) {
        m_IsEmpty.Set(true);
        m_IsActive.Set(false);
        return;
    }
    m_IsEmpty.Set(false);
    m_IsActive.Set(true);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(monster, "-");
    m_Thumbnail.Set(thumbnail);
    m_Name.Set(monster->GetName());
    m_Gender.Set(monster->Gender);
    const int32_t max = monster->ParameterMaxLevel;
    m_MaxLevel.Set(max);
    // Pairs the level in the monster's record with the one copied when the entry was built. The
    // entry must therefore date from before the training; one built afterwards would show no
    // difference.
    const std::pair<int32_t, int32_t> levels[] = {
        {monster->HpLevel, mountMonster->PrevHpLevel()},
        {monster->SpLevel, mountMonster->PrevSpLevel()},
        {monster->AttackLevel, mountMonster->PrevAttackLevel()},
        {monster->PhysicalDefenseLevel, mountMonster->PrevPhysicalDefenseLevel()},
        {monster->MagicalDefenseLevel, mountMonster->PrevMagicalDefenseLevel()},
        {monster->ElementalPointLevel, mountMonster->PrevElementalPointLevel()},
    };
    for (size_t i = 0; i < std::size(levels); ++i) {
        m_ResultLevels[i] = Make<LevelUpViewModel>();
        m_ResultLevels[i]->Set(levels[i].first, max);
        m_ResultLevels[i]->SetPrev(levels[i].second);
    }
    // The indices follow the order of the pairs above, so a change to one needs the same change to
    // the other.
    m_LevelHpProperty.Set(m_ResultLevels[0]);
    m_LevelSpProperty.Set(m_ResultLevels[1]);
    m_LevelPhysicalAttackProperty.Set(m_ResultLevels[2]);
    m_LevelPhysicalDefenseProperty.Set(m_ResultLevels[3]);
    m_LevelMagicalDefenseProperty.Set(m_ResultLevels[4]);
    m_LevelElementalValueProperty.Set(m_ResultLevels[5]);
    const ElementalType element = monster->GetElementalType();
    // A monster without an element shows no elemental value, and PlayAnimation leaves that row out
    // by the same condition.
    m_IsActiveElementalValue.Set(element != ElementalType::None);
    m_ElementType.Set(element);
}

void SpecialTrainingResultMonsterViewModel::PlayAnimation() {
    const Ptr<FarmSpecialTrainingMountMonster>& entry = m_MountMonster;
    // Locked slots have no entry and empty ones no monster, so both stay still.
    if (!entry || entry->IsEmpty())
        return;
    // A row is animated only if its level rose: 3 before and 5 now plays it, 5 and 5 leaves it at
    // INIT.
    const std::pair<Property<std::string>*, bool> rows[] = {
        {&m_HpAnim, entry->PrevHpLevel() < entry->HpLevel()},
        {&m_SpAnim, entry->PrevSpLevel() < entry->SpLevel()},
        {&m_AttackAnim, entry->PrevAttackLevel() < entry->AttackLevel()},
        {&m_PhysicalDefenseAnim, entry->PrevPhysicalDefenseLevel() < entry->PhysicalDefenseLevel()},
        {&m_MagicalDefenseAnim, entry->PrevMagicalDefenseLevel() < entry->MagicalDefenseLevel()},
        {&m_ElementalPointAnim, entry->ElementalType() != ElementalType::None &&
                                    entry->PrevElementalPointLevel() < entry->ElementalPointLevel()},
    };
    for (const auto& [trigger, rose] : rows)
        if (rose)
            trigger->Set(SHOW);
}

// Fills the slots from the entries first and publishes them in the bound list afterwards. It must
// run before PlayAnimation, which calls into each slot without a null check.
void FarmSpecialTrainingResultViewModel::Setup(const FarmSpecialTraining::MountMonsters& monsters) {
    for (int32_t index = 0; index < MonsterMax; ++index) {
        const auto slot = Make<SpecialTrainingResultMonsterViewModel>();
        slot->SetIndex(index);
        slot->SetupLocked();
        m_Slots[index] = slot;
    }
    for (const Ptr<FarmSpecialTrainingMountMonster>& entry : monsters)
        if (const Ptr<SpecialTrainingResultMonsterViewModel>* slot = SlotOf(m_Slots, entry); slot && *slot)
            (*slot)->SetupForResult(entry);
    for (const Ptr<SpecialTrainingResultMonsterViewModel>& slot : m_Slots)
        m_MountMonsters.Add(slot);
}

void FarmSpecialTrainingResultViewModel::PlayAnimation() {
    // One sound trigger serves the whole popup, however many rows rise.
    Fire(m_EffectSE, PLAY);
    for (const Ptr<SpecialTrainingResultMonsterViewModel>& slot : m_Slots)
        slot->PlayAnimation();
}

} // namespace Velk
