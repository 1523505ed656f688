/*
 * Holds the state and rules of one passive-skill training visit. Selecting a monster refills the
 * slot list and drops the trainer, and selecting a slot sets the price; both run through handlers
 * attached in the constructor. The eligibility checks combine those selections with the training
 * records in the registry and the server clock. For sorting, two adapters hand out the base lists
 * and pass the ordered result to the Update methods, which rebuild the pick lists, restore the
 * selection and then raise OnListChanged.
 */
#include "outgame/units/training/SkillTraining.h"

#include "app/shell/GameManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/session/ServerTime.h"

#include <cmath>

namespace Velk {
namespace {

/// The monster list as the sort framework sees it.
class SkillTrainingMonsterSortUI final : public Object, public ISortUI<SelectedUserMountMonsterModel> {
public:
    explicit SkillTrainingMonsterSortUI(SkillTraining& training) : m_Training(&training) {}

    std::vector<Ptr<SelectedUserMountMonsterModel>> BaseCollection() const override {
        return m_Training->BaseMountMonsters();
    }
    void UpdateCollection(std::vector<Ptr<SelectedUserMountMonsterModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override {
        m_Training->UpdateMountMonsters(newCollection, director);
    }

private:
    // Weak because the visit owns this adapter through m_MonsterSortUI; a strong pointer back
    // would be a cycle that keeps both alive. The adapter can be used only while the visit lives.
    Weak<SkillTraining> m_Training;
};

/// The character list as the sort framework sees it.
class SkillTrainingCharacterSortUI final : public Object, public ISortUI<UserCharacterModel> {
public:
    explicit SkillTrainingCharacterSortUI(SkillTraining& training) : m_Training(&training) {}

