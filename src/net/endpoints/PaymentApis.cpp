/*
 * Registers the fields of the purchase messages for the mobile stores and Steam. Passwords,
 * receipts, signatures and tickets are marked with Secret, while product and order ids are not.
 */
#include "net/endpoints/PaymentApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(PaymentCanPurchaseRequest, ProductId, Password).Secret("Password");
VELK_RECORD(PaymentCanPurchaseResponse, IsStopper);
// Secret takes one name per call, so the two fields need two chained calls. The strings must
// follow any renaming of the members.
VELK_RECORD(PaymentAndroidPurchaseRequest, Signature, Data, PurchaseLocale).Secret("Signature").Secret("Data");
VELK_RECORD(PaymentAndroidPurchaseResponse, UserCharacters);
VELK_RECORD(PaymentIosPurchaseRequest, ReceiptData, PurchaseLocales).Secret("ReceiptData");
VELK_RECORD(PaymentIosPurchaseResponse, UserCharacters, PurchasedSkus);
VELK_RECORD(SteamPaymentAuthenticateRequest, Ticket).Secret("Ticket");
VELK_RECORD(SteamPaymentAuthenticateResponse, UserSetting, TermsOfService, IsJp);
VELK_RECORD(SteamPaymentCanPurchaseRequest, ProductId, Password).Secret("Password");
VELK_RECORD(SteamPaymentCanPurchaseResponse, IsStopper);
VELK_RECORD(SteamPaymentIssueOrderIdRequest);
VELK_RECORD(SteamPaymentIssueOrderIdResponse, OrderId);
VELK_RECORD(SteamPaymentPurchaseRequest, OrderId, ItemId);
// An empty list is right here: the answer has no members, and the characters come with
// SteamPaymentFinishResponse.
VELK_RECORD(SteamPaymentPurchaseResponse);
VELK_RECORD(SteamPaymentFinishRequest, OrderId);
VELK_RECORD(SteamPaymentFinishResponse, OrderId, UserCharacters);
VELK_RECORD(SteamPaymentRecoverRequest);
VELK_RECORD(SteamPaymentRecoverResponse, Recovered, OrderId, UserCharacters);

} // namespace Velk
