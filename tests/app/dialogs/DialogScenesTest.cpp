/*
 * Pushes the dialog scenes with sample parameters, once in English and once in Japanese, and works
 * them through taps, keys and drags as a player would. SetUp starts the screens in the language
 * under test; Press taps a button and lets the transitions end, so that the checks after it see a
 * settled stack. A scene handle that tests false shows that its dialog has closed, and callbacks
 * or a counter on the scene below show what it reported. Pictures are taken while the dialog under
 * test is still on top.
 */
#include "app/dialogs/CommonDialogScene.h"
#include "app/dialogs/VariousInformationDialogScene.h"
#include "app/dialogs/currency/MoneyChangeDialogScene.h"
#include "app/dialogs/currency/UseMoneyConfirmDialogScene.h"
#include "app/dialogs/custom/CustomizableDialogScene.h"
#include "app/dialogs/input/InputDateDialogScene.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/dialogs/items/CommonDialogItemListScene.h"
#include "app/dialogs/items/CommonDialogThumbnailListScene.h"
#include "data/account/AccountRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/content/Resources.h"
#include "engine/ui/widgets/InputField.h"
#include "outgame/account/contact/ContactSceneScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Stands below the money dialog and counts the Submit events that reach it.
class SpendingScene : public UIScene<> {
public:
    // The count goes up before the comparison, so already the first call returns true.
    bool Spend() { return ++timesSpent > 0; }

    int timesSpent = 0;
};

VELK_REGISTER(SpendingScene) {
    VELK_SCENE_EVENT(UseMoneyConfirmDialogScene::SceneEvent::Submit, Spend);
}

/// Runs in each language. VELK_SCREENSHOTS gets a picture of every layout.
class DialogScenesTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { StartScreens(GetParam()); }

    // The language ends the name, so that the runs don't overwrite each other's pictures.
    void Screenshot(const std::string& name) { m_Screen.Screenshot(name + "-" + EnumName(GetParam())); }

    static void Press(std::string_view button) {
        Tap(FindUI(button));
        SettleScreens();
    }

    static const std::string& Header() { return TextHolder::ButtonTxt(TextIdButton::OK3); }
    static const std::string& Message() { return TextHolder::SystemTxt(TextIdSystem::ConfirmClearCache); }

    static std::vector<Ptr<GeneralItemModel>> Coins(int stacks) {
        // The vector copies one pointer, so all entries are the same model of count 3. The lists
        // must still show one child for each entry.
        return std::vector(static_cast<std::size_t>(stacks), GeneralItemModel::Create(GeneralItemType::Money, 0, 3));
    }

    OffScreen m_Screen;
};

INSTANTIATE_TEST_SUITE_P(, DialogScenesTest, ::testing::Values(Language::English, Language::Japanese),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(DialogScenesTest, CommonDialogsGrowWithTheirMessage) {
    std::string longMessage;
    for (int i = 0; i < 8; ++i) {
        longMessage += Message();
    }
    const std::pair<const char*, Ptr<CommonDialogParam>> dialogs[] = {
        {"small", CommonDialogParam::YesNo(Message())},
        {"large", CommonDialogParam::ThreeButton(Header(), longMessage)
                      ->MiddleButtonText(TextHolder::ButtonTxt(TextIdButton::BackToTitle))},
        {"black", CommonDialogParam::Ok(Header(), Message())->ColorBlack()},
    };
    for (const auto& [name, dialog] : dialogs) {
        PushScreen<CommonDialogScene>(dialog);
        Screenshot(std::string("dialog-") + name);
        const auto message = FindUI("Message")->GetComponent<Text>();
        // The text may need at most half a unit more height than its rectangle has, which leaves
        // room for rounding.
        EXPECT_LE(message->PreferredHeight(), message->GetRectTransform()->Size().y + 0.5f) << name;
        Press("Submit");
    }
}

TEST_P(DialogScenesTest, ItemListsShowEveryItemAndReportWhenGone) {
    int completions = 0;
    const Action<> count = [&] { ++completions; };

    PushScreen<CommonDialogItemListScene>(Make<UICommonDialogItemListParam>(Header(), Message(), Coins(5), count));
    Screenshot("item-list");
    EXPECT_EQ(FindUI("Items/Viewport/Content")->Children().size(), 5u);
    EXPECT_TRUE(TextOfUI("Description").ends_with("×3"));
    Press("Ok");

    // No completion action is passed here, so the final count is 2 for three lists. An empty list
    // must leave out the Items object altogether.
    PushScreen<CommonDialogItemListScene>(Make<UICommonDialogItemListParam>(Header(), Message(), Coins(0)));
    EXPECT_FALSE(FindUI("Items"));
    Press("Ok");

    PushScreen<CommonDialogThumbnailListScene>(Make<UICommonDialogThumbnailListParam>(Header(), Coins(14), count));
    Screenshot("thumbnail-list");
    EXPECT_EQ(FindUI("Items/Viewport/Content")->Children().size(), 14u);
    Press("Ok");
    EXPECT_EQ(completions, 2);
}

TEST_P(DialogScenesTest, ACustomButtonActsAndThenCloses) {
    const auto textTemplate = Resources::Load<SceneObject>("UI/CustomizableDialogText");
    const auto buttonTemplate = Resources::Load<SceneObject>("UI/CustomizableDialogButton");
    int clicks = 0;

    const auto text = Make<UICustomizableDialogTextItem::TextParam>();
    text->Text = Message();
    const auto button = Make<UICustomizableDialogButton::ButtonParam>();
    button->ButtonText = Header();
    // Index 1 puts the button second under Buttons, which is how GetChild(1) finds it below.
    button->SiblingIndex = 1;
    button->OnClickAction = [&] { ++clicks; };
    const auto param = Make<UICustomizableDialogParam>();
    param->HasCloseButton = true;
    param->Items = {{textTemplate->GetComponent<UICustomizableDialogItemBase>(), text}};
    param->ButtonItemInfo = {{buttonTemplate->GetComponent<UICustomizableDialogItemBase>(), button}};

    const auto scene = PushScreen<CustomizableDialogScene>(param);
    Screenshot("customizable");
    EXPECT_FALSE(FindUI("Banner"));
    EXPECT_EQ(TextOfUI("Body"), Message());
    Tap(FindUI("Buttons")->GetTransform()->GetChild(1));
    SettleScreens();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scene);
}

