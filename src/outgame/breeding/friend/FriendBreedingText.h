#pragma once

namespace Velk {

/// The fixed texts of friend breeding, in the current language.
class FriendBreedingText {
public:
    /// Today's friend breedings are used up.
    static const std::string& LimitExceeded();
};

} // namespace Velk
