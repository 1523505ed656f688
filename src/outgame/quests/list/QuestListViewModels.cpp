/*
 * Turns quest models into the values that the quest list and its panel show. CreateSortedList
 * wraps and orders the quests, then the list view model makes a frame for each item. Selection
 * lives on the items and reaches the frames through their change event, so the list and its
 * buttons read one source. The panel is filled separately from the selected quest. Setup copies
 * values out of the model, so a model that changes later needs another Setup, while the current
 * time is passed in through separate calls.
 */
#include "outgame/quests/list/QuestListViewModels.h"

#include "assets/AssetPath.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Transform.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(QuestFrameViewModel) {}
VELK_REGISTER(QuestSelectViewModel) {}
VELK_REGISTER(QuestRewardViewModel) {}
VELK_REGISTER(QuestPopupViewModel) {}

// The weights add up, and each is larger than the sum of those below it, so a higher criterion
// always decides first: 800 beats 400 + 200, and 3200 beats 1400. A locked, uncleared quest that
// is not available gets 1200 and stands before an open, uncleared, available one with 600; a
// cleared, available one gets 200. A new weight must keep these gaps.
int32_t SelectableQuestItem::GetSortWeight() const {
    int32_t weight = 0;
    if (Model->Label == QuestLabel::AfterImportant)
        weight += AFTER_IMPORTANT_WEIGHT;
    if (IsRankUpQuest())
        weight += RANK_UP_WEIGHT;
    if (Model->State == QuestState::Locked)
        weight += LOCKED_WEIGHT;
    if (Model->State != QuestState::Cleared)
        weight += NOT_CLEARED_WEIGHT;
    if (Model->IsAvailable(false))
        weight += AVAILABLE_WEIGHT;
    return weight;
}

bool SelectableQuestItem::Acceptable(DateTime now) const {
    return Model->CanAcceptable(now);
}

// Takes the expiry from the model as it stands, so it means something only for a quest that has
// such a component.
TimeSpan SelectableQuestItem::GetSpecialStatusRemainTime(DateTime now) const {
    return Model->PredeterminedComponentExpireAt - now;
}

std::vector<Ptr<SelectableQuestItem>> CreateSortedList(const std::vector<Ptr<QuestModel>>& quests, QuestListKind kind) {
    std::vector<std::pair<int64_t, Ptr<SelectableQuestItem>>> keyed;
    const auto count = static_cast<int64_t>(quests.size());
    for (int64_t index = 0; index < count; ++index) {
        const Ptr<QuestModel>& quest = quests[static_cast<std::size_t>(index)];
        // Null entries are dropped, but they still count in the index, which leaves harmless gaps
        // in the keys.
        if (!quest)
            continue;
        Ptr<SelectableQuestItem> item;
        // The item's class has to be chosen before the weight is read, because the rank-up weight
        // comes from the virtual IsRankUpQuest.
        if (kind == QuestListKind::Rank && quest->Label == QuestLabel::Important)
            item = Make<SelectableRankUpQuestItem>(quest);
        else
            item = Make<SelectableQuestItem>(quest);
        // The position is added as a small bonus for earlier quests: of three quests weighing 600
        // each, the keys are 602, 601 and 600. Weights differ by steps of 200, so the bonus cannot
        // lift a quest over a heavier one as long as the list holds at most 200 quests.
        keyed.emplace_back(item->GetSortWeight() + (count - 1 - index), item);
    }
    std::ranges::stable_sort(keyed, std::greater<>(), [](const auto& entry) { return entry.first; });
    std::vector<Ptr<SelectableQuestItem>> sorted;
    for (auto& [key, item] : keyed)
        sorted.push_back(std::move(item));
    return sorted;
}

