#pragma once

#include "engine/core/time/DateTime.h"

namespace Velk {

/// The transfer code last issued on this device, kept so that it can be shown again until it expires. It is a
/// credential: its JSON is sealed under this installation's own key before the local store sees it, and the code is
/// never logged.
struct TransferCodeCache {
    std::string Code;
    /// ExpiredAt as text: the stored form of the expiry.
    std::string ExpiredAtSerializeText;
    DateTime ExpiredAt;

    /// None when nothing is stored, or when what is stored cannot be opened, parsed or dated.
    static std::optional<TransferCodeCache> Load();
    /// Replaces the stored one, and saves the store at once.
    void Store();

    /// Whether it still holds a code at that time.
    bool IsValidAt(DateTime now) const;
    /// The expiry as the player reads it.
    std::string ExpiryText() const;
};

} // namespace Velk
