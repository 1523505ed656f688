/*
 * Measures two parts of the upgrade screens: how the building of limit-break sets grows with the
 * number of companions, and whether a held plus button allocates in its repeating frames. For the
 * sets, master data is stored first, then a large and a small stock under separate user ids, and
 * the ratio of their times is reported. For the button, a long-tap controller clicks a material
 * entry while frames run, and the entry's listener lowers the money and experience still
 * available.
 */
#include "data/items/MaterialRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/upgrade/materials/UpgradeLongTapController.h"
#include "outgame/upgrade/materials/UpgradeMaterialSelectViewModel.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

// Also the highest kind id that has a master record, so a stock must not be asked for more kinds
// than this.
constexpr int KINDS = 500;
constexpr int STEPS = 3;

/// Companions of so many kinds, taken in turn, two rounds of the kinds at each of three steps, one in fifty a
/// favourite; going up a step takes one duplicate at rarity 1 and two at rarity 2.
void StockCompanions(const std::string& userId, int count, int kinds) {
    // With ten kinds a step lasts 20 companions: indexes 0 to 19 are at step 0, 20 to 39 at step
    // 1, 40 to 59 at step 2, and 60 starts again at 0. Index 50 is thus a favourite of kind 1 at
    // step 2. The doubled braces in the format come out as single ones.
    for (int index = 0; index < count; ++index)
        Testing::Store<UserOptionMonsterModel>(Engine::Format(
            R"({{"UserId": "{0}", "UserOptionMonsterId": "{0}-{1}", "OptionMonsterId": {2}, "LimitBreakStep": {3},
                 "IsFavorite": {4}}})",
            userId, index, 1 + index % kinds, (index / (2 * kinds)) % STEPS, index % 50 == 0 ? "true" : "false"));
}

Ptr<UpgradeOptionMonsterDataContainer> Container(const std::string& userId) {
    // Signs in as the stock's owner before making the container. A later call signs in another
    // user while earlier containers remain in use.
    Testing::SignIn(userId);
    return Make<UpgradeOptionMonsterDataContainer>(Make<MenuUpgradeInfoResponse>());
}

/// The sets of `count` companions against those of a tenth as many, of the same spread of kinds and steps.
void ReportSets(std::string_view figure, int count, int kinds) {
    const std::string name = std::to_string(count) + "x" + std::to_string(kinds);
    StockCompanions(name, count, kinds);
    // The lower bound keeps the modulo by the number of kinds from dividing by zero. Ten kinds
    // become one, and 500 become 50.
    StockCompanions(name + "-tenth", count / 10, std::max(1, kinds / 10));
    const auto many = Container(name);
    const auto few = Container(name + "-tenth");
    // Guards against timing a nearly empty result: 1,000 companions must make at least 125 sets.
    if (many->CreateLimitBreakableOptionMonsterSetList().size() < static_cast<size_t>(count / 8))
        throw std::runtime_error("the companions make too few sets");
    volatile std::size_t sink = 0;
    const auto manySets = [&] { sink = sink + many->CreateLimitBreakableOptionMonsterSetList().size(); };
    const auto fewSets = [&] { sink = sink + few->CreateLimitBreakableOptionMonsterSetList().size(); };
    const auto [manyTime, fewTime] = Bench::TimeAlternately(manySets, fewSets);
    if (Bench::IsProfiling()) {
        Bench::Profiled("sets of " + name, manySets);
        Bench::Profiled("sets of " + name + "-tenth", fewSets);
    }
    // The large stock has ten times the companions, so work that grows in step with the count
    // gives a ratio near 10, and work that grows with its square one near 100. A limit of 20 tells
    // the two apart.
    Bench::ReportRatio(figure, manyTime, fewTime, 20);
}

void StockMasters() {
    // Costs are given for steps 0 to 2, the same steps that the stocked companions can have.
    Database::I().SetOptionMonsterUpgradeData(Testing::Record<OptionMonsterUpgradeDataModel>(R"({
        "MaxLimitBreakStep": 4, "OptionMonsterRarityDependences": [
            {"Rarity": 1, "OptionMonsterLimitBreakDependences": [
                {"LimitBreakStep": 0, "LimitBreakCost": {"CostNum": 1, "CostMoney": 1000}},
                {"LimitBreakStep": 1, "LimitBreakCost": {"CostNum": 1, "CostMoney": 2000}},
                {"LimitBreakStep": 2, "LimitBreakCost": {"CostNum": 1, "CostMoney": 3000}}]},
            {"Rarity": 2, "OptionMonsterLimitBreakDependences": [
                {"LimitBreakStep": 0, "LimitBreakCost": {"CostNum": 2, "CostMoney": 1000}},
                {"LimitBreakStep": 1, "LimitBreakCost": {"CostNum": 2, "CostMoney": 2000}},
                {"LimitBreakStep": 2, "LimitBreakCost": {"CostNum": 2, "CostMoney": 3000}}]}]})"));
    // Odd kinds get rarity 2 and even kinds rarity 1, so a stock of the single kind 1 is all of
    // rarity 2.
    for (int kind = 1; kind <= KINDS; ++kind)
        Testing::Store<OptionMonsterModel>(
            Engine::Format(R"({{"OptionMonsterId": {0}, "Rarity": {1}}})", kind, 1 + kind % 2));
}

VELK_BENCHMARK(LimitBreakSets) {
    StockMasters();
    ReportSets("the limit-break sets of 1,000 companions of ten kinds over three steps, against 100", 1000, 10);
    ReportSets("the limit-break sets of 1,000 companions of 500 kinds over three steps, against 100 of 50", 1000, 500);
}

// A held plus button raises a material's count every frame; the list's owner spends money and experience for each.
VELK_BENCHMARK(LongPressRepeatFrame) {
    Testing::SignIn("me");
    // Both budgets start at the largest 32-bit value, so taking one off per click does not use
    // them up during the run.
    const auto money = Make<SimpleModel<int32_t>>(std::numeric_limits<int32_t>::max());
    const auto needed = Make<SimpleModel<int32_t>>(std::numeric_limits<int32_t>::max());
    const auto entry = Make<UpgradeMaterialSelectViewModel>();
    entry->Setup(Testing::Record<UpgradeMaterialModel>(R"({"UpgradeMaterialId": 1, "Name": "Ember Shard", "Exp": 1})"),
                 std::numeric_limits<int32_t>::max(), 1, money, needed, 0);
    entry->OnClickPlus.Add([&](const Ptr<UpgradeMaterialSelectViewModel>&) {
        money->Update(money->GetValue() - 1);
        needed->Update(needed->GetValue() - 1);
    });
    const Handle<RectTransform> runner = SceneObject::Create("Runner")->AddComponent<RectTransform>();
    const auto controller = Make<UpgradeLongTapController>(runner);
    // The first callback performs a click, and the second reports whether the button may still be
    // pressed.
    controller->StartLongTapEvent(
        "plus", [&] { entry->ClickPlus(entry); }, [&] { return entry->PlusButtonInteractable(); });
    // Ten frames must bring at least ten clicks. This shows that the button repeats every frame
    // before such a frame is measured.
    Testing::RunFrames(10);
    if (entry->Count() < 10)
        throw std::runtime_error("the held button does not repeat");
    Bench::ReportNoAllocation("a frame of a held plus button raising a material's count",
                              [] { Testing::RunFrames(1); });
    controller->Dispose();
}

} // namespace
} // namespace Velk
