// A call of the home's screens answered with random MessagePack ("random SEED"), which decodes but holds none of the
// members that its success reads: each is played from its own journey, up to the moment before the call, and then
// must show the network dialog over the screen that asked, with the account as it was and the client's records as the
// server's; the dialog's retry then goes through, the journey's own success shows, and the client's records are the
// server's again.

#include "devserver/Store.h"
#include "engine/core/Clock.h"
#include "journeys/runner/ClientHost.h"
#include "support/engine/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace Journeys {
namespace {

using namespace Engine;

/// One call, as one journey makes it.
struct Call {
    std::string_view name;
    std::string_view journey;
    /// The journey is played up to the first step that says this, and from there the steps below stand in for it.
    std::string_view playedTo;
    /// The part of a path that the request has.
    std::string_view request;
    /// What the player does to make the call, and what the journey then waits for to show that it went through.
    std::string_view act;
    std::string_view shown;
    /// The screen that asked, which stays on top under the dialog.
    std::string_view screen;
    /// Steps before the fault is set, such as ending the client for a call that its start makes.
    std::string_view prepare = {};
    /// Members of the account that such a start changes before the call: the days played.
    std::initializer_list<std::string_view> changedByTheStart = {};
};

constexpr Call CALLS[] = {
    {"bag_sale", "bag-sale", "shot bag-weapon-warning", "bag/sell", R"(tap text "Sell")", R"(wait text "You received")",
     "ItemSellConfirmPopScene"},
    {"trade_shop", "trade-shop", "shot trade-dialog", "trade-shop/trade", "tap object Buttons/Submit",
     R"(wait text "交換完了" within 20)", "TradeItemDialogScene"},
    {"limit_break", "option-monster-limit-break", "shot option-monster-confirm", "option-monster/limit-break",
     "tap object Buttons/Submit", "wait scene LimitBreakUpgradedeStatusDialogScene", "UpgradeOptionMonsterTopScene"},
    {"breeding", "breeding", "shot confirm", "breeding/complete", "tap object Frame/Buttons/Submit",
     "wait scene BreedingResultScene\nwait object Skip", "BreedingScene"},
    {"hatching", "hatching", R"(wait text "Next" within 30)", "mount-monster/hatch-egg", "tap object Frame/Buttons/Ok",
     "wait scene StackHatchingBirthScene within 60", "HomeTopScene"},
    {"present_receive_all", "presents", "shot presents-ja", "present/receive-all", "tap object PresentTab/ReceiveAll",
     R"(wait text "プレゼントを受け取りました。")", "PresentBoxMainScene"},
    {"present_receive", "presents", "shot presents-page-2-ja-1920", "present/receive", "tap object Receive[1]",
     R"(wait text "プレゼントを受け取りました。")", "PresentBoxMainScene", "window 1280 720"},
    {"crafting", "crafting", "shot crafting-confirm", "item-recipe/create", "tap object Frame/Buttons/Submit",
     "wait scene PartyDetailPopupSceneWeapon within 15", "ItemRecipeMenuScene"},
    {"ability_change", "ability-change", "shot ability-change-confirm-1024", "passive-skill-gacha/lot",
     "tap object Buttons/Ok", R"(wait text "Change Again" within 30)", "ChangeAbilityTopScene"},
    {"skill_training", "skill-training", "shot training-confirm-1024", "passive-skill-training/train",
     "tap object Buttons/Start", "wait scene SkillTrainingResultScene within 60", "SkillTrainingConfirmScene",
     "window 1280 720"},
    {"special_training", "farm-counter", "shot farm-special-training-confirm", "farm/force-farm-update",
     "tap object Frame/Buttons/Ok", "wait scene FarmSpecialTrainingResultScene within 20", "FarmSpecialTrainingScene"},
    {"character_upgrade", "character-upgrade", R"(wait no text "Not enough EXP (24).")", "character/upgrade",
     "tap object Panel/Ok", "wait text \"Level Up\" within 5\nwait text \"33\" within 10", "UpgradeCharacterTopScene",
     "wait scene UpgradeCharacterTopScene"},
    {"breeder_mission_reward", "breeder-missions", R"x(wait no text "The mission board is busy (SAMPLE)")x",
     "breeder-mission/receive", "tap object Missions/Viewport/Content/BreederMissionRow(Clone)/Receive",
     "wait scene BreederMissionRewardDialogScene\nwait text \"Mission Reward\"", "BreederMissionScene",
     R"x(wait text "Breed three mount monsters (SAMPLE)")x"},
    {"login_bonus",
     "login-bonus",
     "server clock +1d",
     "user/login-bonus",
     "wait seconds 1",
     "wait text \"Next\" within 30",
     "LoginBonusScene",
     "client stop",
     {"stampedDay", "daysPlayed"}},
    {"gacha_draw", "gacha", "shot gacha-confirm", "gacha/lot", "tap object Buttons/Ok", "wait scene GachaResultScene2",
     "GachaTopScene"},
    {"free_walk_opening", "free-walk", "shot waiting-quest-1920", "free-walk-quest/open",
     "tap object Buttons/Release\nwait scene FreeWalkReleaseConfirmDialogScene\ntap object Frame/Buttons/Ok",
     "wait scene QuestUnlockRankupQuestScene within 30\nwait text \"Tap the screen\" within 20\n"
     "tap object UIAdventureUnLock(Clone)/Tap\nwait scene FreeWalkQuestSelectScene within 30\nwait text \"400 pt\"",
     "FreeWalkReleaseConfirmDialogScene", "window 1280 720"},
    {"store_purchase", "character-shop",
     R"(expect error "The store did not consume a purchase of velk.character.3004")", "payment/android-purchase",
     "tap object Buttons/Ok", "wait scene CharacterShopCutScene", "CharacterShopScene"},
};

/// 29 is the trial's; either seed's answer decodes or it does not, and both must end the same way.
constexpr int SEEDS[] = {29, 31};

/// How long the call may take, after the player made it, to show its dialog; a start is the longest way there.
constexpr double DIALOG_SECONDS = 180;

struct Case {
    Call call;
    int seed;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Call& call : CALLS)
        for (const int seed : SEEDS)
            cases.push_back({call, seed});
    return cases;
}

