#pragma once

namespace Velk {

/// The elapsed time of a ranking quest.
class UIRankingQuestTimer final {
public:
    /// "mm:ss.cc" of a time in hundredths of a second; whole hours are not shown: 7,234 gives "01:12.34".
    static std::string GetRankingTimeText(int32_t centiSeconds);
};

} // namespace Velk
