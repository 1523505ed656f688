#pragma once

#include "assets/predownload/AssetBatchDownloadList.h"

namespace Velk::AssetBatchDownloadListExtensions {

/// All that start-up needs.
Routine CommonAsset(Ptr<AssetBatchDownloadList> list);

/// The effects that play everywhere, and those of play itself.
void CommonEffect(AssetBatchDownloadList& list);
void PreDownloadSe(AssetBatchDownloadList& list);
void PreDownloadBGM(AssetBatchDownloadList& list);

} // namespace Velk::AssetBatchDownloadListExtensions
