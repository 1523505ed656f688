#pragma once

#include "data/RecordsFwd.h"
#include "framework/core/Locker.h"
#include "ingame/popups/QueueingPopupController.h"

#include <deque>

namespace Velk {

class UIItemGetLogHandler;

/// One item-get notice: the item, the count that the producer gives, and whether it is a challenge bonus.
struct ItemGetInfo {
    Ptr<GeneralItemModel> Item;
    int32_t PossessionCount = 0;
    bool IsChallengeBonus = false;

    bool IsOptionMonster() const;
    bool IsRareTreasure() const;
    /// The user has no record of the item yet.
    bool IsNew() const;
};

/// The queue of item-get notices of the map in play: one shows at a time, in its turn of the in-game popup queue.
/// While locked it shows none and the open one waits.
class ItemGetController final : public Object, public ILockerHandler, public IQueueingPopup, public ICanStopPopup {
public:
    static constexpr int32_t SE_ITEM_GET = 3000003;
    static constexpr int32_t SE_RARE_ITEM_GET = 3000004;

    ItemGetController();

    /// Free-walk points are not announced.
    void AddGetItem(const ItemGetInfo& info);
    /// The in-game manager's step of each frame.
    void Update();
    void Show() override { TryShow(); }
    void Register(Weak<IPopupControllerHandler> handler) override { m_PopupQueueHandler = std::move(handler); }
    bool RequestStop(bool clear) override;
    /// Drops the waiting notices and gives the turn back; the open one closes as it would.
    void Clear();

    /// Holds the notices back until the handle is disposed; locks count.
    [[nodiscard]] Ptr<LockHandle> HandledLock() { return m_Locker->HandledLock(); }
    bool IsLocked() const { return m_Locker->IsLocked(); }
    std::size_t QueuedCount() const { return m_ItemGetInfoQueue.size(); }
    std::size_t OpenCount() const { return m_CurrentOpeningInfoList.size(); }
    /// An item is announced as new once while it stays new.
    bool CheckNew(const ItemGetInfo& info);

private:
    struct OpenNotice final : Object {
        ItemGetInfo info;
        Ptr<UIItemGetLogHandler> handler;
    };

    void OnLocked(Locker& locker) override;
    void OnUnlocked(Locker& locker) override;
    void TryShow();
    void GiveTurnBack();
    Ptr<QueueingPopupController> PopupQueue() const;

    std::deque<ItemGetInfo> m_ItemGetInfoQueue;
    std::vector<Ptr<OpenNotice>> m_CurrentOpeningInfoList;
    bool m_IsEnable = true;
    std::vector<int64_t> m_CachedNewItemId;
    Ptr<Locker> m_Locker;
    Weak<IPopupControllerHandler> m_PopupQueueHandler;
    bool m_IsRequestPendingStop = false;
};

} // namespace Velk
