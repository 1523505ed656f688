/*
 * Turns the state of a SkillTraining into what the trainer selection screen shows: the ordered
 * thumbnails, the chosen trainer's detail, the cool time and whether training can start. Setup
 * stores the training, builds the list and subscribes to its events. From then on a tap only
 * changes the selection in the training, and OnSelectCharacter derives the display from it. The
 * same method runs again when a cool time or the reduction effect ends, so these values are
 * computed in one place.
 */
#include "outgame/units/training/SkillTrainingCharacterSelectViewModels.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_TEXT = "-";
constexpr const char* PLAY_ANIMATION = "play";

} // namespace

VELK_REGISTER(SkillTrainingCharacterViewModel) {}
VELK_REGISTER(SkillTrainingCharacterSelectViewModel) {}

SkillTrainingCharacterViewModel::SkillTrainingCharacterViewModel() {
    m_Thumbnail.Set(Make<ThumbnailViewModel>());
    m_AvailableAbility.Set(Make<CharacterAbilityListViewModel>());
    m_UnavailableAbility.Set(Make<CharacterAbilityListViewModel>());
}

// The character must not be null; OnSelectCharacter checks this before calling. Both lists are
// rebuilt in full on each call, so nothing of the previous trainer remains.
void SkillTrainingCharacterViewModel::Setup(const SkillTraining& training, const Ptr<UserCharacterModel>& character) {
    m_Thumbnail.Get()->Setup(character, ADDITIONAL_TEXT, /*isNew=*/false);
    const Ptr<CharacterModel> master = character->PlayableCharacter()->Character();
    m_Name.Set(master ? std::string(master->Name) : std::string());
    std::vector<Ptr<PassiveSkillTrainingModel>> available;
    std::vector<Ptr<PassiveSkillTrainingModel>> unavailable;
    for (const Ptr<PassiveSkillTrainingModel>& record : character->TrainablePassiveSkillModels())
        (training.CanTrain(record) ? available : unavailable).push_back(record);
    // Groups the fitting skills by mount type; the stable sort keeps records of one type in the
    // order the character lists them.
    std::ranges::stable_sort(available, {}, [](const auto& record) { return record->MountType; });
    // The skills that do not fit go from the highest rarity down, and ties keep their order: 2, 4,
    // 2 becomes 4, 2, 2 with the two 2s as they were. A record without a skill is ranked as Star0.
    std::ranges::stable_sort(unavailable, std::greater{}, [](const auto& record) {
        const Ptr<PassiveSkillModel> skill = record->PassiveSkill();
        return skill ? skill->Rarity : Rarity::Star0;
    });
    m_AvailableAbility.Get()->Setup(available);
    m_UnavailableAbility.Get()->Setup(unavailable);
}

SkillTrainingCharacterSelectViewModel::SkillTrainingCharacterSelectViewModel() {
    m_Status.Set(Make<SkillTrainingCharacterViewModel>());
    m_TargetMountMonster.Set(Make<ThumbnailViewModel>());
    m_AbilitySlot.Set(Make<AbilityIconViewModel>());
}

// Makes one thumbnail per trainer. The opening list asks for the grouped order; after a sort or
// filter the order of the training's list is kept, as regrouping would undo the player's choice.
// Sorting works on a copy, so the training's own list is not reordered.
std::vector<Ptr<ThumbnailViewModel>> SkillTrainingCharacterSelectViewModel::BuildThumbnails(bool ordered) const {
    const Ptr<UserMountMonsterModel> monster = m_Training->TrainUserMountMonster();
    std::vector<Ptr<SkillTraining::CharacterList::Item>> items(m_Training->Characters()->begin(),
                                                               m_Training->Characters()->end());
    // One number encodes group and character. Id 1200 with a fitting skill keeps 1200, id 800 that
    // already taught this monster becomes 2000800, and id 500 without a fitting skill becomes
    // 3000500, so the order is 1200, 800, 500. The trained test comes first: a trainer who is both
    // trained and without a fitting skill lands in the trained group.
    const auto key = [&](const Ptr<SkillTraining::CharacterList::Item>& item) {
        const Ptr<UserCharacterModel>& character = item->Model;
        if (SkillTraining::IsTrained(character, monster))
            return character->PlayableCharacterId + TRAINED_OFFSET;
        return m_Training->HasTrainableSkill(character) ? character->PlayableCharacterId
                                                        : character->PlayableCharacterId + NO_SKILL_OFFSET;
    };
    if (ordered)
        std::ranges::stable_sort(items, {}, key);
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const auto& item : items) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->SetupSelectable(item, [&](const Ptr<UserCharacterModel>& character) {
            thumbnail->Setup(character, ADDITIONAL_TEXT, /*isNew=*/false);
            // Tests in the same order as the sort key, so the overlay text always agrees with the
            // group a trainer is sorted into.
            if (SkillTraining::IsTrained(character, monster))
                thumbnail->SetDefaultOverlay(true, SkillTrainingText::Trained(), false);
            else if (!m_Training->HasTrainableSkill(character))
                thumbnail->SetDefaultOverlay(true, SkillTrainingText::NoTrainableAbility(), false);
        });
        thumbnails.push_back(thumbnail);
    }
    return thumbnails;
}