    // Returns a copy of the base vector, so reordering the result leaves the visit's own list as
    // it was.
    std::vector<Ptr<UserCharacterModel>> BaseCollection() const override { return m_Training->BaseCharacters(); }
    void UpdateCollection(std::vector<Ptr<UserCharacterModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override {
        m_Training->UpdateCharacters(newCollection, director);
    }

private:
    Weak<SkillTraining> m_Training;
};

/// The monster behind a list element: a wrapper is unwrapped; anything else has none.
const UserMountMonsterModel* MonsterOf(const Object* element) {
    if (const auto* wrapper = dynamic_cast<const SelectedUserMountMonsterModel*>(element))
        return wrapper->Monster.Get();
    // A bare monster model is accepted as well. A null element or one of another type ends up as
    // null here.
    return dynamic_cast<const UserMountMonsterModel*>(element);
}

// The comparers receive const objects while the eligibility checks take a Ptr to a non-const
// model, so the const is cast away; the key functions use the result for reading.
Ptr<UserMountMonsterModel> PtrOf(const UserMountMonsterModel* monster) {
    return Ptr<UserMountMonsterModel>(const_cast<UserMountMonsterModel*>(monster));
}

// An element that is null or no character gives a null Ptr, which the character comparers below
// turn into key 0.
Ptr<UserCharacterModel> CharacterOf(const Object* element) {
    return Ptr<UserCharacterModel>(const_cast<UserCharacterModel*>(dynamic_cast<const UserCharacterModel*>(element)));
}

/// key(x) - key(y) of a 0-or-1 key, so that 0 comes first.
template <class Key>
SortComparer ByKey(Detail::CallbackOwner owner, Key key) {
    // With x at 0 and y at 1 the result is -1 and x goes first; equal keys give 0 and leave the
    // pair undecided.
    return SortComparer(std::move(owner), [key](const Object* x, const Object* y) { return key(x) - key(y); });
}

bool Contains(const WireArray<int32_t>& values, int32_t value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

// Hands out the monster rather than the wrapper, so conditions written for a monster can be
// applied to a wrapped one.
Ptr<Object> SelectedUserMountMonsterModel::GetModel() const {
    return Monster;
}

SkillTraining::SkillTraining(Ptr<PassiveSkillTrainingDataSetModel> skillTrainingDataSet,
                             std::vector<Ptr<UserMountMonsterModel>> userMountMonsters,
                             std::vector<Ptr<UserCharacterModel>> userCharacters, Ptr<ServerTime> serverTime,
                             std::string selectedUserMountMonsterId)
    : m_PassiveSkillTrainingDataSet(std::move(skillTrainingDataSet)), m_ServerTime(std::move(serverTime)),
      m_MountMonsters(Make<MonsterList>()), m_MountMonsterSkillSlots(Make<SlotList>()),
      m_Characters(Make<CharacterList>()), m_BaseUserMountMonsters(std::move(userMountMonsters)),
      m_SelectedUserMountMonsterId(std::move(selectedUserMountMonsterId)),
      m_BaseUserCharacters(std::move(userCharacters)) {
    m_MonsterSortUI = Make<SkillTrainingMonsterSortUI>(*this);
    m_CharacterSortUI = Make<SkillTrainingCharacterSortUI>(*this);
    // Both handlers must be attached before the first selection further down: that selection is
    // what fills the slot list for the starting monster.
    m_MountMonsters->OnSelect.Add(this, &SkillTraining::OnSelectMountMonster);
    m_MountMonsterSkillSlots->OnSelect.Add(this, &SkillTraining::OnSelectPassiveSkillSlot);
    m_Characters->AddRange(m_BaseUserCharacters);
    m_MountMonsters->AddRange(m_BaseUserMountMonsters);
    if (m_MountMonsters->Count() == 0)
        return;
    if (m_SelectedUserMountMonsterId.empty()) {
        m_MountMonsters->Select((*m_MountMonsters)[0]);
        return;
    }
    // When no id matches, the loop ends without a selection and the slot list stays empty too.
    for (const auto& item : *m_MountMonsters)
        if (std::string_view(item->Model->UserMountMonsterId) == m_SelectedUserMountMonsterId) {
            m_MountMonsters->Select(item);
            return;
        }
}

Ptr<SkillTraining> SkillTraining::FromRegistry(const std::string& selectedUserMountMonsterId) {
    const Database& database = Database::I();
    const std::string me = UserManager::GetMyUserId();
    auto monsters = database.UserMountMonsters().FindAll([&](const Ptr<UserMountMonsterModel>& monster) {
        return std::string_view(monster->UserId) == me && monster->Status == MonsterStatus::Normal;
    });
    auto characters = database.UserCharacters().FindAll([&](const Ptr<UserCharacterModel>& character) {
        return std::string_view(character->UserId) == me && character->Status == UserCharaStatus::Playable;
    });
    // Without a valid GameManager a newly made ServerTime serves as the clock, because the
    // cool-time checks dereference m_ServerTime without testing it.
    Ptr<ServerTime> clock = GameManager::IsValid() ? GameManager::I()->GetServerTime() : Make<ServerTime>();
    return Make<SkillTraining>(database.PassiveSkillTrainingDataSet(), std::move(monsters), std::move(characters),
                               std::move(clock), selectedUserMountMonsterId);
}

// The pick list is the one place where the choice is kept, so this getter and the two after it
// follow a new selection at once. They give null while nothing is selected, and callers have to
// test for that.
Ptr<UserMountMonsterModel> SkillTraining::TrainUserMountMonster() const {
    return m_MountMonsters->Selected();
}

Ptr<PassiveSkillStatusModel> SkillTraining::TrainPassiveSkillSlot() const {
    return m_MountMonsterSkillSlots->Selected();
}

Ptr<UserCharacterModel> SkillTraining::TrainerUserCharacter() const {
    return m_Characters->Selected();
}

// Copies the rows into a new vector. Without a data set it is empty, and GetCost then logs its
// warning and answers 0.
std::vector<Ptr<PassiveSkillTrainingRarityDependenceModel>> SkillTraining::RarityDependences() const {
    if (!m_PassiveSkillTrainingDataSet)
        return {};
    return {m_PassiveSkillTrainingDataSet->RarityDependences.begin(),
            m_PassiveSkillTrainingDataSet->RarityDependences.end()};
}

int32_t SkillTraining::CoolTimeReductionRequiredGoldPerMinutes() const {
    return m_PassiveSkillTrainingDataSet ? m_PassiveSkillTrainingDataSet->CoolTimeReductionRequiredGoldPerMinutes : 0;
}

// The monster carries the ids of the characters that trained it, so the answer holds for the pair
// as a whole, whichever slot was filled. A missing character or monster counts as not trained.
bool SkillTraining::IsTrained(const Ptr<UserCharacterModel>& character,
                              const Ptr<UserMountMonsterModel>& mountMonster) {
    if (!character || !mountMonster)
        return false;
    const std::string_view id = character->UserCharacterId;
    return std::ranges::any_of(mountMonster->TrainedUserCharacterIds,
                               [&](const WireString& trained) { return std::string_view(trained) == id; });
}

bool SkillTraining::IsTrained(const Ptr<UserCharacterModel>& character) const {
    return IsTrained(character, TrainUserMountMonster());
}

// The rarity must be equal, not merely high enough. A record with MountType::None fits any mount,
// but its skill still has to match the slot's rarity.
bool SkillTraining::CanTrain(const Ptr<PassiveSkillTrainingModel>& skill, Rarity skillSlotRarity, MountType mountType) {
    if (!skill)
        return false;
    const Ptr<PassiveSkillModel> passiveSkill = skill->PassiveSkill();
    return passiveSkill && passiveSkill->Rarity == skillSlotRarity &&
           (skill->MountType == MountType::None || skill->MountType == mountType);
}

bool SkillTraining::CanTrain(const Ptr<PassiveSkillTrainingModel>& skill) const {
    const Ptr<PassiveSkillStatusModel> slot = TrainPassiveSkillSlot();
    const Ptr<UserMountMonsterModel> monster = TrainUserMountMonster();
    return slot && monster && CanTrain(skill, slot->Rarity, monster->MountMonster()->MountType);
}

// One fitting record is enough. Neither earlier training nor cool time is looked at here; callers
// that care about them test them separately.
bool SkillTraining::HasTrainableSkill(const Ptr<UserCharacterModel>& character, Rarity skillSlotRarity,
                                      MountType mountType) {
    if (!character)
        return false;
    return std::ranges::any_of(character->TrainablePassiveSkillModels(),
                               [&](const auto& skill) { return CanTrain(skill, skillSlotRarity, mountType); });
}

// Answers false until both a monster and a slot are selected, since the slot supplies the rarity
// and the monster the mount type.
bool SkillTraining::HasTrainableSkill(const Ptr<UserCharacterModel>& character) const {
    const Ptr<PassiveSkillStatusModel> slot = TrainPassiveSkillSlot();
    const Ptr<UserMountMonsterModel> monster = TrainUserMountMonster();
    return slot && monster && HasTrainableSkill(character, slot->Rarity, monster->MountMonster()->MountType);
}

// Searches the registry on each call instead of keeping the record, so a cool time that was
// changed there takes effect without rebuilding the visit.
Ptr<UserPassiveSkillTrainingModel> SkillTraining::GetTraining(const Ptr<UserCharacterModel>& character) const {
    if (!character)
        return nullptr;
    const std::string_view id = character->UserCharacterId;
    return Database::I().UserPassiveSkillTrainings().Find([&](const Ptr<UserPassiveSkillTrainingModel>& training) {
        return std::string_view(training->UserCharacterId) == id;
    });
}

bool SkillTraining::IsCoolTime(const Ptr<UserPassiveSkillTrainingModel>& training) const {
    // The comparison is strict: a training whose EndAt equals the current server time is already
    // over. No record means no cool time.
    return training && training->EndAt > m_ServerTime->Get();
}

bool SkillTraining::IsCoolTime(const Ptr<UserCharacterModel>& character) const {
    return IsCoolTime(GetTraining(character));
}

// Joins three conditions: the character has not trained the selected monster, is not waiting, and
// has a record that fits the selected slot. Without a monster IsTrained is false, but the result
// is still false because HasTrainableSkill needs one.
bool SkillTraining::CanTrain(const Ptr<UserCharacterModel>& character) const {
    if (IsTrained(character) || IsCoolTime(character))
        return false;
    return HasTrainableSkill(character);
}

// The caller supplies the rarity, so this works before a slot is selected; just the monster must
// be.
bool SkillTraining::CanTrain(const Ptr<UserCharacterModel>& character, Rarity slotRarity) const {
    if (IsTrained(character) || IsCoolTime(character))
        return false;
    const Ptr<UserMountMonsterModel> monster = TrainUserMountMonster();
    return monster && HasTrainableSkill(character, slotRarity, monster->MountMonster()->MountType);
}

// CanTrain does not look at whether the slot is already filled, so that is tested here: a filled
// slot blocks the start even when the trainer would fit.
bool SkillTraining::CanStartTraining() const {
    const Ptr<PassiveSkillStatusModel> slot = TrainPassiveSkillSlot();
    return TrainUserMountMonster() && slot && TrainerUserCharacter() && !slot->HasPassiveSkill() &&
           CanTrain(TrainerUserCharacter());
}

// Walks the base characters and not the m_Characters pick list, so filtering that list does not
// change the answer. The monster must not be null; the callers test it first.
bool SkillTraining::CanBeTaughtBySomeone(Rarity rarity, const Ptr<UserMountMonsterModel>& monster) const {
    const MountType mountType = monster->MountMonster()->MountType;
    return std::ranges::any_of(m_BaseUserCharacters, [&](const Ptr<UserCharacterModel>& character) {
        return HasTrainableSkill(character, rarity, mountType) && !IsTrained(character, monster);
    });
}

bool SkillTraining::IsTrainableCharacterExists(const Ptr<UserMountMonsterModel>& userMountMonster) const {
    if (!userMountMonster)
        return false;
    // Null and filled slots are skipped, and the first empty slot that someone can teach ends the
    // search. A monster with no empty slot therefore gives false whatever the characters know.
    for (const Ptr<PassiveSkillStatusModel>& slot : userMountMonster->PassiveSkills)
        if (slot && !slot->HasPassiveSkill() && CanBeTaughtBySomeone(slot->Rarity, userMountMonster))
            return true;
    return false;
}

bool SkillTraining::IsTrainableCharacterExists() const {
    return IsTrainableCharacterExists(TrainUserMountMonster());
}

// Unlike the check over a whole monster, this one does not ask whether the slot is empty, so a
// filled slot can also give true.
bool SkillTraining::IsTrainableCharacterExists(const Ptr<PassiveSkillStatusModel>& slot) const {
    const Ptr<UserMountMonsterModel> monster = TrainUserMountMonster();
    return slot && monster && CanBeTaughtBySomeone(slot->Rarity, monster);
}

bool SkillTraining::IsAffectableCharacterExists() const {
    const Ptr<UserMountMonsterModel> monster = TrainUserMountMonster();
    if (!monster)
        return false;
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    for (const Ptr<UserCharacterModel>& character : m_BaseUserCharacters) {
        // Having trained this monster once rules the character out together with all of its
        // records, so they need not be looked at.
        if (IsTrained(character, monster))
            continue;
        // Fitting is not enough here: the skill's triggers must also accept this monster, so a
        // skill that could be taught but would not apply to it does not count.
        for (const Ptr<PassiveSkillTrainingModel>& skill : character->TrainablePassiveSkillModels())
            if (CanTrain(skill, master->Rarity, master->MountType) && CanAffect(skill, master))
                return true;
    }
    return false;
}

bool SkillTraining::CanAffect(const Ptr<PassiveSkillTrainingModel>& skill, const Ptr<MountMonsterModel>& mountMonster) {
    const Ptr<PassiveSkillModel> passiveSkill = skill ? skill->PassiveSkill() : nullptr;
    // Covers two cases in one return: no skill gives false, while a skill without a monster to
    // test against gives true.
    if (!passiveSkill || !mountMonster)
        return passiveSkill != nullptr;
    // Triggers of other types are passed over, so a skill with neither of these two types fits any
    // monster. Several triggers must all accept: an element trigger with Values {1, 3} lets a
    // monster of element 1 through, and one of element 2 fails at once.
    for (const Ptr<PassiveSkillTriggerModel>& trigger : passiveSkill->Triggers) {
        if (trigger->Type == PassiveSkillTriggerType::MountMonsterElementType &&
            !Contains(trigger->Values, static_cast<int32_t>(mountMonster->ElementalType)))
            return false;
        if (trigger->Type == PassiveSkillTriggerType::MountType &&
            !Contains(trigger->Values, static_cast<int32_t>(mountMonster->MountType)))
            return false;
    }
    return true;
}

std::pair<std::vector<Ptr<PassiveSkillModel>>, int> SkillTraining::SkillsForDetail(
    const std::vector<Ptr<PassiveSkillTrainingModel>>& records, const Ptr<PassiveSkillTrainingModel>& tapped) {
    std::vector<Ptr<PassiveSkillModel>> skills;
    int index = -1;
    for (const Ptr<PassiveSkillTrainingModel>& record : records) {
        // Compared before the push, so the current size is the place the record is about to take:
        // with records A, B, C and B tapped, one skill is stored when B is reached and the index
        // is 1. If a record is listed twice, the later place wins.
        if (record == tapped)
            index = static_cast<int>(skills.size());
        skills.push_back(record->PassiveSkill());
    }
    // The tapped record is dereferenced here, so it must not be null when the list does not
    // contain it.
    if (index < 0)
        return {{tapped->PassiveSkill()}, 0};
    return {std::move(skills), index};
}

int32_t SkillTraining::GetCost(Rarity rarity) const {
    // If several rows share the rarity, the first one sets the price.
    for (const auto& row : RarityDependences())
        if (row->Rarity == rarity)
            return row->MoneyCost;
    VELK_LOG_WARNING(VelkLog::UI(), "The training master data has no price for rarity {0}; the server rules it",
                     static_cast<int32_t>(rarity));
    return 0;
}

int32_t SkillTraining::CalcCoolTimeReductionRequiredGold(const Ptr<UserCharacterModel>& character) const {
    const Ptr<UserPassiveSkillTrainingModel> training = GetTraining(character);
    if (!training)
        return 0;
    // Negative once the cool time has passed, since the record may outlast it; the next line
    // raises that to 0. With 90 seconds left and 10 gold a minute, 1.5 minutes round up to 2 and
    // the result is 20.
    const float minutes = static_cast<float>((training->EndAt - m_ServerTime->Get()).TotalMinutes());
    const double gold = std::ceil(std::max(minutes, 0.0f)) * CoolTimeReductionRequiredGoldPerMinutes();
    // Capped before the cast, because converting a double beyond the int32_t range is undefined
    // behaviour.
    return static_cast<int32_t>(std::min(gold, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Looks for the same slot object, not for one with equal contents, so a slot that is no longer in
// the list gives -1.
int32_t SkillTraining::GetPassiveSkillSlotIndex(const Ptr<PassiveSkillStatusModel>& slot) const {
    int32_t index = 0;
    for (const Ptr<PassiveSkillStatusModel> listed : m_MountMonsterSkillSlots->GetItems()) {
        if (listed == slot)
            return index;
        ++index;
    }
    return -1;
}

void SkillTraining::ResetSelection() {
    m_MountMonsterSkillSlots->Select(nullptr);
    m_Characters->Select(nullptr);
}

void SkillTraining::OnSelectMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    // Cleared before the null test, so that dropping the monster also removes the slots of the
    // former one.
    m_MountMonsterSkillSlots->Clear();
    if (!monster)
        return;
    m_MountMonsterSkillSlots->AddRange(monster->PassiveSkills);
    // Who may teach depends on the monster, so a trainer picked for the former one is not carried
    // over.
    m_Characters->Select(nullptr);
}

void SkillTraining::OnSelectPassiveSkillSlot(const Ptr<PassiveSkillStatusModel>& slot) {
    // A null slot leaves RequiredMoney at the last price; it does not go back to 0 when the slot
    // is deselected.
    if (slot)
        RequiredMoney = GetCost(slot->Rarity);
}

// Sets the price for a rarity without needing a selected slot. The next slot selection overwrites
// it.
void SkillTraining::UpdateRequiredMoney(Rarity rarity) {
    RequiredMoney = GetCost(rarity);
}

void SkillTraining::RefreshMountMonsterSkills() {
    // The position must be read before the clear, while the list still holds the old slot objects.
    // Without a selected slot the index is -1, which becomes 0, so the first slot is selected
    // below.
    const int32_t selected = std::max(GetPassiveSkillSlotIndex(TrainPassiveSkillSlot()), 0);
    m_MountMonsterSkillSlots->Clear();
    const Ptr<UserMountMonsterModel> monster = TrainUserMountMonster();
    if (!monster)
        return;
    m_MountMonsterSkillSlots->AddRange(monster->PassiveSkills);
    // If the new list is too short for the old position, such as position 2 with two slots,
    // nothing is selected here.
    if (selected < m_MountMonsterSkillSlots->Count())
        m_MountMonsterSkillSlots->Select((*m_MountMonsterSkillSlots)[selected]);
}

void SkillTraining::SelectMountMonsterFirst() {
    if (m_MountMonsters->Count() > 0)
        m_MountMonsters->Select((*m_MountMonsters)[0]);
}

// Only raises the event. No state of the visit needs changing, because the cool time is looked up
// in the registry whenever it is asked for.
void SkillTraining::SucceedCoolTimeReduction(const Ptr<UserCharacterModel>& character) {
    OnReduceCoolTime(character);
}

// Makes new wrappers on each call, so their cached sort keys start empty and reflect the slots and
// training records as they are at that time.
std::vector<Ptr<SelectedUserMountMonsterModel>> SkillTraining::BaseMountMonsters() const {
    std::vector<Ptr<SelectedUserMountMonsterModel>> wrapped;
    wrapped.reserve(m_BaseUserMountMonsters.size());
    // The flag follows the id the visit was opened with, not the current selection. With an empty
    // id no wrapper is flagged, even though the constructor selects the first monster.
    for (const Ptr<UserMountMonsterModel>& monster : m_BaseUserMountMonsters)
        wrapped.push_back(Make<SelectedUserMountMonsterModel>(
            monster, !m_SelectedUserMountMonsterId.empty() &&
                         std::string_view(monster->UserMountMonsterId) == m_SelectedUserMountMonsterId));
    return wrapped;
}

void SkillTraining::UpdateMountMonsters(const std::vector<Ptr<SelectedUserMountMonsterModel>>& newCollection,
                                        const Ptr<SortFilterDirector>& director) {
    // The selected id is copied out before the list is cleared, as the selection belongs to the
    // list that is about to be emptied.
    const Ptr<UserMountMonsterModel> selected = TrainUserMountMonster();
    const std::string selectedId = selected ? std::string(selected->UserMountMonsterId) : std::string();
    m_MountMonsters->Clear();
    Ptr<MonsterList::Item> keep;
    for (const Ptr<SelectedUserMountMonsterModel>& wrapper : newCollection) {
        m_MountMonsters->Add(wrapper->Monster);
        // The item is taken from the rebuilt list, because Select needs an item of the current
        // list and not one from before the clear.
        if (!selectedId.empty() && std::string_view(wrapper->Monster->UserMountMonsterId) == selectedId)
            keep = (*m_MountMonsters)[m_MountMonsters->Count() - 1];
    }
    // OnSelectMountMonster listens to this selection too, so rebuilding the list can refill the
    // slots and drop the trainer. An empty result selects nothing.
    if (m_MountMonsters->Count() > 0)
        m_MountMonsters->Select(keep ? keep : (*m_MountMonsters)[0]);
    // Raised last, so listeners find the new list and its selection already in place.
    OnListChanged(Ptr<SkillTraining>(this), director);
}

void SkillTraining::UpdateCharacters(const std::vector<Ptr<UserCharacterModel>>& newCollection,
                                     const Ptr<SortFilterDirector>& director) {
    const Ptr<UserCharacterModel> selected = TrainerUserCharacter();
    m_Characters->Clear();
    Ptr<CharacterList::Item> keep;
    for (const Ptr<UserCharacterModel>& character : newCollection) {
        m_Characters->Add(character);
        // Compares the characters themselves, where the monster list compares ids. This finds the
        // selected one again because the sort is fed from the same base characters.
        if (selected && character == selected)
            keep = (*m_Characters)[m_Characters->Count() - 1];
    }
    if (keep)
        m_Characters->Select(keep);
    OnListChanged(Ptr<SkillTraining>(this), director);
}

// Gives 0 to a monster with an empty slot that some base character could fill and 1 to one
// without, so the trainable ones lead. An element without a monster gets 0.
int32_t SkillTraining::TrainableCharacterKey(const Object* element) const {
    const auto key = [this](const UserMountMonsterModel* monster) {
        return monster && !IsTrainableCharacterExists(PtrOf(monster)) ? 1 : 0;
    };
    const auto* wrapper = dynamic_cast<const SelectedUserMountMonsterModel*>(element);
    if (!wrapper)
        return key(MonsterOf(element));
    // A sort asks for the same element many times, and the check runs over slots, characters and
    // their records, so the key is kept in the wrapper. A bare monster has no such place and is
    // worked out on each call.
    if (!wrapper->m_TrainableCharacterKey)
        wrapper->m_TrainableCharacterKey = key(wrapper->Monster.Get());
    return *wrapper->m_TrainableCharacterKey;
}

int32_t SkillTraining::EmptySlotKey(const Object* element) {
    const auto key = [](const UserMountMonsterModel* monster) {
        return monster && monster->HasEmptyPassiveSkillStatus() ? 1 : 0;
    };
    const auto* wrapper = dynamic_cast<const SelectedUserMountMonsterModel*>(element);
    if (!wrapper)
        return key(MonsterOf(element));
    // Cached in the wrapper like the trainable key, but in its own field, so both comparers can be
    // used in one sort.
    if (!wrapper->m_EmptySlotKey)
        wrapper->m_EmptySlotKey = key(wrapper->Monster.Get());
    return *wrapper->m_EmptySlotKey;
}

// The training must not be null, as the key calls through it. The lambda captures a raw pointer
// and does not itself keep the visit alive; the Ptr goes to the comparer as the callback's owner.
SortComparer SkillTraining::HasTrainableCharacterMonssterComparer(const Ptr<SkillTraining>& training) {
    const SkillTraining* model = training.Get();
    return ByKey(training, [model](const Object* element) { return model->TrainableCharacterKey(element); });
}

// Passes no owner, because EmptySlotKey is static and needs nothing from a visit.
SortComparer SkillTraining::HasEmptySkillSlotMonsterCompare() {
    return SortComparer([](const Object* x, const Object* y) { return EmptySlotKey(x) - EmptySlotKey(y); });
}

// Characters that already trained the selected monster go last. The selection is read while
// comparing, not when the comparer is made; without a monster each character gets 0 and the key
// decides nothing.
SortComparer SkillTraining::IsTrainedCharacterComparer(const Ptr<SkillTraining>& training) {
    const SkillTraining* model = training.Get();
    return ByKey(training, [model](const Object* element) {
        const Ptr<UserCharacterModel> character = CharacterOf(element);
        return character && model->IsTrained(character) ? 1 : 0;
    });
}

// Characters with a skill for the selected slot and monster get 0 and lead; the others get 1.
// While either selection is missing each character gets 1, so this key leaves their order open.
SortComparer SkillTraining::HasTrainedSkillCharacterComparer(const Ptr<SkillTraining>& training) {
    const SkillTraining* model = training.Get();
    return ByKey(training, [model](const Object* element) {
        const Ptr<UserCharacterModel> character = CharacterOf(element);
        return character && !model->HasTrainableSkill(character) ? 1 : 0;
    });
}

} // namespace Velk
