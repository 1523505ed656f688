/*
 * Runs purchases through the billing manager against a development store kept in a file and a test
 * server, and checks what the server granted and what the store still holds. Boot puts the store
 * mode, native library, account and master data in place before the manager starts, and Restart
 * repeats it for the same account. Tests set flags on the library's store to cause trouble at a
 * chosen step, then read the outcome as a number through Buy or Reprocess. Granted asks the server
 * again, so it shows what was credited and not what the client believes.
 */
#include "data/account/AccountRecords.h"
#include "data/boot/DataSets.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "framework/scene/GameScene.h"
#include "framework/scene/GameSceneManager.h"
#include "net/endpoints/BootApis.h"
#include "outgame/account/parental/PasswordInputFieldDialogScene.h"
#include "platform/billing/BillingManager.h"
#include "platform/billing/VelkBillingBase.h"
#include "platform/desktop/DesktopLibrary.h"
#include "platform/native/NativeBridge.h"
#include "platform/store/NativeBilling.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/NetworkTest.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using enum BillingErrorCode;

/// A store offer of the sample character shop, by its id, and its product in the store.
constexpr const char* OFFER = "3001";
constexpr const char* PRODUCT = "velk.character.1002";
constexpr const char* OTHER_OFFER = "3004";
constexpr const char* OTHER_PRODUCT = "velk.character.1004";
constexpr const char* CONFIRMATION = "/api/payment/android-purchase";

// The file in which the development store keeps its purchases. Tests overwrite it, or put a folder
// in its place, to make the store fail.
std::filesystem::path StoreFile() {
    return Directories::Data() / "development-store.json";
}

/// The development store, with the troubles of a real one on request.
struct TroubledLibrary final : DesktopLibrary {
    // Each trouble is off by default. Queries, billing and consuming then go on to DesktopStore,
    // while the pending check and the connection are answered from the flags alone.
    struct Store final : DesktopStore {
        void QuerySkuDetails(const std::vector<std::string>& ids) override {
            // Counted before the outcome is chosen, so failed queries count too; the test of a
            // store that does not answer relies on this.
            ++Queries;
            if (FailsQueries) {
                m_Listener->onSkuDataReceived({}, ResponseCode::Error);
            } else if (!Price.empty()) {
                SkuDetails details;
                for (const std::string& id : ids) {
                    // Each id gets the same price. The amount is in millionths of the currency
                    // unit, so 4'990'000 means 4.99, whatever text Price holds.
                    details.push_back(
                        {.Sku = id, .Price = Price, .PriceAmountMicros = 4'990'000, .CurrencyCode = "EUR"});
                }
                m_Listener->onSkuDataReceived(std::move(details), ResponseCode::OK);
            } else {
                DesktopStore::QuerySkuDetails(ids);
            }
        }
        void StartBilling(const BillingParams& params) override {
            // An aborted flow reports that it finished without any word of a purchase, which the
            // manager turns into NativeAborted.
            Aborts ? m_Listener->onFinished() : DesktopStore::StartBilling(params);
        }
        void CheckPending() override { m_Listener->onCheckedPending(HasPending, true); }
        // Shares the flag of the queries, so a store that fails them also counts as disconnected.
        bool IsServiceConnected() override { return !FailsQueries; }
        void ConsumePurchase(const std::string& purchaseToken, const std::string& productId) override {
            // By now the purchase is paid, and only the consuming is left. The good text must be
            // read before it is overwritten, because the test later writes it back to mend the
            // file.
            if (SpoilsFileBeforeConsuming) {
                Spoilt = Files::ReadText(StoreFile());
                Files::WriteAtomically(StoreFile(), "{not json");
            }
            DesktopStore::ConsumePurchase(purchaseToken, productId);
        }

        /// Formatted as the store would; the samples' unless set.
        std::string Price;
        bool FailsQueries = false;
        bool Aborts = false;
        bool HasPending = false;
        int Queries = 0;
        bool SpoilsFileBeforeConsuming = false;
        /// What the file held before it was spoilt.
        std::string Spoilt;
    };

    struct Revenues final : DesktopTracking {
        void Track(const AttributionEvent& event) override {
            // Expects an event that carries a revenue, and keeps just the amount and the currency
            // for comparison.
            Reported.emplace_back(*event.Revenue, event.CurrencyCode);
        }
        std::vector<std::pair<double, std::string>> Reported;
    };