TEST_P(DialogScenesTest, TheInputDialogStaysUntilItsTextIsAccepted) {
    std::vector<std::string> accepted;
    const auto scene = PushScreen<InputFieldDialogScene>(Make<InputFieldDialogScene::Parameter>(
        TextHolder::SystemTxt(TextIdSystem::InputComment), "", true, true, &InputFieldDialogScene::ValidateComment,
        [&](const std::string& text, const Action<>&) { accepted.push_back(text); }));
    Screenshot("input");
    const auto field = FindUI("Input")->GetComponent<InputField>();

    Tap(field);
    // A lone space must be dropped, which leaves the field empty and Ok disabled.
    Type(" ");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(FindUI("Ok")->GetComponent<Selectable>()->Interactable());

    // One character over the limit of 30: Ok opens a message that names the limit, and Submit
    // dismisses that message, not the input dialog.
    Type(std::string(31, 'a'));
    Press("Ok");
    EXPECT_NE(TextOfUI("Message").find("30"), std::string::npos);
    Press("Submit");
    // With the message gone, neither Escape nor a tap outside may close the input dialog or lose
    // its 31 characters.
    PressKey(Key::Escape);
    TapAt({8, 8});
    SettleScreens();
    ASSERT_EQ(TopScreen(), scene);
    EXPECT_EQ(field->GetText().size(), 31u);

    // Exactly 30 is still allowed, and only now do the callback and the closing follow.
    field->SetText(std::string(30, 'a'));
    Press("Ok");
    EXPECT_EQ(accepted, std::vector{std::string(30, 'a')});
    EXPECT_FALSE(scene);
}

TEST_P(DialogScenesTest, TheDateDialogReportsOnlyAWholeDate) {
    using Dates = std::vector<std::pair<int, int>>;
    Dates dates;
    const auto param = Make<InputDateDialogScene::Parameter>();
    param->onOk = [&](int year, int month) { dates.emplace_back(year, month); };
    // Drags a picker by 52 from its middle, then waits a second for it to come to rest before the
    // test goes on.
    const auto rollOn = [](std::string_view picker) {
        const Vector2 middle = ScreenPointOf(FindUI(picker));
        Drag(middle, middle + Vector2{0, 52});
        RunSeconds(1);
    };

    // Only the year is set: Ok closes the dialog but must report nothing. The parameter is shared
    // with the second dialog, so a stray report would show as an extra entry in dates.
    const auto blankMonth = PushScreen<InputDateDialogScene>(param);
    rollOn("Years");
    Press("Ok");
    EXPECT_FALSE(blankMonth);

    PushScreen<InputDateDialogScene>(param);
    rollOn("Years");
    rollOn("Months");
    Screenshot("date");
    Press("Ok");
    EXPECT_EQ(dates, (Dates{{2006, 1}}));
}

TEST_P(DialogScenesTest, OnlyAgreeingSpendsMoney) {
    const auto shop = PushScreen<SpendingScene>();
    const UseMoneyConfirmDialogScene::Parameter price{Message(), 1200, 34500};

    PushScreen<UseMoneyConfirmDialogScene>(price);
    Screenshot("use-money");
    EXPECT_EQ(TextOfUI("Cost/Value"), "1,200");
    EXPECT_EQ(TextOfUI("Balance/Value"), "34,500");
    // Cancel must send nothing to the scene below; Ok, tried next with the same price, must send
    // one Submit.
    Press("Cancel");
    EXPECT_EQ(shop->timesSpent, 0);

    PushScreen<UseMoneyConfirmDialogScene>(price);
    Press("Ok");
    EXPECT_EQ(shop->timesSpent, 1);

    PushScreen<MoneyChangeDialogScene>(MoneyChangeDialogScene::Parameter{Message(), 999'999'999, 999'998'799});
    Screenshot("money-change");
    EXPECT_EQ(TextOfUI("Balance/Before"), "999,999,999");
    Press("Close");
    EXPECT_EQ(TopScreen(), shop);
}

TEST_P(DialogScenesTest, TheInformationMenuOffersTheCommercialNoticeWhereItApplies) {
    SignIn("player");
    Store<UserTermsOfServiceModel>(R"({"UserId": "player"})");
    for (const bool applies : {false, true}) {
        // Set before the menu is pushed, so that each pass builds a menu that sees its value.
        UserManager::I()->My()->TermsOfService()->ShowCommerce = applies;
        const auto scene = PushScreen<VariousInformationDialogScene>();
        Screenshot("information");
        EXPECT_EQ(static_cast<bool>(FindUI("Commerce")), applies);
        Press("Contact");
        EXPECT_TRUE(TopScreen().Is<ContactSceneScene>());
        // Escape leaves the contact screen and returns to the menu, whose own Close button is
        // needed next.
        PressKey(Key::Escape);
        SettleScreens();
        Press("Close");
        EXPECT_FALSE(scene);
    }
}

} // namespace
} // namespace Velk
