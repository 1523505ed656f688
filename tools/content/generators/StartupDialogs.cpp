// The pictures of the consent dialogs, in Japanese ("jp") and in English ("us", which every other country falls back
// to). Each says that it is a sample: a released game puts its real texts here.

#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"

namespace ContentBuilder {
namespace {

using namespace Engine;

constexpr const char* FONT = "'M PLUS 2','M PLUS 1',sans-serif";
constexpr const char* INK = "#f4eedf";
constexpr const char* MUTED = "#a9b4d0";
constexpr const char* ON_BUTTON = "#f4eedf";
constexpr const char* ON_PRIMARY_BUTTON = "#3a2608";
constexpr int MESSAGE_WIDTH = 800;
constexpr int MESSAGE_HEIGHT = 150;
constexpr int LINE_HEIGHT = 30;

/// A picture of a few lines of text on a transparent ground.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::string> lines;
    int fontSize = 22;
    const char* color = INK;
    bool centred = false;
    bool bold = false;
    /// Marks a picture of running text as a sample.
    bool sampleMark = false;
};

std::string Escape(std::string_view text) {
    std::string escaped = Strings::Replace(text, "&", "&amp;");
    escaped = Strings::Replace(escaped, "<", "&lt;");
    return Strings::Replace(escaped, ">", "&gt;");
}

std::string Svg(const Picture& picture) {
    std::string body;
    const int firstBaseline =
        picture.height / 2 - static_cast<int>(picture.lines.size() - 1) * LINE_HEIGHT / 2 + picture.fontSize * 7 / 20;
    for (std::size_t i = 0; i < picture.lines.size(); ++i) {
        body += Format(R"(<text x="{0}" y="{1}" text-anchor="{2}" font-family="{3}" font-size="{4}" )"
                       R"(font-weight="{5}" fill="{6}">{7}</text>)",
                       picture.centred ? picture.width / 2 : 8, firstBaseline + static_cast<int>(i) * LINE_HEIGHT,
                       picture.centred ? "middle" : "start", FONT, picture.fontSize, picture.bold ? "bold" : "normal",
                       picture.color, Escape(picture.lines[i]));
    }
    if (picture.sampleMark) {
        body += Format(R"svg(<g transform="translate({0},4)"><rect width="96" height="24" rx="12" fill="#c94f4f"/>)svg"
                       R"(<text x="48" y="17" text-anchor="middle" font-family="{1}" font-size="14" )"
                       R"(font-weight="bold" fill="white">SAMPLE</text></g>)",
                       picture.width - 100, FONT);
    }
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                  picture.width, picture.height, body);
}

Picture Title(std::string text) {
    return {.name = "Title",
            .width = 560,
            .height = 44,
            .lines = {std::move(text)},
            .fontSize = 26,
            .color = "#e8c170",
            .centred = true,
            .bold = true};
}

Picture Message(std::string name, std::vector<std::string> lines) {
    return {.name = std::move(name),
            .width = MESSAGE_WIDTH,
            .height = MESSAGE_HEIGHT,
            .lines = std::move(lines),
            .sampleMark = true};
}

/// The label of a button; the main action's is dark on gold.
Picture Button(std::string name, std::string text, bool isPrimary = false) {
    return {.name = std::move(name),
            .width = 180,
            .height = 40,
            .lines = {std::move(text)},
            .fontSize = 22,
            .color = isPrimary ? ON_PRIMARY_BUTTON : ON_BUTTON,
            .centred = true,
            .bold = true};
}

Picture Submit(std::string text) {
    return Button("Submit", std::move(text), true);
}

Picture Row(std::string name, std::string text) {
    return {.name = std::move(name), .width = 420, .height = 40, .lines = {std::move(text)}, .fontSize = 22};
}

Picture Unit(std::string name, std::string text) {
    return {.name = std::move(name),
            .width = 80,
            .height = 40,
            .lines = {std::move(text)},
            .fontSize = 24,
            .color = MUTED,
            .centred = true};
}

/// A field of StartupDialogData and the picture it shows.
struct Slot {
    std::string field;
    Picture picture;
};

struct Dialog {
    std::string name;
    std::string language;
    std::vector<Slot> slots;
    /// Pictures for MessageImageList, in order.
    std::vector<Picture> pages;
};

struct Wording {
    std::string language;
    // Shared.
    std::string agree, decline, close, ok, allow, refuse, next, privacyLink, start;
    // The consent form.
    std::string formTitle, birthRow, termsRow, policyRow, trackingRow, analysisRow;
    std::vector<std::string> formIntro;
    // The documents.
    std::string termsTitle, policyTitle;
    std::vector<std::vector<std::string>> termsPages, policyPages;
    // The questions.
    std::string ageTitle, year, month, trackingTitle, analysisTitle;
    std::vector<std::string> ageText, trackingText, trackingConfirmText, analysisText;
};

