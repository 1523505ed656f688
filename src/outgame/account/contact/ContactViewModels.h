#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/textinput/ValidationCheckTextFieldViewModel.h"
#include "data/account/AccountEnums.h"

namespace Velk {

struct ContactFormModel;

/// The contact form. The chosen type decides which fields are required and how each is checked; every choice of a
/// type or category that is complete empties the required fields again.
class ContactViewModel : public VelkViewModel {
public:
    /// The names are the binding paths.
    VELK_MEMBER_ENUM(PropertyNames, Email = 0, UserName = 1, ContactMessage = 2, BirthDay = 3, RegisterDate = 4,
                     DeviceInfo = 5, BillingInfoName = 6, BillingInfoNo = 7, BillingInfoDate = 8, BillingDate = 9,
                     CompanyName = 10, DepartmentName = 11, PersonInChargeName = 12, CompanyPhoneNumber = 13);
    using TextField = ValidationCheckTextFieldViewModel;
    using Names = std::vector<PropertyNames>;

    static constexpr int NONE = -1;
    static constexpr int MAX_MESSAGE_LENGTH = 1000;

    static const Names ApplicationEmptyCheckProperty;
    static const Names OpinionEmptyCheckProperty;
    static const Names AccountEmptyCheckProperty;
    static const Names CompanyEmptyCheckProperty;
    static const Names CharacterShopEmptyCheckProperty;
    static const Names CharacterShopBirthDayEmptyCheckProperty;

    /// The required fields of a type and category; none for any other combination.
    static const Names* GetTargetPropertyNames(int contactType, int contactCategory);
    /// Whether the type, and the category where it needs one, are chosen.
    static bool IsCompleteChoice(int contactType, int contactCategory);

    static TextField::ErrorType EmailValidation(const std::string& text, TextField::CheckType checkType);
    static TextField::ErrorType ContactMessageValidation(const std::string& text, TextField::CheckType checkType);
    static TextField::ErrorType PhoneValidation(const std::string& text, TextField::CheckType checkType);
    static TextField::ErrorType EmptyMessageValidation(const std::string& text, TextField::CheckType checkType);

    ContactViewModel();

    int ContactType() const { return m_ContactType.Get(); }
    int ContactCategory() const { return m_ContactCategory.Get(); }
    bool InteractableSubmit() const { return m_InteractableSubmit.Get(); }
    bool IsShowErrorPopup() const { return m_IsShowErrorPopup.Get(); }
    /// None until the chosen type needs it.
    Ptr<TextField> Field(PropertyNames name) const;

    /// Clears the category.
    void UpdateContactType(int contactType);
    void UpdateContactCategory(int contactCategory);
    void SetBirthDay(std::string_view text) { m_BirthDay.Set(text); }

    /// Checks every required field, so that each shows its own error.
    bool CheckIsValidForms();
    /// The record to send, with every field that has a text, whatever the type.
    Ptr<ContactFormModel> CreateForm() const;

    VELK_EVENT(ClickSubmit);
    VELK_EVENT(ClickContactType) { OnClickContactType(); }
    VELK_EVENT(ClickContactCategory) { OnClickContactCategory(); }
    VELK_EVENT(ClickRegisterDate) { OnClickRegisterDate(); }
    VELK_EVENT(ClickBirthDay) { OnClickBirthDay(); }
    VELK_EVENT(ClickPrivacyPolicy) { OnClickPrivacyPolicy(); }

    Action<> OnClickSubmit;
    Action<> OnClickContactType;
    Action<> OnClickContactCategory;
    Action<> OnClickRegisterDate;
    Action<> OnClickBirthDay;
    Action<> OnClickPrivacyPolicy;

private:
    DisposableProperty<Ptr<TextField>>* FieldProperty(PropertyNames name);
    void OnChangeChoice();
    void SetupFields(const Names& names);
    void OnErrorSolution();

    Property<int> m_ContactType{this, "ContactType", NONE};
    Property<int> m_ContactCategory{this, "ContactCategory", NONE};
    Property<bool> m_InteractableSubmit{this, "InteractableSubmit"};
    Property<bool> m_IsShowErrorPopup{this, "IsShowErrorPopup"};
    DisposableProperty<Ptr<TextField>> m_Email{this, "Email"};
    DisposableProperty<Ptr<TextField>> m_ContactMessage{this, "ContactMessage"};
    DisposableProperty<Ptr<TextField>> m_UserName{this, "UserName"};
    DisposableProperty<Ptr<TextField>> m_BillingDate{this, "BillingDate"};
    DisposableProperty<Ptr<TextField>> m_CompanyName{this, "CompanyName"};
    DisposableProperty<Ptr<TextField>> m_PersonInChargeName{this, "PersonInChargeName"};
    DisposableProperty<Ptr<TextField>> m_CompanyPhoneNumber{this, "CompanyPhoneNumber"};
    Property<std::string> m_BirthDay{this, "BirthDay"};
    Property<std::string> m_RegisterDate{this, "RegisterDate"};
    Property<std::string> m_DeviceInfo{this, "DeviceInfo"};
    Property<std::string> m_BillingInfoName{this, "BillingInfoName"};
    Property<std::string> m_BillingInfoNo{this, "BillingInfoNo"};
    Property<std::string> m_BillingInfoDate{this, "BillingInfoDate"};
    Property<std::string> m_DepartmentName{this, "DepartmentName"};
};

VELK_ENUM(ContactSelectDialogCategory, ContactType = 0, ContactCategory = 1);

/// The buttons of the type or category popup, one per value, named as the values are.
class SelectContactTypeDialogViewModel : public VelkViewModel {
public:
    void Setup(ContactSelectDialogCategory category, int selection, const std::vector<int>& activeButtons);

    /// The chosen value: the selected index plus 1.
    int Selected() const { return m_Selection.Get() + 1; }

    VELK_EVENT(ClickButton, int index) { m_Selection.Set(index); }
    VELK_EVENT(ClickOk) { OnClickOk(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

    Action<> OnClickOk;
    Action<> OnClickCancel;

private:
    Property<bool>* Button(std::string_view name);

    Property<int> m_CategoryType{this, "CategoryType"};
    Property<int> m_Selection{this, "Selection"};
    Property<bool> m_Application{this, "Application"};
    Property<bool> m_Opinion{this, "Opinion"};
    Property<bool> m_AccountLink{this, "AccountLink"};
    Property<bool> m_Company{this, "Company"};
    Property<bool> m_CharacterShop{this, "CharacterShop"};
    Property<bool> m_ApplicationQuest{this, "ApplicationQuest"};
    Property<bool> m_ApplicationParty{this, "ApplicationParty"};
    Property<bool> m_ApplicationFreeWalkQuest{this, "ApplicationFreeWalkQuest"};
    Property<bool> m_ApplicationRankingQuest{this, "ApplicationRankingQuest"};
    Property<bool> m_ApplicationFarm{this, "ApplicationFarm"};
    Property<bool> m_ApplicationOther{this, "ApplicationOther"};
    Property<bool> m_CharacterShopPurchaseNotReflected{this, "CharacterShopPurchaseNotReflected"};
    Property<bool> m_CharacterShopChangeAge{this, "CharacterShopChangeAge"};
};

} // namespace Velk
