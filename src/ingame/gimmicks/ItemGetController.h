#pragma once

#include "framework/core/Locker.h"

namespace Velk {

struct GeneralItemModel;

/// One obtained item as its popup shows it: the item and the number the player owns with it.
struct ItemGetInfo {
    Ptr<GeneralItemModel> Item;
    int32_t PossessionCount = 0;
    bool IsChallengeBonus = false;
};

/// The queue of item-get popups of the map in play. While locked it shows none.
class ItemGetController final : public Object {
public:
    /// Shows the next queued popup when it may.
    void Update() { VELK_PENDING("ItemGetController::Update"); }
    /// Queues the popup of an obtained item.
    void AddGetItem(const ItemGetInfo& /*info*/) { VELK_PENDING("ItemGetController::AddGetItem"); }
    /// Drops every queued popup.
    void Clear() { VELK_PENDING("ItemGetController::Clear"); }

    /// Holds the popups back until the handle is disposed; locks count.
    [[nodiscard]] Ptr<LockHandle> HandledLock() {
        VELK_PENDING("ItemGetController::HandledLock");
        return nullptr;
    }
    bool IsLocked() const {
        VELK_PENDING("ItemGetController::IsLocked");
        return false;
    }
};

} // namespace Velk
