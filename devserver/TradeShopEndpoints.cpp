#include "devserver/TradeShopEndpoints.h"

#include "devserver/QuestDrops.h"

#include <fmt/format.h>

namespace DevServer {
namespace {

constexpr int TRADE_TICKET = 21;

/// A member's array, or an empty one; by reference, so that pointers into it outlive the call.
const Json& ArrayIn(const Json& object, const char* member) {
    static const Json none = Json::array();
    const auto found = object.find(member);
    return found != object.end() && found->is_array() ? *found : none;
}

/// The time at which the lineup that stands now is reloaded.
std::int64_t ReloadAt(const Call& call) {
    const std::int64_t now = call.Now();
    const std::int64_t set = call.settings.value(TRADE_SHOP_RELOAD_SETTING, std::int64_t{0});
    if (set > now)
        return set;
    const std::int64_t every = std::max<std::int64_t>(call.samples.tradeShop.value("reloadEvery", 604800), 1);
    return (now / every + 1) * every;
}

/// The account's trades of the lineup that stands now, by offer id; those of an earlier lineup are forgotten.
Json& Traded(Call& call) {
    Json& shop = (*call.account)["tradeShop"];
    const std::int64_t until = ReloadAt(call);
    if (!shop.is_object() || shop.value("until", std::int64_t{0}) != until)
        shop = {{"until", until}, {"traded", Json::object()}};
    return shop["traded"];
}

/// An offer as the client reads it, with the trades that are left of it.
Json OfferOf(Call& call, const Json& offer, int ticketId) {
    const int max = offer.value("maxLimitCount", 0);
    const int traded = Traded(call).value(std::to_string(offer.value("tradeShopItemId", 0)), 0);
    return {{"tradeShopItemId", offer.at("tradeShopItemId")},
            {"tradeTicketId", ticketId},
            {"tradeTicketCount", offer.value("tradeTicketCount", 0)},
            {"item", offer.at("item")},
            {"maxLimitCount", max},
            {"limitCount", std::max(max - traded, 0)}};
}

Json List(Call& call) {
    Json lineups = Json::array();
    for (const Json& lineup : ArrayIn(call.samples.tradeShop, "lineups")) {
        const int ticketId = lineup.value("tradeTicketId", 0);
        Json items = Json::array();
        for (const Json& offer : ArrayIn(lineup, "items"))
            items.push_back(OfferOf(call, offer, ticketId));
        lineups.push_back({{"tradeTicketId", ticketId}, {"items", items}});
    }
    return {{"nextReloadAt", ReloadAt(call)}, {"items", lineups}, {"generalItemDataSet", Json::object()}};
}

/// The offer of that id with the ticket it is paid with; none when no lineup has it.
std::pair<const Json*, int> FindOffer(const Call& call, int offerId) {
    for (const Json& lineup : ArrayIn(call.samples.tradeShop, "lineups"))
        for (const Json& offer : ArrayIn(lineup, "items"))
            if (offer.value("tradeShopItemId", 0) == offerId)
                return {&offer, lineup.value("tradeTicketId", 0)};
    return {nullptr, 0};
}

Json* TicketStock(Call& call, const std::string& stockId, int ticketId) {
    const std::string owner = call.Data()["userDataSet"]["userAttribute"].value("userId", "");
    for (Json& stock : call.Data()["userDataSet"]["userGeneralItemDataSet"]["userTradeTickets"])
        if (stock.value("userTradeTicketId", "") == stockId && stock.value("userId", "") == owner &&
            stock.value("tradeTicketId", 0) == ticketId)
            return &stock;
    return nullptr;
}

/// The trades are the tickets sent divided by the price, whole; they must be within the trades left and the tickets
/// held. The offer's item comes that many times, and the tickets go.
Json Trade(Call& call) {
    const auto [offer, ticketId] = FindOffer(call, call.Number("tradeShopItemId", 0));
    call.Require(offer != nullptr, "tradeRefused");
    const Json paid = call.body.value("userGeneralItem", Json::object());
    call.Require(call.NumberIn(paid, "type", 0, "userGeneralItem.type") == TRADE_TICKET, "tradeRefused");
    Json* stock = TicketStock(call, paid.value("id", ""), ticketId);
    call.Require(stock != nullptr, "tradeRefused");
    const std::int64_t price = offer->value("tradeTicketCount", 0);
    const std::int64_t sent = call.NumberIn(paid, "count", 0, "userGeneralItem.count");
    call.Require(price > 0 && sent > 0 && sent % price == 0, "tradeRefused");
    const std::int64_t trades = sent / price;
    const Json before = OfferOf(call, *offer, ticketId);
    call.Require(trades <= before.value("limitCount", 0), "tradeRefused");
    call.Require(stock->value("count", std::int64_t{0}) >= sent, "tradeRefused");

    (*stock)["count"] = stock->value("count", std::int64_t{0}) - sent;
    Json item = offer->at("item");
    item["count"] = item.value("count", 1) * trades;
    std::vector<std::string> ignored;
    Json changes = Grant(call.samples, call.Data()["userDataSet"], Json::array({item}), ignored);
    for (const std::string& what : ignored)
        fmt::print(stderr, "velk-devserver: {} ignores {}\n", call.request.path, what);
    changes["userTradeTickets"].push_back(*stock);
    const std::string key = std::to_string(offer->value("tradeShopItemId", 0));
    Json& traded = Traded(call);
    traded[key] = traded.value(key, 0) + trades;
    return {{"item", OfferOf(call, *offer, ticketId)}, {"userGeneralItemDataSet", changes}};
}

using enum Access;

constexpr Endpoint TRADE_SHOP_ENDPOINTS[] = {
    {"GET", "/api/trade-shop/list", Bearer, List},
    {"POST", "/api/trade-shop/trade", Bearer, Trade},
};

} // namespace

std::span<const Endpoint> TradeShopEndpoints() {
    return TRADE_SHOP_ENDPOINTS;
}

} // namespace DevServer