    IBillingHelper& Billing() override { return store; }
    ITracking& Tracking() override { return revenues; }

    // Held by value and handed out by reference, so both live as long as the library, and tests
    // reach the flags and the reported revenues through it.
    Store store;
    Revenues revenues;
};

// Answers the request for the parental password by cancelling at once, so no dialog has to be
// opened or tapped.
struct ShopScene final : SceneManagement::GameScene {
    bool OnPassword(const Ptr<PasswordInputFieldDialogScene::Parameter>& parameter) {
        parameter->onCancel();
        return true;
    }
};

// Binds the event that asks for the password to OnPassword; without it the cancelling answer would
// not be given.
VELK_REGISTER(ShopScene) {
    VELK_SCENE_EVENT(VelkBillingBase::OPEN_PASSWORD_CONFIRM, OnPassword);
}

class Billing : public NetworkTest {
protected:
    // Registering comes first because Boot hands the id to the user. The count comes last, before
    // any purchase, so that Granted can subtract it.
    void SetUp() override {
        m_UserId = Register();
        Boot("Succeed");
        m_OwnedBefore = Owned();
    }

    // Builds the client's side of billing for the registered account. It is used at the start of a
    // test and again after RestartClient. The library and the master data are in place before the
    // manager is added and initialised.
    void Boot(const char* storeMode) {
        Settings::SetSection("store", Json::Members{{"development", storeMode}});
        library = Make<TroubledLibrary>();
        NativeBridge::SetLibrary(library);
        // A UserManager that is still valid is used again; otherwise one is added here. Either way
        // it gets the id from SetUp, so a restart goes on with the same account.
        const Handle<SceneObject> managers = SceneObject::Create("Managers");
        (UserManager::IsValid() ? UserManager::I() : managers->AddComponent<UserManager>())->My()->SetUserId(m_UserId);
        Database::I().UpdateBillingData(Await(network->Request(Make<BootRegisteredInfoApi>()))->BootMasterDataSet);
        billing = managers->AddComponent<BillingManager>();
        EXPECT_TRUE(billing->StoreDataInitialize()->Succeeded());
        RunFrames(3);
    }

    // Plays the player closing and reopening the app. The library is made anew, so flags set
    // earlier are back at their defaults and reported revenues are gone, while purchases in the
    // store's file remain.
    void Restart(const char* storeMode = "Succeed") {
        RestartClient();
        Boot(storeMode);
    }

    /// The failure's code, or 0.
    static int CodeOf(const Ptr<IFuture<>>& future) {
        EXPECT_TRUE(RunUntilInRealTime([&] { return future->Completed(); }));
        const auto* failure = future->GetError().As<BillingException>();
        // A failure that is not a BillingException gives -2, so that it cannot pass for the 0 of a
        // success.
        return failure ? ToNumber(failure->ErrorCode) : future->Failed() ? -2 : 0;
    }

    int Buy() { return CodeOf(billing->StartBilling(OFFER, PRODUCT)); }

    // Opens the window for reprocessing first, since outside it TryReprocessIncompletePurchase
    // fails.
    int Reprocess() {
        billing->SetEnable(true);
        return CodeOf(billing->TryReprocessIncompletePurchase());
    }

    /// How many of the product's character the account holds.
    int Owned() {
        // Emptied first, so that the count comes from the server's reply and not from characters
        // received earlier.
        Database::I().UserCharacters().Clear();
        Await(network->Request(Make<BootRegisteredInfoApi>()));
        return static_cast<int>(
            std::ranges::count(Database::I().UserCharacters(), 1002, &UserCharacterModel::PlayableCharacterId));
    }

    /// How many of the product the server has granted, beside the sample account's own characters.
    int Granted() { return Owned() - m_OwnedBefore; }

    int m_OwnedBefore = 0;

    Ptr<TroubledLibrary> library;
    Handle<BillingManager> billing;

private:
    std::string m_UserId;
};

