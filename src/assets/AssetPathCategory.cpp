#include "assets/AssetPathCategory.h"

#include "app/text/LanguageUtility.h"

namespace Velk::AssetPath {

VELK_REGISTER(AssetPathData) {
    VELK_FIELDS(AssetBundleName, AssetName);
}

AssetPathData ForSavedLanguage(AssetPathData path, std::string_view englishSuffix) {
    if (LanguageUtility::GetLanguage() == Language::English) {
        path.AssetBundleName += englishSuffix;
        path.AssetName += englishSuffix;
    }
    return path;
}

} // namespace Velk::AssetPath
