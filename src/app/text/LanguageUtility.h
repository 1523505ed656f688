#pragma once

namespace Velk {

class LanguageUtility {
public:
    /// The saved language: 0 is Japanese, 1 English.
    static int GetLanguageNum();
};

} // namespace Velk
