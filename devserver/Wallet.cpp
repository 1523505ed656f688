/*
 * Takes orbs and money out of the account's stored records and refuses the call when the balance
 * falls short. AfterSpending works out the new orb record on a copy, and SpendOrbs stores it only
 * once there is one; SpendMoney checks first and then subtracts in place.
 */
#include "devserver/Wallet.h"

namespace DevServer {
namespace {

Json& ItemDataSet(Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"];
}

} // namespace

std::optional<Json> AfterSpending(const Json& gold, std::int64_t orbs, Orbs which) {
    const Json held = gold.is_object() ? gold : Json::object();
    std::int64_t free = held.value("freeGold", std::int64_t{0});
    std::int64_t paid = held.value("paidGold", std::int64_t{0});
    // A negative price counts as too few orbs, since subtracting it would add to the balance.
    if (orbs < 0 || (which == Orbs::PaidOnly ? paid : free + paid) < orbs)
        return std::nullopt;
    // With 30 free and 50 paid, a price of 40 takes 30 free and 10 paid under Any, leaving 0 and
    // 40; under PaidOnly it leaves 30 and 10.
    const std::int64_t fromFree = which == Orbs::PaidOnly ? 0 : std::min(free, orbs);
    free -= fromFree;
    paid -= orbs - fromFree;
    Json after = held;
    after.update({{"freeGold", free}, {"paidGold", paid}, {"gold", free + paid}});
    return after;
}

Json SpendOrbs(Call& call, std::int64_t orbs, Orbs which) {
    Json& gold = ItemDataSet(call)["currentGold"];
    std::optional<Json> after = AfterSpending(gold, orbs, which);
    call.Require(after.has_value(), "notEnoughOrbs");
    (*after)["userId"] = call.account->at("userId");
    gold = std::move(*after);
    return gold;
}

Json SpendMoney(Call& call, std::int64_t money) {
    Json& attribute = call.Data()["userDataSet"]["userAttribute"];
    const std::int64_t held = attribute.value("money", std::int64_t{0});
    call.Require(money >= 0 && held >= money, "notEnoughMoney");
    attribute["money"] = held - money;
    return attribute;
}

} // namespace DevServer