const Wording ENGLISH{
    .language = "us",
    .agree = "Agree",
    .decline = "Decline",
    .close = "Close",
    .ok = "OK",
    .allow = "Allow",
    .refuse = "Don't Allow",
    .next = "Next",
    .privacyLink = "Privacy Policy",
    .start = "Start",
    .formTitle = "Before You Start",
    .birthRow = "Enter your birth month",
    .termsRow = "Read the Terms of Service",
    .policyRow = "Read the Privacy Policy",
    .trackingRow = "Personalised advertising",
    .analysisRow = "IP address analysis",
    .formIntro = {"This is a sample consent form.", "Please confirm each item below,", "then press Start."},
    .termsTitle = "Terms of Service",
    .policyTitle = "Privacy Policy",
    .termsPages = {{"Sample Terms of Service.", "A released game shows its real terms here.",
                    "These pages only show how the dialog works."},
                   {"1. You play this sample game for your own enjoyment.",
                    "2. The development server keeps your sample account.", "3. Nothing here is a real contract."},
                   {"Scroll to the end of the terms", "to make the Agree button available.", "Thank you for reading."}},
    .policyPages = {{"Sample Privacy Policy.", "A released game shows its real policy here.",
                     "This one describes nothing that is collected."},
                    {"1. The sample account lives on the development server.", "2. No data leaves this computer.",
                     "3. You can reset the account from the title."},
                    {"Scroll to the end of the policy", "to make the Agree button available.",
                     "Thank you for reading."}},
    .ageTitle = "Date of Birth",
    .year = "Year",
    .month = "Month",
    .trackingTitle = "Personalised Advertising",
    .analysisTitle = "IP Address Analysis",
    .ageText = {"Sample question: enter the year and month", "of your birth. They decide which of the",
                "following questions apply to you."},
    .trackingText = {"Sample explanation: the game would like to", "use your activity in other apps to show you",
                     "advertising that suits you."},
    .trackingConfirmText = {"Sample explanation: may the game use your", "activity in other apps to choose the",
                            "advertising it shows you?"},
    .analysisText = {"Sample explanation: may the game analyse your", "IP address to improve its service?",
                     "You can read the Privacy Policy first."},
};

const Wording JAPANESE{
    .language = "jp",
    .agree = "同意する",
    .decline = "同意しない",
    .close = "閉じる",
    .ok = "OK",
    .allow = "許可する",
    .refuse = "許可しない",
    .next = "次へ",
    .privacyLink = "プライバシーポリシー",
    .start = "はじめる",
    .formTitle = "ご利用の前に",
    .birthRow = "生年月を入力する",
    .termsRow = "利用規約を読む",
    .policyRow = "プライバシーポリシーを読む",
    .trackingRow = "パーソナライズ広告",
    .analysisRow = "IPアドレスの分析",
    .formIntro = {"これはサンプルの同意画面です。", "下の項目をそれぞれ確認してから、",
                  "「はじめる」を押してください。"},
    .termsTitle = "利用規約",
    .policyTitle = "プライバシーポリシー",
    .termsPages = {{"サンプルの利用規約です。", "製品版ではここに実際の規約が表示されます。",
                    "この画面はダイアログの動きを示すだけのものです。"},
                   {"1. このサンプルゲームはご自身の楽しみのために遊べます。",
                    "2. サンプルのアカウントは開発用サーバーに保存されます。",
                    "3. ここに書かれたことは契約ではありません。"},
                   {"最後までスクロールすると", "「同意する」ボタンが押せるようになります。",
                    "お読みいただきありがとうございます。"}},
    .policyPages = {{"サンプルのプライバシーポリシーです。", "製品版ではここに実際の方針が表示されます。",
                     "このサンプルは何も収集しません。"},
                    {"1. サンプルのアカウントは開発用サーバーにあります。",
                     "2. データがこのコンピューターの外に出ることはありません。",
                     "3. アカウントはタイトル画面からリセットできます。"},
                    {"最後までスクロールすると", "「同意する」ボタンが押せるようになります。",
                     "お読みいただきありがとうございます。"}},
    .ageTitle = "生年月の入力",
    .year = "年",
    .month = "月",
    .trackingTitle = "パーソナライズ広告",
    .analysisTitle = "IPアドレスの分析",
    .ageText = {"サンプルの質問です。生まれた年と月を", "入力してください。この後の確認項目は",
                "年齢によって変わります。"},
    .trackingText = {"サンプルの説明です。ほかのアプリでの", "行動をもとに、あなたに合った広告を",
                     "表示することがあります。"},
    .trackingConfirmText = {"サンプルの説明です。ほかのアプリでの", "行動をもとに広告を選ぶことを", "許可しますか？"},
    .analysisText = {"サンプルの説明です。サービス改善のため、", "IPアドレスを分析してもよろしいですか？",
                     "先にプライバシーポリシーをお読みいただけます。"},
};

