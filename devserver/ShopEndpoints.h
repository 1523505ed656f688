#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The character shop: its shelves, the free offer while the account has not taken it, trades for money and the
/// free obtain.
std::span<const Endpoint> ShopEndpoints();

/// The offer of the character shop with that id, or that the store sells under that product id; none if there is none.
const Json* FindShopOffer(const SampleData& samples, std::string_view characterShopItemId);
const Json* FindShopOfferBySku(const SampleData& samples, std::string_view sku);

/// Whether the account holds a character of that playable character.
bool HoldsCharacter(const Call& call, std::int64_t playableCharacterId);

/// Gives the account each character of the offer that it does not hold yet, and answers the new records.
Json CreditOffer(Call& call, const Json& offer);

} // namespace DevServer
