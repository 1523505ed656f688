#include "net/store/LanguageUtility.h"

#include "net/store/SaveData.h"

namespace Velk {

int LanguageUtility::GetLanguageNum() {
    return SaveData::GetInt(SaveData::Key::Language);
}

} // namespace Velk
