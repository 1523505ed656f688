/*
 * Turns quest rewards into a thumbnail list and counters, shown either at once or as a timed
 * performance. For the performance, Setup builds the thumbnails and four countups starting at 0,
 * and PlayPerformance then runs a routine that reveals items page by page, scrolls between pages
 * and starts the countups in turn. That Setup must come first, because the routine reads the
 * countups without checking them. SetPerformanceFinished, also reached through the callback that
 * PlayPerformance returns, jumps straight to the end state. The other Setup writes its totals
 * directly and fills a separate list.
 */
#include "outgame/quests/result/QuestResultGetItemViewModel.h"

#include "app/systemui/UIManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/core/Clock.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

bool IsFreeWalkQuest() {
    return QuestManager::IsValid() && QuestManager::I()->IsFreeWalkQuest();
}

void PlaySound(int32_t soundId) {
    // An id of 0 or less means silence.
    if (soundId > 0)
        SoundManager::PlaySE(soundId);
}

RoutineHandle StartOnUIManager(Routine routine) {
    // The UI manager outlives the screen, so the performance does not end with the screen's own routines.
    if (!UIManager::IsValid())
        return {};
    return UIManager::I()->StartRoutine(std::move(routine));
}

} // namespace

VELK_REGISTER(ResultRewardThumbnailViewModel) {}
VELK_REGISTER(QuestResultGetItemViewModel) {}
VELK_REGISTER(QuestResultRewardSetting) {
    VELK_FIELDS(m_RewardShowInterval, m_CoinAnimStartTimeFromLastItemIn, m_CoinAnimDuration,
                m_ExpAnimStartTimeFromCoinStarted, m_ExpAnimDuration, m_ScrollMover);
}

float QuestResultRewardSetting::ScrollMoveDuration() const {
    return m_ScrollMover ? m_ScrollMover->MoveDuration() : 0;
}

// Serves as the page size of the performance; without a mover it is 0.
int QuestResultRewardSetting::ScrollShowElmCount() const {
    return m_ScrollMover ? m_ScrollMover->ShowElmCount() : 0;
}

// ResultRewardThumbnailViewModel

void ResultRewardThumbnailViewModel::InitializeUnlessShowed() {
    // Once an item has popped in, filling it again leaves its clip alone, so it is not sent back
    // to its hidden start.
    if (!m_IsShowed)
        PlayInitializeAnimation();
}

void ResultRewardThumbnailViewModel::Setup(const Ptr<GeneralItemModel>& item) {
    InitializeUnlessShowed();
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(item, false);
    m_Thumbnail.Set(thumbnail);
}

void ResultRewardThumbnailViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster) {
    InitializeUnlessShowed();
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(userMountMonster, "-");
    m_Thumbnail.Set(thumbnail);
}

void ResultRewardThumbnailViewModel::Setup(const Ptr<QuestRewardInfo>& reward) {
    InitializeUnlessShowed();
    // Stopped before the choice below, so a thumbnail that is filled again does not keep the
    // sparkle of its former reward.
    m_EffectSilverAnimation.Set(EFFECT_ANIM_STOP);
    m_EffectGoldAnimation.Set(EFFECT_ANIM_STOP);
    m_EffectPurppleAnimation.Set(EFFECT_ANIM_STOP);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(reward);
    m_Thumbnail.Set(thumbnail);
    if (!reward)
        return;
    // A rare reward sparkles by its frame: gold or silver.
    const ThumbnailFrameType frame = RarityExtension::ToThumbnailFrameType(RarityOf(*reward), true);
    if (frame == ThumbnailFrameType::ItemGold)
        m_EffectGoldAnimation.Set(EFFECT_ANIM_PLAY);
    else if (frame == ThumbnailFrameType::ItemSilver)
        m_EffectSilverAnimation.Set(EFFECT_ANIM_PLAY);
}

// A monster without a master record and a reward without an item both fall back to Star0, so the
// caller needs no checks of its own.
Rarity ResultRewardThumbnailViewModel::RarityOf(const QuestRewardInfo& reward) {
    if (reward.IsUserMountMonster()) {
        const Ptr<UserMountMonsterModel> monster = reward.userMountMonster();
        const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
        return master ? master->Rarity : Rarity::Star0;
    }
    return reward.item ? reward.item->GetRarity() : Rarity::Star0;
}

