#include "app/startup/consent/StartupDialogData.h"

#include "app/shell/GameManager.h"
#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/resources/ResourceManager.h"
#include "engine/render/Sprite.h"
#include "framework/futures/AsyncMethod.h"

namespace Velk {
namespace {

constexpr const char* FALLBACK_LANGUAGE = "us";

AssetPath::AssetPathData PathOf(const std::string& name, const std::string& language) {
    return AssetPath::StartupDialog::NameData(Format("{0}_v2_{1}", name, language));
}

/// Whether the published bundles are known and leave this one out. The loader would otherwise ask the asset host for
/// it under a version made up from its name, which no host has, and retry that before the fallback.
bool IsUnpublished(const AssetPath::AssetPathData& path) {
    using namespace AssetBundles;
    return AssetBundleLoader::Initialized() && AssetBundleLoader::Current()->HasValidManifest() &&
           !ResourceManager::I()->IsExistsAssetBundle(path.AssetBundleName);
}

/// Whether the published bundles are known and hold this one.
bool IsPublished(const AssetPath::AssetPathData& path) {
    using namespace AssetBundles;
    return AssetBundleLoader::Initialized() && AssetBundleLoader::Current()->HasValidManifest() &&
           ResourceManager::I()->IsExistsAssetBundle(path.AssetBundleName);
}

struct DialogDataMissing : Exception {
    using Exception::Exception;
};

} // namespace

VELK_REGISTER(StartupDialogData) {
    VELK_FIELDS(TitleImage, NoteImage_1, NoteImage_2, MessageImage, MessageImage2, MessageImage3, MessageImage4,
                MessageImage5, MessageImageList, ButtonImage_1, ButtonImage_2, ButtonImage_3, ButtonImage_4,
                ButtonImage_5, YearImage, MonthImage, SubmitButtonImage, NextButtonImage, CancelButtonImage,
                ExLinkButtonImage);
}

Ptr<IFuture<Ptr<StartupDialogData>>> StartupDialogData::TryLoad(std::string name, std::string language) {
    // A language's own pictures that are published are what the player agrees to: a failed download of them is
    // retried like any bundle's, never answered by another language's pictures.
    if (const auto path = PathOf(name, language); IsPublished(path))
        co_return co_await ResourceManager::I()->Load<StartupDialogData>(path);
    try {
        if (const auto path = PathOf(name, language); !IsUnpublished(path)) {
            if (Ptr<StartupDialogData> data = co_await ResourceManager::I()->TryLoad<StartupDialogData>(path)) {
                co_return data;
            }
        }
    } catch (const std::exception&) {
        // The language has no such dialog: the fallback's follows.
    }
    Ptr<StartupDialogData> fallback;
    try {
        fallback = co_await ResourceManager::I()->Load<StartupDialogData>(PathOf(name, FALLBACK_LANGUAGE));
    } catch (const std::exception&) {
        fallback = nullptr;
    }
    if (!fallback) {
        throw DialogDataMissing("ダイアログのロードに失敗しました");
    }
    co_return fallback;
}

std::string StartupDialogData::ForDesktopInJapan(std::string name, bool isJapan) {
    return GameManager::IsStandaloneWin() && isJapan ? name + "_pc" : name;
}

std::vector<Ptr<Sprite>> StartupDialogData::MessageImages() const {
    if (!MessageImageList.empty()) {
        return MessageImageList;
    }
    std::vector<Ptr<Sprite>> images;
    for (const Ptr<Sprite>& image : {MessageImage, MessageImage2, MessageImage3, MessageImage4, MessageImage5}) {
        if (image) {
            images.push_back(image);
        }
    }
    return images;
}

} // namespace Velk
