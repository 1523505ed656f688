#pragma once

#include <string>

namespace Velk {

/// The fixed texts of friend breeding, in the current language.
class FriendBreedingText {
public:
    static const std::string& Title();
    /// Today's friend breedings are used up.
    static const std::string& LimitExceeded();
};

} // namespace Velk