/// The journey's steps up to the first that says where it is played to, as it wrote them.
std::string PlayedPart(const Call& call) {
    const Journey journey =
        ReadJourney(std::filesystem::path("tests/journeys") / (std::string(call.journey) + ".journey"));
    std::string steps;
    for (const Step& step : journey.steps) {
        steps += step.text + "\n";
        if (step.text == call.playedTo)
            return steps;
    }
    throw JourneyError(std::string(call.journey) + " has no step " + std::string(call.playedTo));
}

/// Plays the steps as the journey runner does, starting the client at the first that needs it.
void Play(ClientHost& host, std::string_view steps) {
    for (const Step& step : ParseJourney(steps).steps) {
        std::cout << step.text << std::endl;
        if (NeedsClient(step))
            host.EnsureStarted();
        try {
            RunStep(host, step);
        } catch (const JourneyError& error) {
            throw JourneyError(step.text + ": " + error.what() + "\n" + DescribeScreen() + "\n" +
                               host.DescribeHistory());
        }
    }
}

/// How the client's records of what the player holds differ from the server's; empty when they do not.
std::string HoldingsNotServed(ClientHost& host) {
    try {
        RunStep(host, ParseJourney("expect holdings as served").steps.at(0));
        return {};
    } catch (const JourneyError& error) {
        return error.what();
    }
}

std::map<std::string, DevServer::Json> Accounts(Host& host) {
    return DevServer::Store(host.Server().Directory() / "server" / "server.sqlite").ReadAccounts();
}

/// What changed in the accounts, as a JSON patch, but for the members named.
std::string Changes(std::map<std::string, DevServer::Json> before, std::map<std::string, DevServer::Json> after,
                    std::initializer_list<std::string_view> leftOut = {}) {
    for (auto* accounts : {&before, &after})
        for (auto& [id, account] : *accounts)
            for (const std::string_view member : leftOut)
                account.erase(std::string(member));
    return DevServer::Json::diff(DevServer::Json(before), DevServer::Json(after)).dump();
}

std::filesystem::path ShotsFolder() {
    const char* folder = std::getenv("VELK_SCREENSHOTS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

class AnswerWithoutMembers : public ::testing::TestWithParam<Case> {};

TEST_P(AnswerWithoutMembers, ShowsTheDialogOverTheScreenThatAskedAndChangesNothingUntilTheRetry) {
    const Call& call = GetParam().call;
    const std::string request(call.request);
    ClientHost host(ShotsFolder());
    Play(host, PlayedPart(call));

    const std::size_t askedBefore = host.Server().Requests(request).size();
    const std::map<std::string, DevServer::Json> before = Accounts(host);
    Play(host, std::string(call.prepare) + "\nfail " + std::string(call.request) + " random " +
                   std::to_string(GetParam().seed) + "\nexpect error \"could not be read\"\n" + std::string(call.act));
    const double givenUpAt = Clock::UnscaledTime() + DIALOG_SECONDS;
    while (!IsAlertWithAWayForward() && Clock::UnscaledTime() < givenUpAt && host.RunFrame()) {
    }
    ASSERT_TRUE(IsAlertWithAWayForward()) << "no dialog\n" << DescribeScreen();
    Play(host, "shot " + std::string(call.name) + "-dialog");
    // Seen now and judged after the retry, as a failed expectation stops the steps that follow.
    const std::string screenUnder = TopSceneName();
    const std::string described = DescribeScreen();
    const std::size_t askedAtTheDialog = host.Server().Requests(request).size();
    const std::string changed = Changes(before, Accounts(host), call.changedByTheStart);
    const std::string heldAtTheDialog = HoldingsNotServed(host);

    Play(host, "tap object Alert(Clone)/Dialog/Frame/Buttons/Submit\n" + std::string(call.shown));
    EXPECT_EQ(heldAtTheDialog, "") << "the client's records at the dialog";
    EXPECT_EQ(HoldingsNotServed(host), "") << "the client's records after the retry";
    EXPECT_EQ(screenUnder, call.screen) << described;
    EXPECT_EQ(askedAtTheDialog, askedBefore + 1);
    EXPECT_EQ(changed, "[]") << "the account changed";
    EXPECT_EQ(host.Server().Requests(request).size(), askedBefore + 2);
    EXPECT_FALSE(Accounts(host) == before) << "the retry changed nothing";
}

INSTANTIATE_TEST_SUITE_P(Calls, AnswerWithoutMembers, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.call.name) + "_" + std::to_string(info.param.seed);
});

} // namespace
} // namespace Journeys
