/*
 * Checks the contact form in two layers. The ContactFormTest cases work on the view model alone:
 * its validation rules, when it may be submitted, and the record it builds. The ContactTest cases
 * open the screen, tap and type as a player would, find nodes by path, and compare error texts and
 * the requests that reach the server. In both, the chosen type decides which fields and categories
 * count, and choosing another type clears part of what was entered.
 */
#include "AccountScreens.h"
#include "data/account/AccountRecords.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "outgame/account/contact/ContactSceneScene.h"
#include "outgame/account/contact/ContactViewModels.h"
#include "outgame/account/contact/SelectContactTypeDialogScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Player.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;
using Field = ContactViewModel::TextField;
using enum Field::CheckType;
using enum Field::ErrorType;

class ContactTest : public AccountScreenTest {
protected:
    // Opens the selection dialog with the given button, taps an entry and confirms. A failed
    // assertion leaves only this helper, and the calling test goes on.
    static void Choose(std::string_view button, std::string_view value) {
        Press(button);
        ASSERT_TRUE(TopScreen().As<SelectContactTypeDialogScene>());
        // The prefix limits the tap to the dialog's own entries: "Opinion" becomes "Body/Opinion".
        Press(std::string("Body/") + std::string(value));
        Press("Buttons/Ok");
    }

    /// The send button wears the main action's look once the type and category are complete; it takes taps either
    /// way, so that an incomplete form can say what it lacks.
    static bool LooksReady(std::string_view button) {
        const Handle<SceneObject> node = FindUI(button);
        // Compares the sprite itself with the loaded resource. A button that is not found counts
        // as not ready.
        return node && node->GetComponent<Image>()->GetSprite() == Resources::Load<Sprite>("UI/Art/ButtonPrimary");
    }
};

VELK_ACCOUNT_SUITE(ContactTest);

TEST(ContactFormTest, EachFieldIsCheckedByItsOwnRule) {
    struct Case {
        // The checks are static and share one signature, so a single table can hold cases for
        // different fields.
        Field::ErrorType (*validate)(const std::string&, Field::CheckType);
        std::string text;
        Field::CheckType check;
        Field::ErrorType expected;
    };
    // The same text can pass while it is typed and fail on submitting. "player@" is accepted on a
    // value change because the player may still be typing, and an empty message is refused only by
    // the manual check. Faults that more typing cannot cure are reported at once: the hyphen in
    // "03-1234", or the 1001st character of a message whose limit is 1000.
    const Case cases[] = {
        {&ContactViewModel::EmailValidation, "player@", OnValueChange, None},
        {&ContactViewModel::EmailValidation, "player@example", Manual, ContentsError},
        {&ContactViewModel::EmailValidation, "player.example.com", Manual, ContentsError},
        {&ContactViewModel::EmailValidation, "", OnErrorValueChange, ContentsError},
        {&ContactViewModel::EmailValidation, "player@example.com", Manual, None},
        {&ContactViewModel::ContactMessageValidation, std::string(1000, 'x'), Manual, None},
        {&ContactViewModel::ContactMessageValidation, std::string(1001, 'x'), OnValueChange, CountError},
        {&ContactViewModel::ContactMessageValidation, "", OnValueChange, None},
        {&ContactViewModel::ContactMessageValidation, "", Manual, ContentsError},
        {&ContactViewModel::PhoneValidation, "03-1234", OnValueChange, ContentsError},
        {&ContactViewModel::PhoneValidation, "031234", Manual, None},
        {&ContactViewModel::EmptyMessageValidation, "", OnValueChange, None},
        {&ContactViewModel::EmptyMessageValidation, "", Manual, ContentsError},
    };
    for (const Case& test : cases) {
        // Cut to 20 characters, so that a failure with the longest messages stays readable.
        EXPECT_EQ(test.validate(test.text, test.check), test.expected) << test.text.substr(0, 20);
    }
}