TEST_F(Billing, APurchaseIsGrantedAndConsumedAndBlocksASecondMeanwhile) {
    // Not awaited yet, so the Buy below meets a purchase still in progress and is turned away. The
    // first one must still end normally.
    const auto purchase = billing->StartBilling(OFFER, PRODUCT);
    EXPECT_EQ(Buy(), ToNumber(DuplicateProcess));
    const BillingResult result = Await(purchase);
    EXPECT_FALSE(result.IsRestorePurchase());
    EXPECT_EQ(result.PurchaseResult.at(0)->PurchaseCharacter().size(), 1u);
    EXPECT_EQ(Granted(), 1);
    EXPECT_TRUE(DesktopStore::Unconsumed().empty());

    EXPECT_EQ(CodeOf(billing->SetupSkuDetailList()), 0);
    EXPECT_EQ(BillingManager::GetPrice(PRODUCT), "4.99 USD");
}

// The development store prices each product of the sample shop as its catalogue lists it, as a store's console does.
TEST_F(Billing, EachProductIsShownAtTheStoresOwnPrice) {
    EXPECT_EQ(CodeOf(billing->SetupSkuDetailList()), 0);
    // The three prices differ, so a store that gave one fixed price to everything would fail here.
    const struct {
        const char* product;
        const char* price;
    } cases[] = {{"velk.package.2002", "14.99 USD"}, {"velk.character.3004", "2.99 USD"}, {PRODUCT, "4.99 USD"}};
    for (const auto& [product, price] : cases) {
        SCOPED_TRACE(product);
        EXPECT_EQ(BillingManager::GetPrice(product), price);
    }
}

TEST_F(Billing, ThePurchaseReportsItsRevenueInTheCurrencysUnits) {
    Settings::SetSection("attribution", Json::Members{{"eventIdBilling", "q7hd3c"}});
    // The text has a decimal comma and a currency sign, yet the revenue must be 4.99 in EUR: it
    // comes from 4'990'000 micros divided by a million, not from reading this text.
    library->store.Price = "4,99 €";
    // Asks again, because the details loaded during Boot hold the sample price.
    NativeBilling::QuerySkuDetails({PRODUCT}, true);
    RunFrames();
    EXPECT_EQ(Buy(), 0);
    EXPECT_THAT(library->revenues.Reported, testing::ElementsAre(std::pair(4.99, "EUR")));
}

// Stops the purchase at one point after another and expects a different code for most of them,
// then checks that no attempt reached the server.
TEST_F(Billing, APurchaseThatStopsBeforePaymentGrantsNothing) {
    // The offer id has to be a number, and "1x" does not parse as one.
    EXPECT_EQ(CodeOf(billing->StartBilling("1x", PRODUCT)), ToNumber(ProductParseError));
    library->store.HasPending = true;
    EXPECT_EQ(Buy(), ToNumber(NativePending));
    // Cleared so that the pending purchase does not hide the abort tested next.
    library->store.HasPending = false;
    library->store.Aborts = true;
    EXPECT_EQ(Buy(), ToNumber(NativeAborted));
    // The restart also drops the Aborts flag, so from here the store's own mode decides the
    // outcome.
    Restart("Cancel");
    EXPECT_EQ(Buy(), ToNumber(NativeCancel));
    Restart("Off");
    EXPECT_EQ(Buy(), ToNumber(NativeAnotherError));

    // Finding nothing to reprocess counts as success. A purchase left behind by an attempt above
    // would be sent now and show up in the checks below.
    EXPECT_EQ(Reprocess(), 0);
    EXPECT_TRUE(server.Requests(CONFIRMATION).empty());
    EXPECT_EQ(Granted(), 0);
}

TEST_F(Billing, ACancelledParentalPasswordSendsNothing) {
    LoadTexts();
    // The password request is sent to a scene, so ShopScene has to be running to receive and
    // cancel it.
    SceneObject::Create()->AddComponent<SceneManagement::GameSceneManager<ShopScene>>();
    UserManager::I()->My()->Setting()->IsParentPassword = true;
    EXPECT_EQ(Buy(), BillingException::NONE);
    EXPECT_TRUE(server.Requests("/api/payment").empty());
}

// The payment has gone through when the server refuses, so the purchase stays in the store until a
// later run confirms it.
TEST_F(Billing, APaidPurchaseThatTheServerRefusesIsGrantedOnceLater) {
    server->Misbehave(CONFIRMATION, Fault::Error(DevServer::ErrorType::Notification, "Not now."));
    EXPECT_NE(Buy(), 0);
    EXPECT_TRUE(shell->alerts.empty());
    EXPECT_EQ(Granted(), 0); // which also shows that the queue is not blocked

    EXPECT_EQ(Reprocess(), 0);
    // The second run must find nothing left: the first has consumed the purchase, so the count
    // below stays at one.
    EXPECT_EQ(Reprocess(), 0);
    EXPECT_EQ(Granted(), 1);
}

