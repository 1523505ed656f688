#pragma once

#include "assets/resources/ResourceManager.h"
#include "assets/resources/ResourceShell.h"

#include <set>
#include <string>

namespace Testing {

/// An initialised ResourceManager over the built content, with no server: downloads are copies, so RunUntil and
/// virtual time are enough. Raw files are in the cache already. A bundle whose path contains one of `absentBundles`
/// is listed but cannot be fetched, as when the asset host lacks it.
Engine::Handle<Velk::ResourceManager> StartAssets(std::set<std::string> absentBundles = {});

/// Stands in for the screens: keeps the alerts for the test to answer, and notes what is shown.
struct RecordingResourceShell : Velk::ResourceShell {
    void ShowLoadingIcon() override { ++icons; }
    void HideLoadingIcon() override { --icons; }
    void ShowDownloading() override { ++displays; }
    void HideDownloading() override { --displays; }
    void ShowProgress(int64_t current, int64_t) override { mostProgress = std::max(mostProgress, current); }
    void AlertManifestFailure() override { ++manifestFailures; }
    void AlertManifestFailureForSpace() override { ++manifestFailuresForSpace; }
    void AlertManifestFailureOrCacheClear() override { ++manifestCacheClearOffers; }
    void BackToTitle() override { ++backsToTitle; }
    void AlertRequestFailure() override { ++requestFailures; }
    void AlertLoadFailure() override { ++loadFailures; }
    void OfferRetry(const Engine::Action<>& retry, bool) override { retries.push_back(retry); }
    void OfferRetryForSpace(const Engine::Action<>& retry, bool) override {
        retries.push_back(retry);
        ++retriesForSpace;
    }
    void OfferRetryOrCacheClear(const Engine::Action<>& retry) override {
        retries.push_back(retry);
        ++cacheClearOffers;
    }
    void ConfirmDownload(float, const Engine::Action<>& confirmed) override { confirmations.push_back(confirmed); }

    int icons = 0;
    int displays = 0;
    int64_t mostProgress = 0;
    int manifestFailures = 0;
    int manifestFailuresForSpace = 0;
    int manifestCacheClearOffers = 0;
    int backsToTitle = 0;
    int requestFailures = 0;
    int loadFailures = 0;
    int retriesForSpace = 0;
    int cacheClearOffers = 0;
    std::vector<Engine::Action<>> retries;
    std::vector<Engine::Action<>> confirmations;
};

} // namespace Testing
