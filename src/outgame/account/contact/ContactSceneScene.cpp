/*
 * Runs the inquiry form: it opens the layout, wires the view model's clicks to dialogs, and sends
 * the finished form. Choices made in the selection dialogs go straight back to the view model,
 * which decides what fields are needed and checks them. Only after those checks does a submit
 * click reach this scene, which builds the request and closes once the player has dismissed the
 * success message.
 */
#include "outgame/account/contact/ContactSceneScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/input/InputDateDialogScene.h"
#include "app/systemui/webview/UIWebViewScene.h"
#include "data/account/AccountRecords.h"
#include "engine/core/format/Format.h"
#include "net/endpoints/SupportApis.h"
#include "outgame/account/contact/ContactViewModels.h"
#include "outgame/account/contact/SelectContactTypeDialogScene.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using enum ContactType;
using enum ContactCategory;

} // namespace

VELK_REGISTER(ContactSceneScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
}

std::string ContactSceneScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::ContactUs);
}

Routine ContactSceneScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI("New/Inquiry/UIInquiry", /*isABLoad=*/false);
    const Ptr<UIInstance> header = SetupOutGameHeader(100);
    // The header can be null, in which case only the layout is waited for.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });

    m_ViewModel = Make<ContactViewModel>();
    m_ViewModel->OnClickBirthDay.Add(this, &ContactSceneScene::OnClickBirthDay);
    m_ViewModel->OnClickContactCategory.Add(this, &ContactSceneScene::OnClickContactCategory);
    m_ViewModel->OnClickContactType.Add(this, &ContactSceneScene::OnClickContactType);
    m_ViewModel->OnClickPrivacyPolicy = &UIWebViewScene::ShowPrivacyPolicy;
    m_ViewModel->OnClickRegisterDate.Add(this, &ContactSceneScene::OnClickRegisterDate);
    m_ViewModel->OnClickSubmit.Add(this, &ContactSceneScene::Submit);
    layout->SetViewModel(m_ViewModel);
}

bool ContactSceneScene::Back() {
    Complete();
    return true;
}

void ContactSceneScene::OnClickContactType() {
    // The view model exists only after the layout has loaded, so there is nothing to choose for
    // before that.
    if (!m_ViewModel) {
        return;
    }
    const int chosen = m_ViewModel->ContactType();
    // A value below 1 counts as no choice yet, and the dialog then opens on Application. This only
    // preselects; the view model changes when the player picks.
    const auto current = static_cast<ContactType>(chosen >= 1 ? chosen : ToNumber(Application));
    PushIfActive<SelectContactTypeDialogScene>(Make<SelectContactTypeDialogScene::Parameter>(
        current, Action<int>(m_ViewModel, &ContactViewModel::UpdateContactType),
        std::vector{Application, Opinion, AccountLink, Company, CharacterShop}));
}

void ContactSceneScene::OnClickContactCategory() {
    if (!m_ViewModel) {
        return;
    }
    // The shop type has two categories of its own; any other type gets the six application
    // categories.
    const bool isShop = m_ViewModel->ContactType() == ToNumber(CharacterShop);
    const int chosen = m_ViewModel->ContactCategory();
    // With nothing chosen, the shop type preselects CharacterShopPurchaseNotReflected and other
    // types preselect ApplicationQuest. An earlier choice is kept as the selection.
    const auto current = static_cast<ContactCategory>(
        chosen >= 1 ? chosen : ToNumber(isShop ? CharacterShopPurchaseNotReflected : ApplicationQuest));
    // The dialog turns on a button for each value listed here, so a new category has to be added
    // to this list as well as to the view model's rules.
    const std::vector values = isShop
                                   ? std::vector{CharacterShopChangeAge, CharacterShopPurchaseNotReflected}
                                   : std::vector{ApplicationFarm,  ApplicationFreeWalkQuest, ApplicationOther,
                                                 ApplicationParty, ApplicationQuest,         ApplicationRankingQuest};
    PushIfActive<SelectContactTypeDialogScene>(Make<SelectContactTypeDialogScene::Parameter>(
        current, Action<int>(m_ViewModel, &ContactViewModel::UpdateContactCategory), values));
}

void ContactSceneScene::OnClickBirthDay() {
    const auto parameter = Make<InputDateDialogScene::Parameter>();
    // The year and month are stored as formatted text, and CreateForm sends that same text as the
    // birthday.
    parameter->onOk = {this, [this](int year, int month) {
                           if (m_ViewModel) {
                               m_ViewModel->SetBirthDay(
                                   Format(TextHolder::CommonTxt(TextIdCommon::DateFormat), year, month));
                           }
                       }};
    PushIfActive<InputDateDialogScene>(parameter);
}

// Uses the view model without a check because it is reached through that view model's own
// OnClickSubmit, raised when the required fields have passed.
void ContactSceneScene::Submit() {
    const auto api = Make<ContactSendApi>();
    api->Param->ContactForm = m_ViewModel->CreateForm();
    // Only success is handled here, so after a failed request the form stays open with what was
    // typed.
    Request(api)->ObserveSuccess(this, [this] {
        // The scene completes from the dialog's finish callback, so the message is shown over the
        // form before it goes.
        CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::SubmitSucceeded))
            ->OnFinish({this, [this] { Complete(); }})
            ->Show();
    });
}

} // namespace Velk
