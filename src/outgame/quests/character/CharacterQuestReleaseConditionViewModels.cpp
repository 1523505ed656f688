/*
 * Turns the trigger groups of a quest group into the blocks that the dialog shows. The dialog's
 * Setup picks a block type by the kind of group, the block makes an item per trigger, and the item
 * copies the trigger's state into its own properties. Null groups and null triggers are skipped in
 * the loops, so the item code can take its trigger by reference.
 */
#include "outgame/quests/character/CharacterQuestReleaseConditionViewModels.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/registry/Database.h"
#include "net/store/LanguageUtility.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(CharacterQuestReleaseCharacterConditionItemViewModel) {}
VELK_REGISTER(CharacterQuestReleaseConditionQuestItemViewModel) {}
VELK_REGISTER(CharacterQuestReleaseConditionViewModel) {}
VELK_REGISTER(CharacterQuestReleaseCharacterConditions) {}
VELK_REGISTER(CharacterQuestReleaseQuestConditions) {}
VELK_REGISTER(CharacterQuestReleaseConditionDialogViewModel) {}

void CharacterQuestReleaseCharacterConditionItemViewModel::Setup(const TriggerModel& trigger) {
    m_Language.Set(LanguageUtility::GetLanguageNum());
    m_IsPossession.Set(trigger.IsFired);
    const int32_t id = trigger.PlayableCharacterObtain ? trigger.PlayableCharacterObtain->PlayableCharacterId : 0;
    const Ptr<PlayableCharacterModel> character = Database::I().PlayableCharacters().FindByKey(id);
    const auto thumbnail = Make<ThumbnailViewModel>();
    // A character missing from the master data has no name, and the undefined thumbnail.
    if (!character) {
        thumbnail->SetupUndefined();
        m_Thumbnail.Set(thumbnail);
        return;
    }
    // The name sits in the base record, two lookups away from the trigger. Without that record the
    // name is empty, but the thumbnail still shows the character.
    const Ptr<CharacterModel> base = Database::I().Characters().FindByKey(character->CharacterId);
    m_Name.Set(base ? std::string(base->Name) : std::string());
    thumbnail->Setup(character, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

void CharacterQuestReleaseConditionQuestItemViewModel::Setup(const TriggerModel& trigger) {
    m_Description.Set(trigger.Message);
    m_IsClear.Set(trigger.IsFired);
}

// The body is in this source file, so it is instantiated for the two item types used further down;
// a call from another source file needs an explicit instantiation here.
template <class T>
void CharacterQuestReleaseConditionViewModelOf<T>::Setup(const TriggerGroupModel& group) {
    SetTitle(group.Message);
    std::vector<Ptr<T>> items;
    for (const Ptr<TriggerModel>& trigger : group.Triggers) {
        if (!trigger)
            continue;
        const auto item = Make<T>();
        item->Setup(*trigger);
        items.push_back(item);
    }
    m_Conditions.AddRange(items);
}

void CharacterQuestReleaseConditionDialogViewModel::Setup(const std::vector<Ptr<TriggerGroupModel>>& triggerGroups) {
    for (const Ptr<TriggerGroupModel>& group : triggerGroups) {
        if (!group)
            continue;
        if (group->TriggerType == TriggerType::QuestClear) {
            const auto block = Make<CharacterQuestReleaseQuestConditions>();
            block->Setup(*group);
            // The block is filled and set before its flag turns on, so the flag never announces a
            // block that is not there yet.
            m_QuestTriggers.Set(block);
            m_ActiveQuestTriggers.Set(true);
        } else if (group->TriggerType == TriggerType::PlayableCharacterObtain) {
            const auto block = Make<CharacterQuestReleaseCharacterConditions>();
            block->Setup(*group);
            m_CharacterTriggers.Set(block);
            m_ActiveCharaTrigger.Set(true);
        }
    }
}

} // namespace Velk
