#pragma once

#include "data/shops/GachaRecords.h"
#include "data/shops/GachaResultModel.h"
#include "net/endpoints/Endpoint.h"

// The gachas on offer, and drawing from one.

namespace Velk {

/// The gachas on offer, ordinary or the tutorial's.
struct IGachaInfoResponse : Model {
    virtual const WireArray<Ptr<GachaModel>>& GetGachas() const = 0;
};

/// The outcome of a draw, ordinary or the tutorial's.
struct IGachaLotResponse : Model {
    virtual Ptr<GachaResultModel> GetGachaResult() const = 0;
    virtual bool GetCanRetry() const = 0;
    /// Throws when the result is absent.
    const WireArray<Ptr<GachaResultItemModel>>& GetGachaResultItems() const {
        return GetGachaResult()->GachaResultItems;
    }
};

struct GachaInfoRequest final : Model {};
struct GachaInfoResponse final : IGachaInfoResponse {
    WireArray<Ptr<GachaModel>> Gachas;
    Ptr<GachaAssetModel> AssetInfo;

    const WireArray<Ptr<GachaModel>>& GetGachas() const override { return Gachas; }
};
using GachaInfoApi = GetApi<"/api/gacha/info", GachaInfoRequest, GachaInfoResponse, ApiFlags::SendsManifest>;

struct GachaLotRequest final : Model {
    std::int32_t GachaHandleId = 0;
    std::int32_t CurrentAmount = 0;
    std::int32_t RequiredAmount = 0;
    WireArray<std::int32_t> GachaStampIds;
    WireString Token;
};
struct GachaLotResponse final : IGachaLotResponse {
    Ptr<GachaResultModel> GachaResult;
    bool CanRetry = false;

    Ptr<GachaResultModel> GetGachaResult() const override { return GachaResult; }
    bool GetCanRetry() const override { return CanRetry; }
};
using GachaLotApi =
    PostApi<"/api/gacha/lot", GachaLotRequest, GachaLotResponse, ApiFlags::SendsManifest, Reads<"GachaResult">>;

} // namespace Velk
