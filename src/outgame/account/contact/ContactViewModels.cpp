/*
 * Holds the rules of the inquiry form and the buttons of its selection dialog. A change of type or
 * category decides whether the choice is complete, and a complete one builds fresh text fields
 * from that choice's name list. The same list drives validation on submit, so fields shown as
 * required and fields checked cannot drift apart. A failed submit raises an error notice that
 * clears once the fields pass, and CreateForm turns the current state into the model to send.
 */
#include "outgame/account/contact/ContactViewModels.h"

#include "app/text/StringUtilities.h"
#include "data/account/AccountRecords.h"
#include "engine/core/AppInfo.h"
#include "engine/core/strings/Unicode.h"

namespace Velk {
namespace {

using enum ContactViewModel::PropertyNames;
using ErrorType = ContactViewModel::TextField::ErrorType;
using CheckType = ContactViewModel::TextField::CheckType;

// A blank text becomes a default WireString, the same value CreateForm uses for a field that does
// not exist.
WireString TextOf(const std::string& text) {
    return text.empty() ? WireString() : WireString(text);
}

} // namespace

// Each list names both the fields to create and the fields to check for one choice. A name added
// here also needs a case in FieldProperty, or it is skipped without an error.
const ContactViewModel::Names ContactViewModel::ApplicationEmptyCheckProperty{Email, ContactMessage};
const ContactViewModel::Names ContactViewModel::OpinionEmptyCheckProperty{Email, ContactMessage};
const ContactViewModel::Names ContactViewModel::AccountEmptyCheckProperty{Email, UserName};
const ContactViewModel::Names ContactViewModel::CompanyEmptyCheckProperty{CompanyName, PersonInChargeName, Email,
                                                                          CompanyPhoneNumber, ContactMessage};
// The two shop lists differ only in BillingDate, which a missing purchase needs and a change of
// age does not.
const ContactViewModel::Names ContactViewModel::CharacterShopEmptyCheckProperty{Email, BillingDate, ContactMessage};
const ContactViewModel::Names ContactViewModel::CharacterShopBirthDayEmptyCheckProperty{Email, ContactMessage};

// Returns null for an unknown type, and for the shop type until one of its two categories is
// chosen. The result points at a static list and must not be freed.
const ContactViewModel::Names* ContactViewModel::GetTargetPropertyNames(int contactType, int contactCategory) {
    switch (static_cast<Velk::ContactType>(contactType)) {
    case ContactType::Application:
        return &ApplicationEmptyCheckProperty;
    case ContactType::Opinion:
        return &OpinionEmptyCheckProperty;
    case ContactType::AccountLink:
        return &AccountEmptyCheckProperty;
    case ContactType::Company:
        return &CompanyEmptyCheckProperty;
    case ContactType::CharacterShop:
        if (contactCategory == ToNumber(ContactCategory::CharacterShopPurchaseNotReflected)) {
            return &CharacterShopEmptyCheckProperty;
        }
        if (contactCategory == ToNumber(ContactCategory::CharacterShopChangeAge)) {
            return &CharacterShopBirthDayEmptyCheckProperty;
        }
        return nullptr;
    }
    return nullptr;
}

// Application needs a positive category that is not a shop one, and the shop type needs one of its
// own two. Other types from 1 up ignore the category. For example, Application with
// CharacterShopChangeAge is incomplete, while Opinion is complete with no category at all.
bool ContactViewModel::IsCompleteChoice(int contactType, int contactCategory) {
    const bool isShopCategory = contactCategory == ToNumber(ContactCategory::CharacterShopPurchaseNotReflected) ||
                                contactCategory == ToNumber(ContactCategory::CharacterShopChangeAge);
    if (contactType < 1) {
        return false;
    }
    if (contactType == ToNumber(ContactType::Application)) {
        return contactCategory > 0 && !isShopCategory;
    }
    if (contactType == ToNumber(ContactType::CharacterShop)) {
        return isShopCategory;
    }
    return true;
}

ErrorType ContactViewModel::EmailValidation(const std::string& text, CheckType checkType) {
    // An address is incomplete while it is being typed, so it is judged only on the other kinds of
    // check.
    if (checkType == CheckType::OnValueChange) {
        return ErrorType::None;
    }
    return text.empty() || !InputTextUtility::IsValidEmailAddress(text) ? ErrorType::ContentsError : ErrorType::None;
}

ErrorType ContactViewModel::ContactMessageValidation(const std::string& text, CheckType checkType) {
    // An empty message is accepted while typing, but the length limit below applies to every kind
    // of check.
    if (text.empty() && checkType != CheckType::OnValueChange) {
        return ErrorType::ContentsError;
    }
    // Counts UTF-16 units, not bytes or visible characters: an emoji outside the basic plane
    // counts as 2. A message of exactly MAX_MESSAGE_LENGTH units passes.
    return Unicode::Utf16Length(text) > MAX_MESSAGE_LENGTH ? ErrorType::CountError : ErrorType::None;
}

// Ignores the kind of check, so a wrong character is reported already while typing.
ErrorType ContactViewModel::PhoneValidation(const std::string& text, CheckType) {
    return InputTextUtility::IsValidDigit(text) ? ErrorType::None : ErrorType::ContentsError;
}

ErrorType ContactViewModel::EmptyMessageValidation(const std::string& text, CheckType checkType) {
    return checkType != CheckType::OnValueChange && text.empty() ? ErrorType::ContentsError : ErrorType::None;
}

ContactViewModel::ContactViewModel() {
    // Type and category share one handler, because completeness depends on the pair.
    m_ContactType.Observe(this, [this](int) { OnChangeChoice(); });
    m_ContactCategory.Observe(this, [this](int) { OnChangeChoice(); });
}

DisposableProperty<Ptr<ContactViewModel::TextField>>* ContactViewModel::FieldProperty(PropertyNames name) {
    switch (name) {
    case Email:
        return &m_Email;
    case ContactMessage:
        return &m_ContactMessage;
    case UserName:
        return &m_UserName;
    case BillingDate:
        return &m_BillingDate;
    case CompanyName:
        return &m_CompanyName;
    case PersonInChargeName:
        return &m_PersonInChargeName;
    case CompanyPhoneNumber:
        return &m_CompanyPhoneNumber;
    default:
        return nullptr;
    }
}

// The cast only lets this const method reuse the switch in FieldProperty; the property is read and
// not changed. Null means either an unknown name or a field not created yet.
Ptr<ContactViewModel::TextField> ContactViewModel::Field(PropertyNames name) const {
    const auto* property = const_cast<ContactViewModel*>(this)->FieldProperty(name);
    return property ? property->Get() : nullptr;
}

void ContactViewModel::UpdateContactType(int contactType) {
    m_ContactType.Set(contactType);
    // Clears the category so that one picked for the old type does not carry over to the new one.
    // The type is set first, so its handler may see the old category before this line.
    m_ContactCategory.Set(NONE);
}

void ContactViewModel::UpdateContactCategory(int contactCategory) {
    m_ContactCategory.Set(contactCategory);
}

void ContactViewModel::OnChangeChoice() {
    m_InteractableSubmit.Set(IsCompleteChoice(ContactType(), ContactCategory()));
    // An incomplete choice only disables submitting; the fields and the error notice stay as they
    // are until the choice is complete.
    if (!m_InteractableSubmit.Get()) {
        return;
    }
    if (const Names* names = GetTargetPropertyNames(ContactType(), ContactCategory())) {
        SetupFields(*names);
    }
    // The fields were just replaced and have not been checked, so a notice about the old ones no
    // longer applies.
    m_IsShowErrorPopup.Set(false);
}

void ContactViewModel::SetupFields(const Names& names) {
    for (const PropertyNames name : names) {
        auto* property = FieldProperty(name);
        if (!property) {
            continue;
        }
        // Fields must be non-empty by default; the email, message and phone number replace this
        // with a rule of their own.
        TextField::Validator validator = &EmptyMessageValidation;
        if (name == Email) {
            validator = &EmailValidation;
        } else if (name == ContactMessage) {
            validator = &ContactMessageValidation;
        } else if (name == CompanyPhoneNumber) {
            validator = &PhoneValidation;
        }
        // Takes the old field out before its replacement is made. Text typed into it is not
        // carried over, even if the new choice asks for the same field.
        property->Set(nullptr);
        const auto field = Make<TextField>(validator);
        // Attached before the field is published through the property, so no correction in it can
        // go unheard.
        field->OnErrorSolution.Add(this, &ContactViewModel::OnErrorSolution);
        property->Set(field);
    }
}

bool ContactViewModel::CheckIsValidForms() {
    const Names* names = GetTargetPropertyNames(ContactType(), ContactCategory());
    if (!IsCompleteChoice(ContactType(), ContactCategory()) || !names || names->empty()) {
        return false;
    }
    bool isValid = true;
    for (const PropertyNames name : *names) {
        if (const Ptr<TextField> field = Field(name)) {
            // Runs for every field, even after one has failed, so the player sees all the errors
            // at once instead of one per attempt.
            field->ValidationCheck();
            isValid = isValid && !field->IsError();
        }
    }
    return isValid;
}

void ContactViewModel::ClickSubmit() {
    if (CheckIsValidForms()) {
        OnClickSubmit();
    } else {
        // Besides showing the notice, this flag makes later corrections recheck the form in
        // OnErrorSolution.
        m_IsShowErrorPopup.Set(true);
    }
}

void ContactViewModel::OnErrorSolution() {
    // Without this test, correcting one field before any failed submit would check the whole form
    // and mark fields the player has not reached.
    if (m_IsShowErrorPopup.Get()) {
        // The notice goes only when every required field passes: with two wrong fields, correcting
        // the first leaves it up.
        m_IsShowErrorPopup.Set(!CheckIsValidForms());
    }
}

Ptr<ContactFormModel> ContactViewModel::CreateForm() const {
    const auto form = Make<ContactFormModel>();
    const auto textOf = [this](PropertyNames name) {
        const Ptr<TextField> field = Field(name);
        return field ? TextOf(field->Text()) : WireString();
    };
    form->ContactType = static_cast<Velk::ContactType>(ContactType());
    // Only these two types have categories; for the others the form keeps its default.
    if (ContactType() == ToNumber(ContactType::Application) || ContactType() == ToNumber(ContactType::CharacterShop)) {
        form->ContactCategory = static_cast<Velk::ContactCategory>(ContactCategory());
    }
    form->OsVersion = AppInfo::OperatingSystem();
    form->AppVersion = AppInfo::Version();
    form->DeviceName = AppInfo::DeviceModel();
    form->MailAddress = textOf(Email);
    form->AccountLinkUserName = textOf(UserName);
    // The birthday and the values read directly from properties are not in the required lists, so
    // they can be blank without holding back a submit.
    form->AccountLinkBirthday = TextOf(m_BirthDay.Get());
    form->AccountLinkGameStartDate = TextOf(m_RegisterDate.Get());
    form->AccountLinkGamePlayDeviceName = TextOf(m_DeviceInfo.Get());
    form->AccountLinkRecentPurchaseItemName = TextOf(m_BillingInfoName.Get());
    form->AccountLinkRecentPurchaseOrderId = TextOf(m_BillingInfoNo.Get());
    form->AccountLinkRecentPurchaseDate = TextOf(m_BillingInfoDate.Get());
    form->CharacterShopPurchaseDate = textOf(BillingDate);
    form->CompanyName = textOf(CompanyName);
    form->CompanyDepartmentName = TextOf(m_DepartmentName.Get());
    form->CompanyPersonInChargeName = textOf(PersonInChargeName);
    form->CompanyPhoneNumber = textOf(CompanyPhoneNumber);
    form->ContactMessage = textOf(ContactMessage);
    return form;
}

void SelectContactTypeDialogViewModel::Setup(ContactSelectDialogCategory category, int selection,
                                             const std::vector<int>& activeButtons) {
    m_CategoryType.Set(ToNumber(category));
    m_Selection.Set(selection);
    // Only turns buttons on. Those not listed keep their state, so use a fresh view model for a
    // different list.
    for (const int value : activeButtons) {
        // The two enums are numbered separately, so the category of the dialog decides which one a
        // value is looked up in.
        const std::string name = category == ContactSelectDialogCategory::ContactType
                                     ? EnumName(static_cast<Velk::ContactType>(value))
                                     : EnumName(static_cast<Velk::ContactCategory>(value));
        if (Property<bool>* button = Button(name)) {
            button->Set(true);
        }
    }
}

Property<bool>* SelectContactTypeDialogViewModel::Button(std::string_view name) {
    // The names must match the enumerators as EnumName spells them. A renamed or new enumerator
    // without an entry here yields null, and Setup then leaves its button off. The table is local
    // because it holds addresses of this instance's members.
    const std::pair<std::string_view, Property<bool>*> buttons[] = {
        {"Application", &m_Application},
        {"Opinion", &m_Opinion},
        {"AccountLink", &m_AccountLink},
        {"Company", &m_Company},
        {"CharacterShop", &m_CharacterShop},
        {"ApplicationQuest", &m_ApplicationQuest},
        {"ApplicationParty", &m_ApplicationParty},
        {"ApplicationFreeWalkQuest", &m_ApplicationFreeWalkQuest},
        {"ApplicationRankingQuest", &m_ApplicationRankingQuest},
        {"ApplicationFarm", &m_ApplicationFarm},
        {"ApplicationOther", &m_ApplicationOther},
        {"CharacterShopPurchaseNotReflected", &m_CharacterShopPurchaseNotReflected},
        {"CharacterShopChangeAge", &m_CharacterShopChangeAge},
    };
    const auto found = std::ranges::find(buttons, name, &std::pair<std::string_view, Property<bool>*>::first);
    return found != std::end(buttons) ? found->second : nullptr;
}

} // namespace Velk
