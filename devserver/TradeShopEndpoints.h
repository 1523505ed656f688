#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The name of the server setting that moves the trade shop's next reload to a time of its own.
inline constexpr const char* TRADE_SHOP_RELOAD_SETTING = "tradeShopReloadAt";

/// The trade shop: content/server/trade-shop.json's lineups of each trade ticket, reloaded each `reloadEvery` seconds
/// from the epoch (or at the setting's time, while it lies ahead); a reload gives every offer its whole limit again.
/// A trade pays whole multiples of an offer's price in the player's tickets of its kind, within the trades left.
std::span<const Endpoint> TradeShopEndpoints();

} // namespace DevServer