void ResultRewardThumbnailViewModel::PlayAnimation() {
    if (m_IsShowed)
        return;
    m_PlayAnimation.Set(SHOWIN_ANIMATION);
    // Lets SetPerformanceFinished call this on the whole list without replaying items that are
    // already in.
    m_IsShowed = true;
}

// CountupController

void QuestResultGetItemViewModel::CountupController::StartCountupRoutine() {
    // Ends an earlier count first, so that two routines do not write the same property.
    m_Routine.Stop();
    m_Routine = StartOnUIManager(CountupRoutine());
}

void QuestResultGetItemViewModel::CountupController::Show(int value) {
    const int shown = m_Prop->Get();
    // The routine calls this once a frame; leaving early on an equal value keeps the tick to real
    // changes of the number.
    if (value == shown)
        return;
    // The first count plays the first-count sound and the change sound together.
    if (shown <= 0 && value > 0)
        PlaySound(m_StartSeId);
    PlaySound(m_UpdateSeId);
    m_Prop->Set(value);
}

Routine QuestResultGetItemViewModel::CountupController::CountupRoutine() {
    m_Prop->Set(0);
    float elapsed = 0;
    // A duration of 0 or less skips the loop: the total appears at once and the division below is
    // not reached.
    while (elapsed < m_Duration) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        // The last step is left to the call after the loop, which shows the exact total and not a
        // rounded fraction of it.
        if (elapsed >= m_Duration)
            break;
        // Rounds down, so the total is not shown early: 10 over a duration of 2 gives 0.5 / 2 * 10
        // = 2.5 after 0.5, shown as 2.
        Show(static_cast<int>(std::floor(elapsed / m_Duration * static_cast<float>(m_Num))));
    }
    Show(m_Num);
}

void QuestResultGetItemViewModel::CountupController::TerminateCountupRoutine() {
    m_Routine.Stop();
    m_Routine = {};
    // A count that has already reached its total, or whose total is 0, ends without a sound.
    if (m_Prop->Get() == m_Num)
        return;
    // Still at 0 means the start sound has not been heard yet, so it is played here along with the
    // tick, as Show would do.
    if (m_Prop->Get() == 0)
        PlaySound(m_StartSeId);
    PlaySound(m_UpdateSeId);
    m_Prop->Set(m_Num);
}

// QuestResultGetItemViewModel