// Needs a non-null item with a model. It subscribes this frame to the item's selection, so each
// call adds a subscription; the list makes a new frame per item instead of reusing one.
void QuestFrameViewModel::Setup(const Ptr<SelectableQuestItem>& item) {
    m_Model = item;
    item->OnSelectChanged.Add(this, &QuestFrameViewModel::OnSelectChange);
    // The event reports changes only, so a selection made before the subscription is copied here.
    m_IsSelected.Set(item->Selected());
    const QuestModel& quest = *item->Model;
    m_Title.Set(quest.Name);
    m_ClearAction.Set(quest.ClearAction);
    // Comes after the clear action is set, because SetQuestState reads that property to decide on
    // the detail button.
    SetQuestState(quest.State);
    // The first-clear points are shown until the quest is cleared, the usual ones from then on; 0
    // points switches the mark off.
    m_RewardRankPoint.Set(quest.State == QuestState::Cleared ? quest.UsualClearRankPoint : quest.FirstClearRankPoint);
    m_HasRankPoint.Set(m_RewardRankPoint.Get() != 0);
    m_IsDailyAcceptableCount.Set(quest.HasClearableLimit() && quest.ResetType == QuestResetType::Daily);
    m_AcceptableCount.Set(quest.RemainClearableCount());
    m_IsAvailable.Set(quest.IsAvailable(false));
    // Exactly one of the four kind flags below ends up true. A rank-up quest that reads an episode
    // is a rank-up story quest and neither of the two plainer kinds. The order matters, as the
    // later flags are worked out from the earlier ones.
    const bool isEpisode = quest.ClearAction == QuestClearAction::ReadEpisode;
    m_IsRankUpQuest.Set(item->IsRankUpQuest() && !isEpisode);
    m_IsRankUpStoryQuest.Set(item->IsRankUpQuest() && isEpisode);
    m_IsStoryQuest.Set(isEpisode && !m_IsRankUpStoryQuest.Get());
    m_IsNormalQuest.Set(!m_IsRankUpQuest.Get() && !m_IsRankUpStoryQuest.Get() && !m_IsStoryQuest.Get());
    // The component may be set on a quest that cannot be played now, so availability and the lock
    // are checked as well.
    const bool hasDungeonStatus = quest.PredeterminedComponent != QuestPredeterminedComponent::None &&
                                  quest.IsAvailable(false) && !quest.IsLocked();
    m_HasDungeonStatus.Set(hasDungeonStatus);
    if (hasDungeonStatus)
        m_DungeonStatus.Set(static_cast<DungeonPredeterminedComponent>(quest.PredeterminedComponent));
}

// Can be called apart from Setup to move the frame to another state; the detail button, animation
// and new mark follow, while the points and availability keep their values from Setup.
void QuestFrameViewModel::SetQuestState(QuestState state) {
    m_QuestState.Set(state);
    m_HasDetail.Set(state != QuestState::Locked && m_ClearAction.Get() != QuestClearAction::ReadEpisode);
    m_FrameAnimation.Set(state == QuestState::Locked ? HIDE_FRAME_ANIMATION_KEY : SHOW_FRAME_ANIMATION_KEY);
    m_IsNew.Set(state == QuestState::JustOpened || state == QuestState::New);
}

void QuestFrameViewModel::OnNotifiedCurrentTime(DateTime now) {
    if (m_Model)
        m_Acceptable.Set(m_Model->Acceptable(now));
}

// Replaces the items and frames but selects nothing, so SetSelection has to follow for the button
// flags to match the new list.
void QuestSelectViewModel::Setup(std::vector<Ptr<SelectableQuestItem>> items, std::string groupName,
                                 bool availableModeChange, QuestDifficulty difficulty, bool activeModeChange) {
    m_Quests.Clear();
    m_CurrentItems = std::move(items);
    m_GroupName.Set(std::move(groupName));
    m_AvailableModeChange.Set(availableModeChange);
    m_ActiveModeChange.Set(activeModeChange);
    m_IsHard.Set(difficulty == QuestDifficulty::Hard);
    Difficulty = difficulty;
    for (const auto& item : m_CurrentItems) {
        const auto frame = Make<QuestFrameViewModel>();
        frame->Setup(item);
        m_Quests.Add(frame);
    }
}

// Compares pointers, so an item from an earlier list deselects everything here. Null also clears
// the selection, but leaves the two button flags as they were.
void QuestSelectViewModel::SetSelection(const Ptr<SelectableQuestItem>& item) {
    for (const auto& each : m_CurrentItems)
        each->SetSelected(each == item);
    if (!item)
        return;
    m_IsEpisodeQuest.Set(item->Model->ClearAction == QuestClearAction::ReadEpisode);
    m_IsLock.Set(!item->Model->IsAvailable(true));
}

void QuestSelectViewModel::UpdateCurrentTime(DateTime now) {
    for (const Ptr<QuestFrameViewModel>& frame : m_Quests)
        frame->OnNotifiedCurrentTime(now);
}

// Matches the model by pointer, not by quest id: a model fetched again for the same quest finds no
// frame, and PlayQuestAnimation then does nothing.
Ptr<QuestFrameViewModel> QuestSelectViewModel::GetItemViewModel(const Ptr<QuestModel>& quest) const {
    for (const Ptr<QuestFrameViewModel>& frame : m_Quests) {
        if (frame->Item() && frame->Item()->Model == quest)
            return frame;
    }
    return nullptr;
}

void QuestSelectViewModel::PlayQuestAnimation(const Ptr<QuestModel>& quest, std::string name) {
    if (const auto frame = GetItemViewModel(quest))
        frame->PlayAnimation(std::move(name));
}