void SkillTrainingCharacterSelectViewModel::Setup(const Ptr<SkillTraining>& training) {
    // Has to come first, because BuildThumbnails and OnSelectCharacter read the training from the
    // member.
    m_Training = training;
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(BuildThumbnails(/*ordered=*/true));
    m_Count.Set(training->Characters()->Count());
    if (const Ptr<UserMountMonsterModel> monster = training->TrainUserMountMonster())
        m_TargetMountMonster.Get()->Setup(monster, ADDITIONAL_TEXT);
    m_AbilitySlot.Get()->Setup(training->TrainPassiveSkillSlot());
    training->Characters()->OnSelect.Add(this, &SkillTrainingCharacterSelectViewModel::OnSelectCharacter);
    training->OnReduceCoolTime.Add(this, &SkillTrainingCharacterSelectViewModel::OnReduceCoolTime);
    training->OnListChanged.Add(this, &SkillTrainingCharacterSelectViewModel::OnListSort);
    // A trainer chosen before this point raised no event here, so the display is brought up to
    // date once by hand.
    OnSelectCharacter(training->TrainerUserCharacter());
}

// Recomputes all that depends on the chosen trainer. With null, IsSelect turns false while the
// detail keeps its last content, so the layout has to go by IsSelect.
void SkillTrainingCharacterSelectViewModel::OnSelectCharacter(const Ptr<UserCharacterModel>& character) {
    m_IsSelect.Set(static_cast<bool>(character));
    if (character)
        m_Status.Get()->Setup(*m_Training, character);
    m_CanSubmit.Set(m_Training->CanStartTraining());
    const Ptr<UserPassiveSkillTrainingModel> record = m_Training->GetTraining(character);
    const bool coolTime = m_Training->IsCoolTime(record);
    // A trainer who already taught this monster shows no cool time, since waiting or paying would
    // not make that trainer usable for it.
    m_IsCooltime.Set(coolTime && !m_Training->IsTrained(character));
    // Written only during a cool time; otherwise the old end time stays and has no meaning.
    if (coolTime)
        m_CooltimeEnd.Set(record->EndAt);
}

void SkillTrainingCharacterSelectViewModel::OnListSort(const Ptr<SkillTraining>& training,
                                                       const Ptr<SortFilterDirector>& director) {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails = BuildThumbnails(/*ordered=*/false);
    // Labels each thumbnail with the value of the main sort; without a director or a main sort the
    // labels from BuildThumbnails remain.
    if (const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr)
        for (const Ptr<ThumbnailViewModel>& thumbnail : thumbnails)
            main->SetThumbnailText(*thumbnail);
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(thumbnails);
    // If the change left no chosen trainer, the empty selection is made explicit.
    if (!training->TrainerUserCharacter())
        training->Characters()->Select(nullptr);
}

void SkillTrainingCharacterSelectViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    // A fresh button model replaces the old one each time, and without a director it is set blank.
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

void SkillTrainingCharacterSelectViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& thumbnail) {
    // The selection is frozen while the reduction effect plays, so the effect cannot end over
    // another trainer's detail.
    if (m_IsPlayEffect.Get() || !thumbnail)
        return;
    if (const auto item = thumbnail->Model.As<SkillTraining::CharacterList::Item>())
        m_Training->Characters()->Select(item);
}

void SkillTrainingCharacterSelectViewModel::ClickAbility(const Ptr<AbilityCharacterTrainingViewModel>& item) {
    if (const auto record = item ? item->GetModel().As<PassiveSkillTrainingModel>() : nullptr)
        OnClickAbility(record);
}

void SkillTrainingCharacterSelectViewModel::EndCoolTime() {
    // Asks the training again and does not simply clear the flag, so CanSubmit is updated along
    // with the cool time.
    OnSelectCharacter(m_Training->TrainerUserCharacter());
}

void SkillTrainingCharacterSelectViewModel::EndCoolTimeReductionEffect() {
    // The only place that ends the effect state: until the layout raises this event, taps on
    // trainers stay ignored.
    m_IsPlayEffect.Set(false);
    OnSelectCharacter(m_Training->TrainerUserCharacter());
}

void SkillTrainingCharacterSelectViewModel::OnReduceCoolTime(const Ptr<UserCharacterModel>& /*character*/) {
    m_IsPlayEffect.Set(true);
    // Cleared before it is set, so that a second reduction is again a change of value; otherwise
    // the property would go from "play" to "play".
    m_CoolTimeReductionEffect.Set({});
    m_CoolTimeReductionEffect.Set(PLAY_ANIMATION);
}

} // namespace Velk