void QuestResultGetItemViewModel::Setup(std::vector<Ptr<QuestRewardInfo>>& rewardList, int trainedExp,
                                        const QuestResultRewardSetting* setting) {
    const bool isFreeWalk = IsFreeWalkQuest();
    m_RewardTitle.Set(TextHolder::Get(isFreeWalk ? TextIdPage::FreeWalkReward : TextIdPage::QuestReward));
    m_GetRewardItemList.Clear();
    // The counters restart at 0 and the totals are gathered in locals; the countups bring them to
    // the screen later.
    m_ObtainCoin.Set(0);
    m_ObtainExp.Set(0);
    m_ObtainFreeWalkPoint.Set(0);
    m_ObtainTrainedExp.Set(0);
    int coin = 0;
    int exp = 0;
    int freeWalkPoint = 0;
    if (!rewardList.empty()) {
        const std::vector<Ptr<QuestRewardInfo>> packed =
            Make<QuestRewardDropItem>()->GetSortPackedRewardItems(rewardList);
        for (const auto& reward : packed) {
            // Mount monsters go through the overload that does not touch the sparkles, so they
            // show in the row without one.
            if (reward->IsUserMountMonster()) {
                const auto thumbnail = Make<ResultRewardThumbnailViewModel>();
                thumbnail->Setup(reward->userMountMonster());
                m_GetRewardItemList.Add(thumbnail);
                continue;
            }
            if (!reward->item)
                continue;
            // Countable rewards add to a total and the rest get a thumbnail: Money of 100 and 50
            // plus one other item gives coin 150 and one entry in the list.
            switch (reward->item->Type) {
            case GeneralItemType::CharacterExp:
                exp += reward->item->Count;
                break;
            case GeneralItemType::Money:
                coin += reward->item->Count;
                break;
            case GeneralItemType::FreeWalkPoint:
                freeWalkPoint += reward->item->Count;
                break;
            // Left out of both the list and the totals.
            case GeneralItemType::QuestOnlyItem:
                break;
            default: {
                const auto thumbnail = Make<ResultRewardThumbnailViewModel>();
                thumbnail->Setup(reward);
                m_GetRewardItemList.Add(thumbnail);
            }
            }
        }
    }
    m_IsFreeWalkPoint.Set(isFreeWalk);
    // Without a setting the durations stay as they were, 1 at first.
    if (setting) {
        m_CoinAnimDuration = setting->CoinAnimDuration();
        m_ExpAnimDuration = setting->ExpAnimDuration();
    }
    // The four countups are built even for a total of 0, because PerformanceRoutine asks each of
    // them whether it is running.
    m_CoinCountup = Make<CountupController>(m_ObtainCoin, coin, m_CoinAnimDuration, COIN_START_SE, COUNT_UPDATE_SE);
    m_ExpCountup = Make<CountupController>(m_ObtainExp, exp, m_ExpAnimDuration, EXP_START_SE, COUNT_UPDATE_SE);
    // Outside a free walk the total is forced to 0, which makes CanPlay false, so the performance
    // passes over this counter and its wait.
    m_FreeWalkPointCountup = Make<CountupController>(m_ObtainFreeWalkPoint, isFreeWalk ? freeWalkPoint : 0,
                                                     m_ExpAnimDuration, EXP_START_SE, COUNT_UPDATE_SE);
    m_TrainedExpCountup =
        Make<CountupController>(m_ObtainTrainedExp, trainedExp, m_ExpAnimDuration, EXP_START_SE, COUNT_UPDATE_SE);
}

void QuestResultGetItemViewModel::Setup(const std::vector<Ptr<UserMountMonsterModel>>& mountMonsters,
                                        const std::vector<Ptr<GeneralItemModel>>& items, int trainedExp) {
    const bool isFreeWalk = IsFreeWalkQuest();
    m_RewardTitle.Set(TextHolder::Get(isFreeWalk ? TextIdPage::FreeWalkReward : TextIdPage::QuestReward));
    // This is the plain list; the one used by the performance keeps its contents.
    m_GetItemList.Clear();
    for (const Ptr<UserMountMonsterModel>& monster : mountMonsters) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(monster, "-");
        m_GetItemList.Add(thumbnail);
    }
    int coin = 0;
    int exp = 0;
    int freeWalkPoint = 0;
    // Entries must not be null, since the type is read straight away.
    for (const Ptr<GeneralItemModel>& item : items) {
        switch (item->Type) {
        case GeneralItemType::CharacterExp:
            exp += item->Count;
            break;
        case GeneralItemType::Money:
            coin += item->Count;
            break;
        case GeneralItemType::FreeWalkPoint:
            freeWalkPoint += item->Count;
            break;
        case GeneralItemType::QuestOnlyItem:
            break;
        default: {
            const auto thumbnail = Make<ThumbnailViewModel>();
            thumbnail->Setup(item, false);
            m_GetItemList.Add(thumbnail);
        }
        }
    }
    m_ObtainCoin.Set(coin);
    m_ObtainExp.Set(exp);
    m_IsFreeWalkPoint.Set(isFreeWalk);
    m_ObtainFreeWalkPoint.Set(isFreeWalk ? freeWalkPoint : 0);
    m_ObtainTrainedExp.Set(trainedExp);
    // Counts thumbnails alone: a result of nothing but 500 coins leaves this false.
    m_IsGetItem.Set(m_GetItemList.Count() > 0);
}

