/*
 * Shows the items a player gains as notices in the in-game log, a limited number at a time.
 * `AddGetItem` stores the gains and asks the popup queue for a turn, and `Update` opens at most
 * one notice per call through `TryShow`. While a popup handler is held, notices open only when it
 * is this controller's turn, and the turn is given back once nothing waits. Locking pauses the
 * open notices and holds back new ones, while gains can still be added.
 */
#include "ingame/gimmicks/ItemGetController.h"

#include "app/systemui/UIManager.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

template <class T, class Id>
bool HasNone(const ModelTable<T>& table, Id T::* field, int64_t id) {
    // Both sides are compared as 64-bit values, because the id field's type may differ from table
    // to table.
    return !table.Find([&](const Ptr<T>& record) { return static_cast<int64_t>(record.Get()->*field) == id; });
}

} // namespace

bool ItemGetInfo::IsOptionMonster() const {
    return Item && Item->Type == GeneralItemType::OptionMonster;
}

bool ItemGetInfo::IsRareTreasure() const {
    return Item && Item->IsRareTreasure();
}

// New means that the user's table has no record of this id at the time of the call, so the answer
// changes once the record arrives. Recipes count as new without a lookup, and types not listed
// never do.
bool ItemGetInfo::IsNew() const {
    if (!Item)
        return false;
    const Database& data = Database::I();
    switch (Item->Type) {
    case GeneralItemType::Weapon:
        return HasNone(data.UserWeapons(), &UserWeaponModel::WeaponId, Item->Id);
    case GeneralItemType::Accessory:
        return HasNone(data.UserAccessories(), &UserAccessoryModel::AccessoryId, Item->Id);
    case GeneralItemType::MountMonster:
        return HasNone(data.UserMountMonsters(), &UserMountMonsterModel::MountMonsterId, Item->Id);
    case GeneralItemType::OptionMonster:
        return HasNone(data.UserOptionMonsters(), &UserOptionMonsterModel::OptionMonsterId, Item->Id);
    case GeneralItemType::Material:
        return HasNone(data.UserMaterials(), &UserMaterialModel::MaterialId, Item->Id);
    case GeneralItemType::LimitBreakMaterial:
        return HasNone(data.UserLimitBreakMaterials(), &UserLimitBreakMaterialModel::LimitBreakMaterialId, Item->Id);
    case GeneralItemType::ItemRecipe:
        return true;
    default:
        return false;
    }
}

ItemGetController::ItemGetController() : m_Locker(Make<Locker>(this)) {}

Ptr<QueueingPopupController> ItemGetController::PopupQueue() const {
    if (!InGameManager::IsValid() || !InGameManager::I()->UI())
        return nullptr;
    const Ptr<InGamePopupUIController>& popups = InGameManager::I()->UI()->PopupUIController();
    return popups ? popups->QueueingPopupController : nullptr;
}

void ItemGetController::AddGetItem(const ItemGetInfo& info) {
    if (!info.Item || info.Item->Type == GeneralItemType::FreeWalkPoint)
        return;
    m_ItemGetInfoQueue.push_back(info);
    // A handler that is already held means the controller has its place in the popup queue, so it
    // does not ask again.
    if (!m_PopupQueueHandler) {
        if (const Ptr<QueueingPopupController> queue = PopupQueue())
            queue->TryShow(this);
    }
}

void ItemGetController::Update() {
    if (m_IsEnable && (!m_PopupQueueHandler || PopupControllerHandlerExtensions::IsCurrent(m_PopupQueueHandler, *this)))
        TryShow();
}

// Without a handler there is nothing to stop, and it returns false. With `clear` the waiting items
// are dropped and the turn is given back at once; otherwise they are kept, and `TryShow` gives up
// the turn later.
bool ItemGetController::RequestStop(bool clear) {
    if (!m_PopupQueueHandler)
        return false;
    m_IsRequestPendingStop = false;
    if (clear)
        Clear();
    else
        m_IsRequestPendingStop = true;
    return true;
}