// Dereferences the quest, so the caller checks for null first, as ShowDetail does.
bool QuestSelectViewModel::IsWithoutDetail(const Ptr<QuestModel>& quest) {
    return quest->IsEpisodeQuest() || quest->State == QuestState::Locked;
}

// Reads the selection off the items; null when none is selected, which the button events test
// before calling out.
Ptr<QuestModel> QuestSelectViewModel::SelectedQuest() const {
    const auto found = std::ranges::find_if(m_CurrentItems, [](const auto& item) { return item->Selected(); });
    return found != m_CurrentItems.end() ? (*found)->Model : nullptr;
}

void QuestRewardViewModel::Setup(const Ptr<GeneralItemModel>& item, bool isFirstClear, bool isCompleted) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(item, false);
    m_Thumbnail.Set(thumbnail);
    // An item named Potion with a count of 3 reads "Potion ×3".
    m_Description.Set(Format("{0} ×{1}", GeneralItemModelExtensions::GetName(*item), item->Count));
    m_IsFirstClear.Set(isFirstClear);
    m_IsCompleted.Set(isCompleted);
}

// The local parameter only builds the thumbnail; the detail handed to it is a second,
// reference-counted object that can outlive this call. The completed mark stays off whatever the
// quest's state.
void QuestRewardViewModel::SetupHidden(bool isFirstClear) {
    m_Thumbnail.Set(QuestUnidentifiedRewardItemDetailParameter().CreateThumbnailViewModel());
    m_Thumbnail.Get()->SetItemDetail(Make<QuestUnidentifiedRewardItemDetailParameter>());
    m_Description.Set(TextHolder::Get(TextIdItem::UnidentifiedName));
    m_IsFirstClear.Set(isFirstClear);
    m_IsCompleted.Set(false);
}