Action<> QuestResultGetItemViewModel::PlayPerformance(Handle<QuestResultRewardSetting> setting) {
    // A performance still under way is stopped first, so two routines do not advance the same
    // index.
    m_PerformanceWholeRoutine.Stop();
    m_PerformanceWholeRoutine = StartOnUIManager(PerformanceRoutine(std::move(setting)));
    return {this, [this] { SetPerformanceFinished(); }};
}

Routine QuestResultGetItemViewModel::CountupAfter(float wait, Ptr<CountupController> countup) {
    // An empty counter is skipped together with its wait. With waits of 1 for coins and 0.5 for
    // experience, a result without coins starts the experience at 0.5 and not at 1.5.
    if (!countup || !countup->CanPlay())
        co_return;
    co_await WaitSeconds(wait);
    // Starts the count and returns without waiting for its end, so a later counter can begin while
    // this one is still rising.
    countup->StartCountupRoutine();
}

Routine QuestResultGetItemViewModel::PerformanceRoutine(Handle<QuestResultRewardSetting> setting) {
    m_PlayedShowInCount = 0;
    const float itemWait = setting ? setting->RewardShowInterval() : 0;
    const float scrollWait = setting ? setting->ScrollMoveDuration() : 0;
    const int pageSize = setting ? setting->ScrollShowElmCount() : 0;
    const int count = m_GetRewardItemList.Count();
    while (m_PlayedShowInCount < count) {
        // The last page may be shorter. With 12 items and a page size of 5 the pages end at 5, 10
        // and 12, and the list scrolls to index 5 and then to 10.
        const int pageEnd = m_PlayedShowInCount + std::min(pageSize, count - m_PlayedShowInCount);
        while (m_PlayedShowInCount < pageEnd) {
            m_GetRewardItemList[m_PlayedShowInCount]->PlayAnimation();
            co_await WaitSeconds(itemWait);
            // Raised after the wait, so during the wait the index still names the item that is
            // popping in; SetPerformanceFinished relies on this.
            ++m_PlayedShowInCount;
        }
        if (m_PlayedShowInCount < count) {
            m_ScrollMoveToIndex.Set(m_PlayedShowInCount);
            co_await WaitSeconds(scrollWait);
        }
        // A page size of 0 reveals no item and leaves the index in place, so the frame is handed
        // back before the loop tries again.
        if (pageSize <= 0)
            co_await NextFrame();
    }
    const float coinWait = setting ? setting->CoinAnimStartTimeFromLastItemIn() : 0;
    const float expWait = setting ? setting->ExpAnimStartTimeFromCoinStarted() : 0;
    co_await CountupAfter(coinWait, m_CoinCountup);
    co_await CountupAfter(expWait, m_ExpCountup);
    co_await CountupAfter(expWait, m_FreeWalkPointCountup);
    co_await CountupAfter(expWait, m_TrainedExpCountup);
    const auto running = [this] {
        return m_CoinCountup->IsProgress() || m_ExpCountup->IsProgress() || m_FreeWalkPointCountup->IsProgress() ||
               m_TrainedExpCountup->IsProgress();
    };
    // The countups were started but not awaited, so completion is held back until the last of them
    // stops.
    while (running())
        co_await NextFrame();
    onCompletePerformance();
}

void QuestResultGetItemViewModel::SetPerformanceFinished() {
    for (const auto& countup : {m_CoinCountup, m_ExpCountup, m_FreeWalkPointCountup, m_TrainedExpCountup}) {
        // The countups are missing if the performance was never set up, and ending it must still
        // work then.
        if (countup)
            countup->TerminateCountupRoutine();
    }
    m_PerformanceWholeRoutine.Stop();
    m_PerformanceWholeRoutine = {};
    const int count = m_GetRewardItemList.Count();
    // Jumps to the end unless the last item has already begun. With 12 items, index 11 means the
    // last one is popping in and the list has scrolled there, so no jump is needed.
    if (m_PlayedShowInCount < count - 1)
        m_ScrollMoveToIndexImmediate.Set(std::max(count - 1, 0));
    for (const auto& thumbnail : m_GetRewardItemList)
        thumbnail->PlayAnimation();
    // Announced here as well, because a stopped routine does not reach its own call.
    onCompletePerformance();
}

} // namespace Velk