TEST_F(Billing, AProcessThatEndsBeforeTheServerHearsLosesNothing) {
    // Dropped many times over, so that a repeated attempt does not get through before the client
    // is restarted.
    server->Misbehave(CONFIRMATION, Fault::Drop(), 100);
    billing->StartBilling(OFFER, PRODUCT);
    // Marks the moment to end the process: the store has been paid and the confirmation sent, but
    // no answer has come back.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !server.Requests(CONFIRMATION).empty(); }));
    server.Stop();
    RestartClient();
    server.Start();
    // Restart does not fit here, because the server has to come up between RestartClient and Boot,
    // which needs its replies.
    Boot("Succeed");

    // Outside the window it waits; opening the window sends it.
    EXPECT_NE(CodeOf(billing->TryReprocessIncompletePurchase()), 0);
    EXPECT_EQ(CodeOf(billing->SetEnable(true)), 0);
    EXPECT_EQ(Granted(), 1);
    EXPECT_TRUE(DesktopStore::Unconsumed().empty());
}

// The offer bought is held now, so the next purchase is of another; the store hands back the one left unconsumed in
// its place, which the server has credited already.
TEST_F(Billing, AProcessThatEndsBeforeConsumingGrantsNothingTwice) {
    // In this mode the purchase succeeds but is not consumed, as if the process had ended between
    // the server's answer and the consuming.
    Restart("LeaveUnconsumed");
    EXPECT_EQ(Buy(), 0);
    Restart();
    EXPECT_TRUE(Await(billing->StartBilling(OTHER_OFFER, OTHER_PRODUCT)).IsRestorePurchase());
    EXPECT_EQ(Granted(), 1);
    EXPECT_TRUE(DesktopStore::Unconsumed().empty());
}

TEST_F(Billing, AStoreFileThatCannotBeReadOrWrittenRefusesThePurchaseAndIsLeftAsItIs) {
    const auto keep = [](const std::string& text) { Files::WriteAtomically(StoreFile(), text); };
    // A folder at the file's path makes writing fail instead of reading. The contents are ignored.
    const auto replaceByFolder = [](const std::string&) { std::filesystem::create_directory(StoreFile()); };
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Spoil;
        const char* Contents;
        const char* Logged;
    } cases[] = {
        {"corrupt", keep, "{not json", "The development store cannot read"},
        {"of another shape", keep, R"({"OrderId": "0"})", "The development store cannot read"},
        {"a folder", replaceByFolder, "", "The development store cannot write"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        each.Spoil(each.Contents);
        // Has to be announced before the purchase that logs it.
        ExpectError(each.Logged);
        EXPECT_EQ(Buy(), ToNumber(NativeAnotherError));
        // With no readable purchase there is nothing to reprocess, which is not a failure.
        EXPECT_EQ(Reprocess(), 0);
        if (std::filesystem::is_regular_file(StoreFile())) {
            EXPECT_EQ(Files::ReadText(StoreFile()), each.Contents);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
        }
        // Clears the path for the next case, whether a file or a folder stands there; the folder
        // case needs it free.
        std::filesystem::remove_all(StoreFile());
    }
    EXPECT_TRUE(server.Requests(CONFIRMATION).empty());
    EXPECT_EQ(Granted(), 0);
}

TEST_F(Billing, AStoreSettingThatNamesNoModeRefusesThePurchase) {
    // Booting with the misspelt mode still works; it is the purchase that is refused.
    Restart("Sucess");
    ExpectError("The setting store.development names no mode");
    EXPECT_EQ(Buy(), ToNumber(NativeAnotherError));
    EXPECT_TRUE(server.Requests(CONFIRMATION).empty());
}

