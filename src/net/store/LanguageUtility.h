#pragma once

#include "text/TextIds.h"

namespace Velk {

class LanguageUtility {
public:
    /// The saved language: 0 is Japanese, 1 English.
    static int GetLanguageNum();
    static Language GetLanguage() { return static_cast<Language>(GetLanguageNum()); }
};

} // namespace Velk
