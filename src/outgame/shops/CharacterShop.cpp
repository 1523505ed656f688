/*
 * Turns the server's shelf list into sorted collections of offers, buys an offer on request and
 * keeps the collections in step with the characters the user holds. The constructor fills the
 * labelled shelves first and then picks the free offers out of the same models, so one offer can
 * stand on two shelves, each with its own purchased flag. Purchase sends an offer down the
 * tutorial, free, in-game money or store path, and a success raises OnPurchased. Marking and
 * reordering are separate: RefreshItem works from the user's character records in the Database, so
 * those must be up to date before it is called.
 */
#include "outgame/shops/CharacterShop.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "data/account/TutorialRequestRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "net/endpoints/SupportApis.h"
#include "net/endpoints/items/CharacterShopApis.h"
#include "net/endpoints/tutorial/TutorialShopApis.h"
#include "outgame/tutorial/TutorialController.h"
#include "platform/billing/BillingManager.h"
#include "platform/billing/BillingResult.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <algorithm>

namespace Velk {
namespace {

// The two boosts form sort bands, so DisplayPriority decides only within a band as long as its
// values span less than 90000000. With a DisplayPriority of 5, an unpurchased store offer gets
// 990000005, an unpurchased money offer 900000005, a purchased store offer 90000005 and a
// purchased money offer 5. Both boosts together leave 1157483647 for DisplayPriority before
// int32_t overflows.
constexpr int32_t UNPURCHASED_PRIORITY = 900000000;
constexpr int32_t STORE_PRIORITY = 90000000;

/// The failures of the store that the player is told of, with or without their code, and those that they are not.
bool ShowsNothing(BillingErrorCode code) {
    // For these two codes BillingFailureText gives no text, and OnBillingException then stops
    // before both its alert and its report.
    return code == BillingErrorCode::NativeCancel || code == BillingErrorCode::NativeAborted;
}
bool IsPaymentError(BillingErrorCode code) {
    // These share one fixed message without a code. NativePending is also in IsReported, so it
    // shows that message and is reported as well.
    return code == BillingErrorCode::NativePending || code == BillingErrorCode::NativeDeferredCanceled ||
           code == BillingErrorCode::NativeDeferred;
}
/// The failures that are also reported to the server.
bool IsReported(BillingErrorCode code) {
    // Asked only once an alert text exists, so a code that shows nothing would stay unreported
    // even if it were added here.
    return code == BillingErrorCode::NativePending || code == BillingErrorCode::NativeFailResult ||
           code == BillingErrorCode::NativeAnotherError;
}

// Null when there is no game manager; Purchase tests the pointer before it asks for the current
// step.
Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

bool Contains(const WireArray<int32_t>& ids, int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Whether every character of the offer is among the ids.
bool AllAmong(const CharacterShopItemModel& model, const std::vector<int32_t>& ids) {
    // The test runs from the offer to the ids, not the other way round: an offer of 1 and 2 passes
    // for the ids 1, 2, 3 but not for 1 alone. An offer without characters passes for any ids.
    return std::ranges::all_of(model.PlayableCharacterIds,
                               [&](int32_t id) { return std::ranges::find(ids, id) != ids.end(); });
}

} // namespace

CharacterShopItem::CharacterShopItem(Ptr<CharacterShopItemModel> model, bool isPurchased, bool isFree,
                                     std::string freePriceText, std::string priceText)
    : Model(std::move(model)), m_IsPurchased(isPurchased), m_IsFree(isFree) {
    // An empty text leaves the member at its default, which is what PriceText() then returns for a
    // free offer.
    if (!freePriceText.empty())
        m_FreePriceText = std::move(freePriceText);
    // The parameter model has been moved from by now, so the fallback has to read the member
    // Model. It must not be null.
    m_PriceText = !priceText.empty() ? std::move(priceText) : std::string(Model->PriceText);
}

// The flag is set before the event is raised, so a listener that asks IsPurchased() already sees
// true. Nothing sets the flag back.
void CharacterShopItem::SetPurchased() {
    if (m_IsPurchased)
        return;
    m_IsPurchased = true;
    OnChangedIsPurchased(true);
}

// m_UserId is read from m_Attribute, which works because the class declares m_Attribute first.
// Both must be set before the body runs, since the sort and the purchased flags look up the user's
// characters by m_UserId.
CharacterShop::CharacterShop(const WireArray<Ptr<CharacterShopShelfModel>>& shelves,
                             const Ptr<CharacterShopFreeShelfModel>& free, Ptr<UserAttributeModel> attribute,
                             Weak<IApiRequester> requester)
    : m_ApiRequester(std::move(requester)), m_Attribute(std::move(attribute)),
      m_UserId(m_Attribute ? std::string(m_Attribute->UserId) : std::string()) {
    // Greater-than puts the highest priority first. The sorts that use it are stable, so offers of
    // equal priority stay in the server's order.
    const auto byPriority = [this](const Ptr<CharacterShopItemModel>& a, const Ptr<CharacterShopItemModel>& b) {
        return CalcDisplayPriority(*a) > CalcDisplayPriority(*b);
    };
    for (const Ptr<CharacterShopShelfModel>& shelf : shelves) {
        if (!shelf)
            continue;
        // Several shelves can lead to one collection, as unknown labels all go to Rare2. The sort
        // below covers one shelf at a time, and its offers are then added to what the collection
        // already holds.
        const Ptr<Collection>& collection = GetCollection(shelf->CharacterShopItemLabel);
        std::vector<Ptr<CharacterShopItemModel>> models;
        // Null models are dropped here because the comparison and the item constructor dereference
        // them.
        std::ranges::copy_if(shelf->CharacterShopItems, std::back_inserter(models),
                             [](const auto& model) { return model != nullptr; });
        std::ranges::stable_sort(models, byPriority);
        std::vector<Ptr<CharacterShopItem>> items;
        // The free price text is empty for a shelf offer. If the store has no price for the Sku
        // and gives an empty text, the item falls back on the model's own PriceText.
        for (const Ptr<CharacterShopItemModel>& model : models)
            items.push_back(Make<CharacterShopItem>(model, IsPurchased(*model), false, std::string(),
                                                    BillingManager::GetPrice(model->Sku)));
        collection->AddRange(items);
        // Selects the offer at the top after sorting; the count guards the index against an empty
        // shelf.
        if (collection->Count() > 0)
            collection->Select((*collection)[0]);
    }
    // Without a free shelf the Free collection still exists and is simply empty, so the lookups in
    // it need no null check.
    if (!free)
        return;
    // The free shelf carries only offer ids, so the models are looked up among the other shelves.
    // Packages are left out, so a package id on the free shelf finds nothing.
    std::vector<Ptr<CharacterShopItemModel>> candidates;
    for (const Ptr<CharacterShopShelfModel>& shelf : shelves) {
        if (shelf && shelf->CharacterShopItemLabel != CharacterShopItemLabel::Package)
            std::ranges::copy_if(shelf->CharacterShopItems, std::back_inserter(candidates),
                                 [](const auto& model) { return model != nullptr; });
    }
    std::vector<Ptr<CharacterShopItemModel>> models;
    // An id without a matching model is skipped. The order of the ids matters only between offers
    // of equal priority, because the result is sorted again.
    for (const WireString& id : free->CharacterShopItemIds) {
        const auto found =
            std::ranges::find(candidates, id, [](const auto& model) { return model->CharacterShopItemId; });
        if (found != candidates.end())
            models.push_back(*found);
    }
    std::ranges::stable_sort(models, byPriority);
    std::vector<Ptr<CharacterShopItem>> items;
    // The free offer is a new item around a model that a shelf item may already share, with a flag
    // and a price text of its own. With the currency code JPY the text reads "0 JPY".
    // UpdatePurchased therefore has to mark both items.
    for (const Ptr<CharacterShopItemModel>& model : models)
        items.push_back(Make<CharacterShopItem>(model, IsPurchased(*model), true,
                                                "0 " + BillingManager::GetCurrencyCode(model->Sku), std::string()));
    Free->AddRange(items);
    if (Free->Count() > 0)
        Free->Select((*Free)[0]);
}

// Labels without a case of their own land on Rare2, so a label newly sent by the server still gets
// a collection. The reference is to a member and lives as long as the shop.
const Ptr<CharacterShop::Collection>& CharacterShop::GetCollection(CharacterShopItemLabel label) const {
    switch (label) {
    case CharacterShopItemLabel::FreeRarity4:
        return Free;
    case CharacterShopItemLabel::Package:
        return Package;
    case CharacterShopItemLabel::Rarity4:
        return Rare4;
    case CharacterShopItemLabel::Rarity3:
        return Rare3;
    default:
        return Rare2;
    }
}

// Without an attribute this is 0, so GetDisableReason then reports MoneyShort for a whole,
// unpurchased money offer with a price above 0.
int32_t CharacterShop::Money() const {
    return m_Attribute ? m_Attribute->Money : 0;
}

// The number of ids picks the shelves: exactly one id searches the rarities, any other number,
// none included, searches the packages. The ids 11 and 12 find a package of both, while 11 alone
// cannot find that package. The free shelf is never searched.
Ptr<CharacterShop::Selectable> CharacterShop::Find(const std::vector<int32_t>& playableCharacterIds) const {
    const auto firstOf = [&](const Collection& collection) -> Ptr<Selectable> {
        for (const Ptr<Selectable>& entry : collection) {
            // The entry wraps the shop item and the shop item wraps the server's model, hence the
            // two steps through Model.
            if (AllAmong(*entry->Model->Model, playableCharacterIds))
                return entry;
        }
        return nullptr;
    };
    if (playableCharacterIds.size() != 1)
        return firstOf(*Package);
    for (const Ptr<Collection>& collection : {Rare4, Rare3, Rare2}) {
        if (Ptr<Selectable> found = firstOf(*collection))
            return found;
    }
    return nullptr;
}

// Unlike Find, one shared character is enough here, so the package returned may still have
// characters that the user does not own. The first match on the shelf wins.
Ptr<CharacterShopItem> CharacterShop::FindContainedPackage(int32_t playableCharacterId) const {
    for (const Ptr<CharacterShopItem>& item : Package->GetItems()) {
        if (Contains(item->Model->PlayableCharacterIds, playableCharacterId))
            return item;
    }
    return nullptr;
}

Ptr<CharacterShopItem> CharacterShop::FindItem(int32_t playableCharacterId) const {
    Ptr<CharacterShopItem> item;
    for (const Ptr<Collection>& collection : {Rare4, Rare3, Rare2}) {
        if (TryFindItem(*collection, playableCharacterId, item))
            return item;
    }
    return nullptr;
}

// Compares only the first character of an offer, which identifies a single offer. On a miss the
// out parameter is set to null, so a caller that reuses one variable over several shelves does not
// keep an earlier hit in it.
bool CharacterShop::TryFindItem(const Collection& collection, int32_t playableCharacterId,
                                Ptr<CharacterShopItem>& item) {
    for (const Ptr<CharacterShopItem>& each : collection.GetItems()) {
        const auto& ids = each->Model->PlayableCharacterIds;
        if (!ids.empty() && ids.front() == playableCharacterId) {
            item = each;
            return true;
        }
    }
    item = nullptr;
    return false;
}

// Compares offer ids rather than pointers, so a free item leads to the rarity shelf that holds
// another item of the same model. Free itself is not searched.
Ptr<CharacterShop::Collection> CharacterShop::FindCollection(const CharacterShopItem& item) const {
    for (const Ptr<Collection>& collection : {Package, Rare4, Rare3, Rare2}) {
        for (const Ptr<CharacterShopItem>& each : collection->GetItems()) {
            if (each->Model->CharacterShopItemId == item.Model->CharacterShopItemId)
                return collection;
        }
    }
    return nullptr;
}

// Asks the records anew on each call and caches nothing, so the answer changes as soon as the
// Database does. The user id is compared too, because the records are not assumed to be this
// user's alone.
bool CharacterShop::HasCharacter(int32_t playableCharacterId) const {
    return Database::I().UserCharacters().Find([&](const Ptr<UserCharacterModel>& character) {
        return character->UserId == m_UserId && character->PlayableCharacterId == playableCharacterId;
    }) != nullptr;
}

bool CharacterShop::IsPurchased(const CharacterShopItemModel& model) const {
    return std::ranges::all_of(model.PlayableCharacterIds, [this](int32_t id) { return HasCharacter(id); });
}

// For an offer of two characters, one owned gives true, while none or both give false. An offer
// without characters is never partial, as the count cannot reach 1. The cast keeps the comparison
// between signed numbers.
bool CharacterShop::IsPartialPurchased(const CharacterShopItemModel& model) const {
    const auto owned =
        std::ranges::count_if(model.PlayableCharacterIds, [this](int32_t id) { return HasCharacter(id); });
    return owned >= 1 && owned < static_cast<std::ptrdiff_t>(model.PlayableCharacterIds.size());
}

// The outer loop runs over the offer's ids, so the order of the records has no influence on which
// character is named.
Ptr<UserCharacterModel> CharacterShop::GetOwnedCharacter(const CharacterShopItemModel& model) const {
    for (const int32_t id : model.PlayableCharacterIds) {
        if (const auto character = Database::I().UserCharacters().Find([&](const Ptr<UserCharacterModel>& each) {
                return each->UserId == m_UserId && each->PlayableCharacterId == id;
            }))
            return character;
    }
    return nullptr;
}

// Ownership is read live, so the same offer moves to a lower band once its characters are held.
// The collections do not follow by themselves; Resort has to run.
int32_t CharacterShop::CalcDisplayPriority(const CharacterShopItemModel& model) const {
    int32_t priority = model.DisplayPriority;
    if (!IsPurchased(model))
        priority += UNPURCHASED_PRIORITY;
    if (!model.IsMoneyPayment)
        priority += STORE_PRIORITY;
    return priority;
}

// The order of the checks decides which reason is shown when several hold: a package that is
// partly owned and also too expensive reports PartialPurchased. The first check uses the item's
// stored flag, the second the current records.
CharacterShop::DisableReason CharacterShop::GetDisableReason(const CharacterShopItem& item) const {
    const CharacterShopItemModel& model = *item.Model;
    if (item.IsPurchased())
        return DisableReason::Purchased();
    if (IsPartialPurchased(model)) {
        std::string name;
        // A missing record on the way to the name leaves it empty, and the offer still counts as
        // partly purchased.
        if (const Ptr<UserCharacterModel> owned = GetOwnedCharacter(model)) {
            const Ptr<PlayableCharacterModel> playable = owned->PlayableCharacter();
            const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
            if (character)
                name = character->Name;
        }
        return DisableReason::PartialPurchased(std::move(name));
    }
    // Having exactly the price is enough: 100 money against a price of 100 passes. Store offers
    // are not measured against the money.
    if (model.IsMoneyPayment && Money() < model.Price)
        return DisableReason::MoneyShort();
    return DisableReason::None();
}

// The requester is held weakly, so it may be gone by the time of a purchase; the request then goes
// straight through NetworkManager.
template <class TApi>
Ptr<Future<Ptr<typename TApi::Response>>> CharacterShop::Send(const Ptr<TApi>& api) {
    if (const Ptr<IApiRequester> requester = m_ApiRequester.Pin())
        return requester->ApiRequest(api);
    return NetworkManager::I()->Request(api, true);
}

// Observes only the success, so a failed request raises no OnPurchased. The lambda holds the item
// until the answer comes.
void CharacterShop::Raise(const Ptr<CharacterShopItem>& item, const Ptr<IFuture<>>& request) {
    request->ObserveSuccess(this, [this, item] { OnPurchased(item); });
}

// The tutorial step is tested before the payment kind, so a purchase in that step goes through the
// tutorial's own trade request and does not touch billing. IsFree comes before IsMoneyPayment
// because a free item shares its model with a priced offer, whose payment kind would otherwise
// decide.
void CharacterShop::Purchase(const Ptr<CharacterShopItem>& item) {
    if (!item)
        return;
    if (const Ptr<TutorialController> tutorial = Tutorial();
        tutorial && tutorial->CurrentStepIs(UITutorialStep::TapScoutConfirmOk)) {
        const auto api = Make<TutorialCharacterShopTradeApi>();
        const auto trade = Make<TutorialRequestCharacterShopTradeModel>();
        trade->TutorialType = TutorialType::CharacterShop;
        trade->TutorialStep = TutorialStep::Step0;
        trade->CharacterShopItemId = item->Model->CharacterShopItemId;
        api->Param->TutorialRequestCharacterShopTrade = trade;
        Raise(item, Send(api));
        return;
    }
    if (item->IsFree())
        PurchaseFree(item);
    else if (item->Model->IsMoneyPayment)
        PurchaseWithMoney(item);
    else
        PurchaseInStore(item);
}

void CharacterShop::PurchaseFree(const Ptr<CharacterShopItem>& item) {
    // Shared by two paths: at once without a billing manager, or after both billing checks have
    // found nothing left over.
    const auto obtain = [this, item] {
        const auto api = Make<CharacterShopFreeObtainApi>();
        api->Param->CharacterShopItemId = item->Model->CharacterShopItemId;
        Raise(item, Send(api));
    };
    // Without a billing manager there is no store purchase to look for, so the free offer is
    // requested directly.
    if (!BillingManager::IsValid()) {
        obtain();
        return;
    }
    // A paid purchase that the server has not heard of goes first; the free offer waits for the next tap.
    BillingManager::I()
        ->CheckIncompleteProcess()
        ->ObserveFail(this, [this](const Error& error) { OnBillingException(error); })
        ->ObserveSuccess(this, [this, item, obtain] {
            BillingManager::I()->CheckIncompletedPurchase()->ObserveSuccess(
                Action<bool>(this, [this, item, obtain](bool incomplete) {
                    // The two outcomes exclude each other: when a purchase is left over, this tap
                    // requests no free offer.
                    if (incomplete)
                        ReprocessIncompletePurchase(item);
                    else
                        obtain();
                }));
        });
}

// Runs in three steps that each wait for the one before: the leftover purchase is processed, the
// player confirms the dialog, and only then is a new shop list requested. A missing list leaves
// the shelves as they are.
void CharacterShop::ReprocessIncompletePurchase(const Ptr<CharacterShopItem>& item) {
    BillingManager::I()->TryReprocessIncompletePurchase()->ObserveSuccess(this, [this, item] {
        CommonDialogParam::Ok(std::string(), Format(TextHolder::SystemTxt(TextIdSystem::DuplicatePurchase),
                                                    std::string(item->Model->Name)))
            ->OnSubmit(Action<>(this,
                                [this] {
                                    Send(Make<CharacterShopListApi>())
                                        ->ObserveSuccess(Action<Ptr<CharacterShopListResponse>>(
                                            this, [this](const Ptr<CharacterShopListResponse>& list) {
                                                if (list)
                                                    RefreshItems(list->CharacterShopShelves);
                                            }));
                                }))
            ->Show();
    });
}

// The server settles the trade; nothing is deducted or marked here, and OnPurchased comes only
// with a successful answer.
void CharacterShop::PurchaseWithMoney(const Ptr<CharacterShopItem>& item) {
    const auto api = Make<CharacterShopTradeApi>();
    api->Param->CharacterShopItemId = item->Model->CharacterShopItemId;
    Raise(item, Send(api));
}

// Does nothing without a billing manager. The callback tests the error first, and the result is
// read only when there is none. A restored purchase does not raise OnPurchased; it shows the
// dialog, and the shelves are refreshed once that is confirmed. The result is copied into that
// later step because the callback has returned by then.
void CharacterShop::PurchaseInStore(const Ptr<CharacterShopItem>& item) {
    if (!BillingManager::IsValid())
        return;
    BillingManager::I()
        ->StartBilling(item->Model->CharacterShopItemId, item->Model->Sku)
        ->Observe(Action<BillingResult, Error>(this, [this, item](const BillingResult& result, const Error& error) {
            if (error) {
                OnBillingException(error);
            } else if (!result.IsRestorePurchase()) {
                OnPurchased(item);
            } else {
                CommonDialogParam::Ok(std::string(), Format(TextHolder::SystemTxt(TextIdSystem::DuplicatePurchase),
                                                            std::string(item->Model->Name)))
                    ->OnSubmit(Action<>(this, [this, result] { OnRestored(result); }))
                    ->Show();
            }
        }));
}

// One result can carry several purchases. For a purchase of the characters 11 and 12, the single
// offers of 11 and of 12 are refreshed first, and then Find with both ids looks for the package.
// RefreshItem ignores an offer whose characters are not all in the records.
void CharacterShop::OnRestored(const BillingResult& result) {
    for (const Ptr<IPurchaseCharacter>& purchase : result.PurchaseResult) {
        if (!purchase)
            continue;
        std::vector<int32_t> ids;
        for (const Ptr<UserCharacterModel>& character : purchase->PurchaseCharacter()) {
            if (!character)
                continue;
            ids.push_back(character->PlayableCharacterId);
            if (const Ptr<Selectable> single = Find({character->PlayableCharacterId}))
                RefreshItem(single->Model);
        }
        if (!ids.empty()) {
            if (const Ptr<Selectable> whole = Find(ids))
                RefreshItem(whole->Model);
        }
    }
}

// The tests go from silent to specific: another kind of error, a code below 1 or a cancellation
// gives no text, a payment error gives the fixed text, and the rest show their code.
std::optional<std::string> CharacterShop::BillingFailureText(const Error& error) {
    const auto* failure = error.As<BillingException>();
    if (!failure || ToNumber(failure->ErrorCode) < 1 || ShowsNothing(failure->ErrorCode))
        return std::nullopt;
    if (IsPaymentError(failure->ErrorCode))
        return TextHolder::ErrorTxt(TextIdError::PaymentError);
    std::string code = std::to_string(ToNumber(failure->ErrorCode));
    // Result and ResultCode are appended without a separator between them: the integers 6 and 3
    // add "_63" to the code.
    if (failure->ErrorCode == BillingErrorCode::NativeFailResult)
        code += "_" + std::to_string(failure->Result) + std::to_string(failure->ResultCode);
    return Format(TextHolder::ErrorTxt(TextIdError::PurchaseError), code);
}

void CharacterShop::OnBillingException(const Error& error) {
    const std::optional<std::string> text = BillingFailureText(error);
    if (!text)
        return;
    Alert::Builder()
        .Message(*text)
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue([] {})
        .DontShowCancelButton()
        .PreventBackToTitleOnCancel()
        .Show();
    // The pointer needs no null check here, because BillingFailureText returns a text only for a
    // BillingException.
    if (const auto* failure = error.As<BillingException>(); IsReported(failure->ErrorCode)) {
        const auto report = Make<ClientErrorRegisterApi>();
        report->Param->Message = failure->what();
        NetworkManager::I()->Request(report, false);
    }
}

// The offers are copied and the selection is kept before Clear empties the collection. After
// AddRange the selected offer is found again by its id, since Select takes an entry of the
// refilled collection.
void CharacterShop::Resort(Collection& collection) {
    const Ptr<CharacterShopItem> selected = collection.Selected();
    std::vector<Ptr<CharacterShopItem>> items(collection.GetItems().begin(), collection.GetItems().end());
    std::ranges::stable_sort(items, [this](const Ptr<CharacterShopItem>& a, const Ptr<CharacterShopItem>& b) {
        return CalcDisplayPriority(*a->Model) > CalcDisplayPriority(*b->Model);
    });
    collection.Clear();
    collection.AddRange(items);
    if (!selected)
        return;
    for (const Ptr<Selectable>& entry : collection) {
        if (entry->Model->Model->CharacterShopItemId == selected->Model->CharacterShopItemId) {
            collection.Select(entry);
            return;
        }
    }
}

// Each item found is tested on its own characters: when 11 has just been gained, its single offer
// is marked, while a package of 11 and 12 waits for 12. This only marks; the order of the shelves
// is left to RefreshItem.
void CharacterShop::UpdatePurchased(int32_t playableCharacterId) {
    const auto markIfHeld = [this](const Ptr<CharacterShopItem>& item) {
        if (item && IsPurchased(*item->Model))
            item->SetPurchased();
    };
    markIfHeld(FindContainedPackage(playableCharacterId));
    markIfHeld(FindItem(playableCharacterId));
    Ptr<CharacterShopItem> free;
    if (TryFindItem(*Free, playableCharacterId, free))
        markIfHeld(free);
}

// All items that share a character are marked first and the shelves sorted afterwards. An offer
// that is not yet held whole is left untouched, so calling this too early changes nothing.
void CharacterShop::RefreshItem(const Ptr<CharacterShopItem>& item) {
    if (!item || !IsPurchased(*item->Model))
        return;
    item->SetPurchased();
    const auto& ids = item->Model->PlayableCharacterIds;
    for (const int32_t id : ids)
        UpdatePurchased(id);
    // Taking one free offer empties the whole free shelf. The single offer is looked up by its
    // first character, and its shelf is sorted again because its ownership has changed.
    if (item->IsFree()) {
        const Ptr<CharacterShopItem> single = !ids.empty() ? FindItem(ids.front()) : nullptr;
        Free->Clear();
        if (const Ptr<Collection> collection = FindCollection(single ? *single : *item))
            Resort(*collection);
        return;
    }
    // Sorts the rarity shelf of each character, so a package of a Rare4 and a Rare3 character
    // reorders both shelves. A character without a single offer leaves holder null and is passed
    // over.
    for (const int32_t id : ids) {
        Ptr<Collection> holder;
        Ptr<CharacterShopItem> found;
        for (const Ptr<Collection>& collection : {Rare4, Rare3, Rare2}) {
            if (TryFindItem(*collection, id, found))
                holder = collection;
        }
        if (holder)
            Resort(*holder);
    }
    Ptr<CharacterShopItem> free;
    // Stops at the first character that has a free offer, so the free shelf is sorted at most
    // once.
    if (std::ranges::any_of(ids, [&](int32_t id) { return TryFindItem(*Free, id, free); }))
        Resort(*Free);
}

void CharacterShop::RefreshItems(const WireArray<Ptr<CharacterShopShelfModel>>& shelves) {
    // The changed items are gathered first and refreshed after the loops, because RefreshItem
    // clears and refills the very collections that are being walked. The pointers in the vector
    // also keep the items alive through that.
    std::vector<Ptr<CharacterShopItem>> changed;
    for (const Ptr<CharacterShopShelfModel>& shelf : shelves) {
        if (!shelf)
            continue;
        for (const Ptr<CharacterShopItem>& item : GetCollection(shelf->CharacterShopItemLabel)->GetItems()) {
            const auto fresh = std::ranges::find_if(shelf->CharacterShopItems, [&](const auto& model) {
                return model && model->CharacterShopItemId == item->Model->CharacterShopItemId;
            });
            // Sets the item's stored flag against the current records, using the new model's
            // character list. An offer that is missing from the new shelves is not touched.
            if (fresh != shelf->CharacterShopItems.end() && item->IsPurchased() != IsPurchased(**fresh))
                changed.push_back(item);
        }
    }
    for (const Ptr<CharacterShopItem>& item : changed)
        RefreshItem(item);
}

} // namespace Velk