void ItemGetController::GiveTurnBack() {
    // The member is emptied before the handler is notified, so code that runs during
    // `NotifyComplete` already finds this controller without a turn.
    if (const Weak<IPopupControllerHandler> handler = std::exchange(m_PopupQueueHandler, nullptr))
        handler->NotifyComplete(*this);
}

void ItemGetController::Clear() {
    m_ItemGetInfoQueue.clear();
    GiveTurnBack();
}

// Keeps an item from being announced as new twice before its record arrives. Two gains of weapon 7
// with no record yet: the first caches 7 and returns true, the second finds 7 and returns false.
// Once the record exists, the next gain of 7 removes it from the cache. `info.Item` must not be
// null, which `AddGetItem` ensures.
bool ItemGetController::CheckNew(const ItemGetInfo& info) {
    const int64_t id = info.Item->Id;
    if (const auto cached = std::ranges::find(m_CachedNewItemId, id); cached != m_CachedNewItemId.end()) {
        if (!info.IsNew())
            m_CachedNewItemId.erase(cached);
        return false;
    }
    if (!info.IsNew())
        return false;
    m_CachedNewItemId.push_back(id);
    return true;
}

void ItemGetController::TryShow() {
    if (!m_IsEnable || !UIManager::IsValid() || !InGameManager::IsValid() || !InGameManager::I()->UI())
        return;
    const Handle<UIItemGetLogContainer> container = InGameManager::I()->UI()->ItemGetLog();
    // Comes before the check for an empty queue, so while the log has no room the turn is kept
    // even when no item waits.
    if (!container || m_CurrentOpeningInfoList.size() >= UIItemGetLogContainer::MAX_SHOW_COUNT ||
        !container->CanQueueing())
        return;
    if (m_ItemGetInfoQueue.empty()) {
        GiveTurnBack();
        return;
    }
    // While a stop is pending no new notice opens. When the turn is this controller's, it clears
    // the flag and queues itself again, so the remaining items appear on a later turn.
    if (m_IsRequestPendingStop && m_PopupQueueHandler) {
        if (PopupControllerHandlerExtensions::IsCurrent(m_PopupQueueHandler, *this)) {
            m_IsRequestPendingStop = false;
            if (const Ptr<QueueingPopupController> queue = PopupQueue())
                queue->Requeue(this);
        }
        return;
    }
    const auto notice = Make<OpenNotice>();
    notice->info = m_ItemGetInfoQueue.front();
    m_ItemGetInfoQueue.pop_front();
    m_CurrentOpeningInfoList.push_back(notice);
    const bool isNew = CheckNew(notice->info);
    // The item has already been taken off, so the last argument tells whether more follow: with
    // three waiting, two remain and it is true; for the last one it is false.
    notice->handler = container->Add(notice->info, isNew, !m_ItemGetInfoQueue.empty());
    // Held weakly, so the close action does not itself keep the notice alive; the list does so
    // until the action removes it.
    const Weak<OpenNotice> closing = notice;
    notice->handler->RegisterOnFinishCloseAction(
        {this, [this, closing] { std::erase(m_CurrentOpeningInfoList, closing.Get()); }});
    if (container->Visible())
        SoundManager::PlaySE(notice->info.IsRareTreasure() ? SE_RARE_ITEM_GET : SE_ITEM_GET);
}

void ItemGetController::OnLocked(Locker&) {
    m_IsEnable = false;
    for (const Ptr<OpenNotice>& notice : m_CurrentOpeningInfoList) {
        if (notice->handler)
            notice->handler->Pause();
    }
}

void ItemGetController::OnUnlocked(Locker&) {
    for (const Ptr<OpenNotice>& notice : m_CurrentOpeningInfoList) {
        if (notice->handler)
            notice->handler->Resume();
    }
    // Enabled only after the open notices have resumed, the reverse of `OnLocked`, so no new
    // notice opens while some are still paused.
    m_IsEnable = true;
}

} // namespace Velk