TEST(ContactFormTest, OnlyACompleteChoiceAllowsSubmitting) {
    const auto form = Make<ContactViewModel>();
    EXPECT_FALSE(form->InteractableSubmit());
    form->UpdateContactType(ToNumber(ContactType::Application));
    EXPECT_FALSE(form->InteractableSubmit());
    // This category belongs to the character shop and not to the Application type chosen above, so
    // the form stays incomplete.
    form->UpdateContactCategory(ToNumber(ContactCategory::CharacterShopChangeAge));
    EXPECT_FALSE(form->InteractableSubmit());
    form->UpdateContactCategory(ToNumber(ContactCategory::ApplicationOther));
    EXPECT_TRUE(form->InteractableSubmit());

    form->Field(ContactViewModel::PropertyNames::Email)->SetText("player@example.com");
    // Opinion has no categories, so the category chosen for Application must not linger.
    form->UpdateContactType(ToNumber(ContactType::Opinion));
    EXPECT_EQ(form->ContactCategory(), ContactViewModel::NONE);
    EXPECT_EQ(form->Field(ContactViewModel::PropertyNames::Email)->Text(), "") << "a new type empties its fields";

    // The form is complete by type but its fields are empty, so the click raises the error instead
    // of sending. The error stays until both the address and the message are valid.
    form->ClickSubmit();
    EXPECT_TRUE(form->IsShowErrorPopup());
    form->Field(ContactViewModel::PropertyNames::Email)->SetText("player@example.com");
    EXPECT_TRUE(form->IsShowErrorPopup()) << "the message is still missing";
    form->Field(ContactViewModel::PropertyNames::ContactMessage)->SetText("Hello");
    form->Field(ContactViewModel::PropertyNames::ContactMessage)->ValidationCheck();
    EXPECT_FALSE(form->IsShowErrorPopup());
}

TEST(ContactFormTest, TheRecordCarriesEveryTypedFieldAndACategoryOnlyWhereItBelongs) {
    const auto form = Make<ContactViewModel>();
    form->UpdateContactType(ToNumber(ContactType::Company));
    form->Field(ContactViewModel::PropertyNames::CompanyName)->SetText("Velk Works");
    form->Field(ContactViewModel::PropertyNames::Email)->SetText("desk@example.com");
    // Only the fields that the new type uses are emptied. AccountLink has an address too, so that
    // one is cleared, while the company name, which it does not show, survives into the record.
    form->UpdateContactType(ToNumber(ContactType::AccountLink));
    form->Field(ContactViewModel::PropertyNames::UserName)->SetText("Ria");
    form->SetBirthDay("2001/5");

    const Ptr<ContactFormModel> record = form->CreateForm();
    EXPECT_EQ(record->ContactType, ContactType::AccountLink);
    EXPECT_FALSE(record->ContactCategory);
    EXPECT_EQ(record->CompanyName, "Velk Works") << "a field of an earlier type is sent as well";
    EXPECT_EQ(record->MailAddress, "") << "the new type's fields start empty";
    EXPECT_EQ(record->AccountLinkUserName, "Ria");
    EXPECT_EQ(record->AccountLinkBirthday, "2001/5");
    // A message that was never entered is marked absent, whereas the cleared address above is an
    // empty string; the record keeps the two apart.
    EXPECT_TRUE(record->ContactMessage.IsAbsent());
    EXPECT_FALSE(record->AppVersion.empty());

    // The counterpart to the empty category above: a type that has categories passes the chosen
    // one on.
    form->UpdateContactType(ToNumber(ContactType::CharacterShop));
    form->UpdateContactCategory(ToNumber(ContactCategory::CharacterShopChangeAge));
    EXPECT_EQ(form->CreateForm()->ContactCategory, ContactCategory::CharacterShopChangeAge);
}

