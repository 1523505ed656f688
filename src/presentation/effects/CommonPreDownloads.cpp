/*
 * Fills one download list with the assets shared across the game. The two awaited steps run to
 * their end first, one after the other; the remaining ones then add their paths without
 * suspending.
 */
#include "presentation/effects/CommonPreDownloads.h"

#include "presentation/effects/EffectNameDefine.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sound/SoundIds.h"

namespace Velk::AssetBatchDownloadListExtensions {

// The list is taken by `Ptr`, which the coroutine keeps across its suspensions. The plain helpers
// finish within the call, so a reference is enough for them.
Routine CommonAsset(Ptr<AssetBatchDownloadList> list) {
    co_await Tips(list);
    co_await Common(list);
    CommonEffect(*list);
    PreDownloadSe(*list);
    PreDownloadBGM(*list);
    Shader(*list);
}

void CommonEffect(AssetBatchDownloadList& list) {
    for (const std::string& name : EffectNameDefine::UseCommonEffectNameList())
        list.AddAssetPathData(AssetPath::Effect::NameData(name));
    for (const std::string& name : InGameEffectDefine::UseInGameEffectNameList())
        list.AddAssetPathData(AssetPath::Effect::NameData(name));
}

// Effects are looked up by name, sounds by number, with "se" or "bgm" telling the two kinds apart.
void PreDownloadSe(AssetBatchDownloadList& list) {
    for (const int32_t id : SE_ID::GetPredownloadIds())
        list.AddAssetPathData(AssetPath::Sound::NameData("se", id));
}

void PreDownloadBGM(AssetBatchDownloadList& list) {
    for (const int32_t id : BGM_ID::GetPredownloadCommonBGMIds())
        list.AddAssetPathData(AssetPath::Sound::NameData("bgm", id));
}

} // namespace Velk::AssetBatchDownloadListExtensions