TEST_F(Billing, APaidPurchaseWhoseStoreFileGoesBadStaysUntilTheFileIsMended) {
    std::vector<ResponseCode> consumed;
    NativeBilling::Events().OnConsumeFinished.Add(
        [&consumed](const std::string&, const std::string&, ResponseCode code) { consumed.push_back(code); });
    library->store.SpoilsFileBeforeConsuming = true;
    ExpectError("The development store cannot read");
    ExpectError("The store did not consume");
    // The server has granted the purchase, so failing to consume it is logged but does not fail
    // the purchase.
    EXPECT_EQ(Buy(), 0);
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(consumed, std::vector{ResponseCode::Error});
    EXPECT_EQ(Files::ReadText(StoreFile()), "{not json");

    library->store.SpoilsFileBeforeConsuming = false;
    // Brings back the file as it was before consuming, with the purchase still in it, so
    // reprocessing can finish the job.
    Files::WriteAtomically(StoreFile(), library->store.Spoilt);
    EXPECT_EQ(Reprocess(), 0);
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(consumed, (std::vector{ResponseCode::Error, ResponseCode::OK}));
    EXPECT_TRUE(DesktopStore::Unconsumed().empty());
}

TEST_F(Billing, APurchaseWithoutProductDetailsStaysInTheStore) {
    // Asking for the other product alone leaves this one without details, so the purchase is paid
    // but cannot be completed.
    NativeBilling::QuerySkuDetails({OTHER_PRODUCT}, true);
    RunFrames();
    EXPECT_EQ(Buy(), ToNumber(ItemNotFound));
    // Boot loads the product's details again, so the purchase waiting in the store can now be
    // confirmed.
    Restart();
    EXPECT_EQ(Reprocess(), 0);
    EXPECT_EQ(Granted(), 1);
}

TEST_F(Billing, AStoreThatDoesNotAnswerFailsTheStep) {
    // Drops the details loaded during Boot, so that the manager has to ask the store again.
    NativeBilling::QuerySkuDetails({}, true);
    RunFrames();
    library->store.FailsQueries = true;
    library->store.Queries = 0;
    EXPECT_EQ(CodeOf(billing->IsServiceConnected(false)), ToNumber(NativeConnectionError));
    // The step asks four times before it gives up with NativeConnectionError.
    EXPECT_EQ(library->store.Queries, 4);
    EXPECT_EQ(CodeOf(billing->SetupSkuDetailList()), BillingException::NONE);
    library->store.FailsQueries = false;
    EXPECT_EQ(CodeOf(billing->SetupSkuDetailList()), 0); // a failed query is asked again
}

// The events belong to NativeBilling and outlive the manager, so a listener left on them would
// call into a destroyed object.
TEST_F(Billing, ADestroyedManagerHearsNoMorePurchases) {
    DestroyImmediately(billing);
    EXPECT_FALSE(NativeBilling::Events().OnPurchasesUpdated);
    EXPECT_FALSE(NativeBilling::Events().OnSkuDataReceived);
    EXPECT_FALSE(NativeBilling::Events().OnConsumeFinished);
}

TEST(StoreErrors, TextsFallBackToTheDefaultRowAndToEnglish) {
    using enum BillingResultType;
    NativeBilling::SetErrorMessageTable({{"en", {{DefaultError, {"x", "y"}}}}});
    // There is neither a "fr" table nor a row for ApiError, so the English wording is used with
    // the response code added: 5 for DeveloperError, and 6 for Error further down.
    EXPECT_EQ(NativeBilling::GetErrorMessage(ApiError, ResponseCode::DeveloperError, "fr")->Message,
              "An error occured(api:5)");
    EXPECT_EQ(NativeBilling::GetErrorMessage(AlreadyRunning, ResponseCode::OK, "ja")->Message,
              "エラーが発生しました(-4)");
    // A cancelled purchase has no message at all, so callers must check the result before using
    // it.
    EXPECT_FALSE(NativeBilling::GetErrorMessage(UserCancelled, ResponseCode::OK, "en"));

    NativeBilling::SetErrorMessageTable({{"de", {{NotPermitted, {"Nicht erlaubt", "Käufe sind gesperrt."}}}}});
    EXPECT_EQ(NativeBilling::GetErrorMessage(NotPermitted, ResponseCode::OK, "de")->Title, "Nicht erlaubt");
    EXPECT_EQ(NativeBilling::GetErrorMessage(NwNotReachable, ResponseCode::Error, "de")->Message,
              "An error occured(api:6)");
}

} // namespace
} // namespace Velk