std::vector<Picture> Pages(const std::vector<std::vector<std::string>>& texts) {
    std::vector<Picture> pages;
    for (std::size_t i = 0; i < texts.size(); ++i)
        pages.push_back(Message(Format("Page{0}", i + 1), texts[i]));
    return pages;
}

std::vector<Dialog> DialogsIn(const Wording& w) {
    const std::string& l = w.language;
    return {
        {"startup_confirm",
         l,
         {{"TitleImage", Title(w.formTitle)},
          {"MessageImage", Message("Message", w.formIntro)},
          {"ButtonImage_1", Row("Birth", w.birthRow)},
          {"ButtonImage_2", Row("Terms", w.termsRow)},
          {"ButtonImage_3", Row("Policy", w.policyRow)},
          {"ButtonImage_4", Row("Tracking", w.trackingRow)},
          {"ButtonImage_5", Row("Analysis", w.analysisRow)},
          {"SubmitButtonImage", Submit(w.start)}}},
        {"age_input",
         l,
         {{"TitleImage", Title(w.ageTitle)},
          {"MessageImage", Message("Message", w.ageText)},
          {"YearImage", Unit("Year", w.year)},
          {"MonthImage", Unit("Month", w.month)},
          {"SubmitButtonImage", Submit(w.ok)}}},
        {"term",
         l,
         {{"TitleImage", Title(w.termsTitle)},
          {"SubmitButtonImage", Submit(w.agree)},
          {"CancelButtonImage", Button("Cancel", w.decline)},
          {"NextButtonImage", Button("Next", w.close)}},
         Pages(w.termsPages)},
        {"pp",
         l,
         {{"TitleImage", Title(w.policyTitle)},
          {"SubmitButtonImage", Submit(w.agree)},
          {"CancelButtonImage", Button("Cancel", w.decline)},
          {"NextButtonImage", Button("Next", w.close)}},
         Pages(w.policyPages)},
        {"att",
         l,
         {{"TitleImage", Title(w.trackingTitle)},
          {"MessageImage", Message("Message", w.trackingText)},
          {"NextButtonImage", Button("Next", w.next, true)},
          {"ExLinkButtonImage", Button("ExLink", w.privacyLink)}}},
        {"att_conf",
         l,
         {{"TitleImage", Title(w.trackingTitle)},
          {"MessageImage", Message("Message", w.trackingConfirmText)},
          {"SubmitButtonImage", Submit(w.allow)},
          {"CancelButtonImage", Button("Cancel", w.refuse)},
          {"ExLinkButtonImage", Button("ExLink", w.privacyLink)}}},
        {"ip_analysis",
         l,
         {{"TitleImage", Title(w.analysisTitle)},
          {"MessageImage", Message("Message", w.analysisText)},
          {"SubmitButtonImage", Submit(w.allow)},
          {"CancelButtonImage", Button("Cancel", w.refuse)},
          {"ExLinkButtonImage", Button("ExLink", w.privacyLink)}}},
    };
}

void AddDialog(SourceFiles& files, const Dialog& dialog) {
    const std::string key = dialog.name + "_v2_" + dialog.language;
    const std::string folder = "bundles/system/startupdialog/" + key + ".bundle/";
    Json::Members asset{{"type", "StartupDialogData"}};
    for (const Slot& slot : dialog.slots) {
        files.AddText(folder + slot.picture.name + ".svg", Svg(slot.picture));
        asset.emplace_back(slot.field, slot.picture.name);
    }
    if (!dialog.pages.empty()) {
        Json::Elements list;
        for (const Picture& page : dialog.pages) {
            files.AddText(folder + page.name + ".svg", Svg(page));
            list.emplace_back(page.name);
        }
        asset.emplace_back("MessageImageList", list);
    }
    files.AddJson(folder + key + ".json", asset);
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const Wording* wording : {&ENGLISH, &JAPANESE}) {
        for (const Dialog& dialog : DialogsIn(*wording))
            AddDialog(files, dialog);
    }
});

} // namespace
} // namespace ContentBuilder