Ptr<ThumbnailViewModel> QuestUnidentifiedRewardItemDetailParameter::CreateThumbnailViewModel() const {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetupUndefined(ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    return thumbnail;
}

std::string QuestUnidentifiedRewardItemDetailParameter::Name() const {
    return TextHolder::Get(TextIdItem::UnidentifiedName);
}

std::string QuestUnidentifiedRewardItemDetailParameter::Description() const {
    return TextHolder::SystemTxt(TextIdSystem::QuestUnidentifiedItemDescription);
}

// The trigger's type decides which picture goes with the message, and kinds without a case show
// the message alone. A line is meant to be set up once, since a picture from an earlier trigger is
// not cleared.
void QuestUnlockConditionViewModel::Setup(const Ptr<TriggerModel>& trigger, int index) {
    m_Model = trigger;
    m_IsHeading.Set(index == 0);
    if (!trigger) {
        SetupEmpty();
        return;
    }
    m_UnlockMessage.Set(trigger->Message);
    switch (trigger->TriggerType) {
    case TriggerType::MountMonsterObtain: {
        const auto thumbnail = Make<ThumbnailViewModel>();
        const auto& obtain = trigger->MountMonsterObtain;
        const auto& drop = obtain ? obtain->ObtainTargetMountMonsterQuestDrop : nullptr;
        thumbnail->Setup(drop ? drop->MountMonster : nullptr, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        m_UnlockThumbnail.Set(thumbnail);
        break;
    }
    case TriggerType::BreederRankAchieve:
        // A trigger without its rank record keeps the message and leaves the emblem unset.
        if (trigger->BreederRankAchieve)
            m_RankImageAsset.Set(
                AssetPath::BreederMissionEmblem::NameData(EMBLEM_SIZE, trigger->BreederRankAchieve->IconId));
        break;
    case TriggerType::PlayableCharacterObtain: {
        const auto thumbnail = Make<ThumbnailViewModel>();
        const Ptr<PlayableCharacterModel> character =
            trigger->PlayableCharacterObtain
                ? Database::I().PlayableCharacters().FindByKey(trigger->PlayableCharacterObtain->PlayableCharacterId)
                : nullptr;
        // A character missing from the database gets the undefined look instead of a null model.
        if (character)
            thumbnail->Setup(character, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        else
            thumbnail->SetupUndefined();
        m_UnlockThumbnail.Set(thumbnail);
        break;
    }
    default:
        break;
    }
    // Set last, so whatever reacts to the type finds the thumbnail or emblem already in place.
    m_UnlockTriggerType.Set(static_cast<int32_t>(trigger->TriggerType));
}

void QuestUnlockConditionViewModel::SetupEmpty() {
    m_UnlockMessage.Set(nullptr);
    m_UnlockTriggerType.Set(0);
}

// A null quest leaves the panel showing the previous one. The lock is read once and turns off the
// flags for playing, reading and time limits, so a locked quest shows mainly its lock text and
// conditions.
void QuestPopupViewModel::Setup(const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    m_Quest = quest;
    m_Rewards.Clear();
    m_Title.Set(quest->Name);
    m_Description.Set(quest->Description);
    m_ClearCondition.Set(quest->ClearCondition);
    m_MapName.Set(quest->MapName);
    const bool locked = quest->IsLocked();
    m_IsLock.Set(locked);
    m_HasClearCondition.Set(!locked && !quest->IsEpisodeQuest());
    // A quest without a picture of its map has none to load.
    m_ImagePath.Set(quest->VisualImageId > 0 ? AssetPath::QuestMenuMapImage::NameData(quest->VisualImageId)
                                             : AssetPath::AssetPathData{});
    m_HasTimeLimit.Set(!locked && !quest->IsUnlimitedTimeQuest());
    // A ClearableCount of 0 is what marks an open quest as repeatable; a count of 3, for example,
    // does not.
    m_IsReChallengeable.Set(!locked && quest->ClearableCount == 0 && !quest->IsEpisodeQuest());
    // False only for an open quest that cannot be taken, so a locked one is not reported as
    // unavailable too.
    m_IsAvailable.Set(locked || quest->IsAvailable(true));
    m_IsInGameQuest.Set(!locked && !quest->IsEpisodeQuest());
    m_IsEpisodeQuest.Set(!locked && quest->IsEpisodeQuest());
    m_IsConfirmOk.Set(quest->IsBeforeOrder || quest->IsNextQuest);
    // Built from the two flags above and therefore set after them. The episode flag is false while
    // locked, so a locked story quest that needs no confirmation counts as a departure quest.
    m_IsDepartureQuest.Set(!m_IsEpisodeQuest.Get() && !m_IsConfirmOk.Get());
    m_IsBeforeOrder.Set(quest->IsBeforeOrder);
    if (m_IsEpisodeQuest.Get()) {
        m_HasEpisodeQuest.Set(false);
        m_CanReadEpisode.Set(false);
    } else {
        m_HasReccomendedElementalType.Set(quest->RecommendedElementalType != ElementalType::None);
        m_HasEpisodeQuest.Set(!quest->Episodes.empty());
        // A playable quest's episodes can be read again only once it is cleared; before that the
        // panel knows of them but keeps reading off.
        m_CanReadEpisode.Set(m_HasEpisodeQuest.Get() && quest->State == QuestState::Cleared);
        if (m_HasReccomendedElementalType.Get())
            m_ReccomendedElementalType.Set(quest->RecommendedElementalType);
    }
    m_LockDescription.Set(quest->LockDescription);
    if (locked) {
        // Cleared first because the lines are appended, and otherwise setting up again would
        // repeat them. The index makes the first trigger the heading.
        m_UnlockCondition.Clear();
        for (int index = 0; index < static_cast<int>(quest->UnlockTriggers.size()); ++index) {
            const auto line = Make<QuestUnlockConditionViewModel>();
            line->Setup(quest->UnlockTriggers[index], index);
            m_UnlockCondition.Add(line);
        }
    }
    const bool isCleared = quest->State == QuestState::Cleared;
    // Skips null rewards and visible ones without an item. A hidden reward needs no item, since
    // only the undefined look is shown for it.
    const auto addRewards = [this](const auto& rewards, bool isFirstClear, bool isCompleted) {
        for (const auto& reward : rewards) {
            if (!reward || (!reward->IsHidden && !reward->ClearReward))
                continue;
            const auto element = Make<QuestRewardViewModel>();
            if (reward->IsHidden)
                element->SetupHidden(isFirstClear);
            else
                element->Setup(reward->ClearReward, isFirstClear, isCompleted);
            m_Rewards.Add(element);
        }
    };
    // First-clear rewards come first and are marked completed once the quest is cleared; the usual
    // ones are not, as they can be earned again. A cleared quest with two of the first and one of
    // the second shows three lines, two of them completed.
    addRewards(quest->FirstClearRewards, true, isCleared);
    addRewards(quest->ClearRewards, false, false);
}

// Writes the animated lock, which is separate from the IsLock property that Setup derives from the
// quest; neither updates the other.
void QuestPopupViewModel::PlayLockAnimation() {
    m_IsLocked.Set(true);
    m_LockAnimation.Set(LOCKED);
}

void QuestPopupViewModel::PlayUnlockAnimation() {
    m_IsLocked.Set(false);
    m_LockAnimation.Set(UNLOCK);
}

// The flag comes from Setup, so a locked quest does not count down either. With an end at 18:00
// and a time of 17:15, the panel gets 45 minutes.
void QuestPopupViewModel::UpdateCurrentTime(DateTime now) {
    if (m_Quest && m_HasTimeLimit.Get())
        m_ChallengeableTime.Set(m_Quest->EndAt - now);
}

} // namespace Velk
