/*
 * Defines the tutorial calls for viewing a gacha, drawing from it, reflecting the result and
 * trading in the character shop. The info and lot responses implement the shared gacha interfaces,
 * so code written for those interfaces can take them. Those two calls also carry the SendsManifest
 * flag, which the reflect and trade calls lack.
 */
#pragma once

#include "data/account/TutorialRequestRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/shops/GachaRecords.h"
#include "data/shops/GachaResultModel.h"
#include "net/endpoints/Endpoint.h"
#include "net/endpoints/items/GachaApis.h"

// The tutorials' twins of the gacha and the character shop.

namespace Velk {

struct TutorialGachaInfoRequest final : Model {};
struct TutorialGachaInfoResponse final : IGachaInfoResponse {
    WireArray<Ptr<GachaModel>> Gachas;
    Ptr<GachaAssetModel> AssetInfo;
    // The tutorial's gacha and handle ids come beside the list, not inside it; both stay 0 until
    // they are set.
    std::int32_t TutorialGachaId = 0;
    std::int32_t TutorialGachaHandleId = 0;
    Ptr<UserGachaTicketModel> UserGachaTicket;
    Ptr<GachaTicketModel> GachaTicket;

    // Returns a reference into this response, so it must not be used after the response is gone;
    // copy the array to keep it longer.
    const WireArray<Ptr<GachaModel>>& GetGachas() const override { return Gachas; }
};
using TutorialGachaInfoApi =
    GetApi<"/api/tutorial/gacha-info", TutorialGachaInfoRequest, TutorialGachaInfoResponse, ApiFlags::SendsManifest>;

// Sends no gacha or handle id, although the info response delivers both.
struct TutorialGachaLotRequest final : Model {};
struct TutorialGachaLotResponse final : IGachaLotResponse {
    Ptr<GachaResultModel> GachaResult;

    Ptr<GachaResultModel> GetGachaResult() const override { return GachaResult; }
    // Fixed to false, with no field behind it, so code asking through IGachaLotResponse is told
    // that a tutorial draw cannot be retried.
    bool GetCanRetry() const override { return false; }
};
using TutorialGachaLotApi =
    PostApi<"/api/tutorial/gacha-lot", TutorialGachaLotRequest, TutorialGachaLotResponse, ApiFlags::SendsManifest>;

// Names just the map event, not the draw result. The 64-bit id must not be narrowed on its way
// here.
struct TutorialGachaReflectRequest final : Model {
    std::uint64_t MapEventId = 0;
};
struct TutorialGachaReflectResponse final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using TutorialGachaReflectApi =
    PostApi<"/api/tutorial/gacha-reflect", TutorialGachaReflectRequest, TutorialGachaReflectResponse>;

struct TutorialCharacterShopTradeRequest final : Model {
    Ptr<TutorialRequestCharacterShopTradeModel> TutorialRequestCharacterShopTrade;
};
// The user's attribute record comes back with the character, so both can be updated from one
// answer.
struct TutorialCharacterShopTradeResponse final : Model {
    Ptr<UserCharacterModel> UserCharacter;
    Ptr<UserAttributeModel> UserAttribute;
};
using TutorialCharacterShopTradeApi = PostApi<"/api/tutorial/character-shop-trade", TutorialCharacterShopTradeRequest,
                                              TutorialCharacterShopTradeResponse>;

} // namespace Velk