TEST_P(ContactTest, TheFormIsSentAndTheScreenCloses) {
    const auto screen = PushScreen<ContactSceneScene>();
    Screenshot("contact");
    EXPECT_FALSE(LooksReady("Buttons/Submit"));
    // The incomplete form still takes the tap and answers with the notice.
    Press("Submit");
    EXPECT_TRUE(FindUI("Notice"));

    Choose("Type/Value", "CharacterShop");
    EXPECT_FALSE(LooksReady("Buttons/Submit")) << "the shop's inquiries need a category";
    Press("ShopCategory/Value");
    Screenshot("contact-category");
    // The dialog lists the categories of the chosen type only, so the shop's are there and the
    // application's are not.
    EXPECT_TRUE(FindUI("Body/CharacterShopChangeAge"));
    EXPECT_FALSE(FindUI("Body/ApplicationQuest"));
    EXPECT_TRUE(FindUI("Body/CharacterShopPurchaseNotReflected/Selected")) << "the first shop category is preselected";
    Press("Buttons/Cancel");

    // Switching to a type without categories makes the form complete without another choice.
    Choose("Type/Value", "Opinion");
    EXPECT_TRUE(LooksReady("Buttons/Submit")) << "a type without categories is complete at once";
    Fill("Email/Field/Input", "player@example.com");
    Fill("ContactMessage/Field/Input", "More monsters, please.");
    Screenshot("contact-filled");
    Press("Buttons/Submit");
    ASSERT_EQ(server.Requests("/api/contact/send").size(), 1u);
    EXPECT_FALSE(TextOfUI("Body/Message").empty());
    // This button belongs to the message shown after sending; closing that message closes the
    // contact screen as well.
    Press("Submit");
    EXPECT_FALSE(screen);
}

// Each refused field names its own fault, and the notice under the form asks for the entries to be checked.
TEST_P(ContactTest, EachRefusedFieldSaysWhatIsWrongWithIt) {
    PushScreen<ContactSceneScene>();
    Choose("Type/Value", "Company");
    // Sent with nothing filled in, so each required field reports that it is empty.
    Press("Buttons/Submit");
    EXPECT_EQ(TextOfUI("Notice"), TextHolder::ErrorTxt(TextIdError::ErrorInputContents));
    const std::string missing = TextHolder::ErrorTxt(TextIdError::InquiryErrorNotEntered);
    EXPECT_EQ(TextOfUI("Email/Field/Error/Empty"), missing);
    EXPECT_EQ(TextOfUI("CompanyPhoneNumber/Field/Error/Empty"), missing);
    EXPECT_EQ(TextOfUI("ContactMessage/Field/Error/Empty"), missing);

    // Each entry now breaks a different rule: an address without a dot in its domain, a phone
    // number with a hyphen, and a message one character over the limit.
    Fill("Email/Field/Input", "player@example");
    // The company's fields run past the bottom of the form.
    FindUI("Form")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
    // Gives the new scroll position time to take effect before the lower fields are used.
    RunFrames(2);
    Fill("CompanyPhoneNumber/Field/Input", "03-1234");
    Fill("ContactMessage/Field/Input", std::string(1001, 'x'));
    Press("Buttons/Submit");
    // The earlier fault must disappear when the new one is shown, so a field never gives two
    // reasons at once.
    EXPECT_FALSE(FindUI("Email/Field/Error/Empty"));
    EXPECT_EQ(TextOfUI("Email/Field/Error/Invalid"), TextHolder::ErrorTxt(TextIdError::InquiryErrorMailAddress));
    EXPECT_FALSE(FindUI("CompanyPhoneNumber/Field/Error/Empty"));
    EXPECT_EQ(TextOfUI("CompanyPhoneNumber/Field/Error/Invalid"),
              TextHolder::ErrorTxt(TextIdError::InquiryErrorTextType));
    EXPECT_FALSE(FindUI("ContactMessage/Field/Error/Empty"));
    EXPECT_EQ(TextOfUI("ContactMessage/Field/Error/TooLong"), TextHolder::ErrorTxt(TextIdError::InquiryErrorWordCount));
    Screenshot("contact-refused");
}

// The form at rest, its send button in either look, draws without allocating.
TEST_P(ContactTest, TheFormAtRestAllocatesNothing) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    PushScreen<ContactSceneScene>();
    // Both passes use the same screen, so the untouched form has to come first.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "a type chosen" : "nothing chosen");
        if (chosen)
            Choose("Type/Value", "Opinion");
        // Lets the opening of the screen, or the choice just made, settle, so that only drawing at
        // rest is counted over the next 30 frames.
        RunSeconds(1);
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before);
    }
}

} // namespace
} // namespace Velk
