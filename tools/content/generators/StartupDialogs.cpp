// The pictures of the consent dialogs, in Japanese ("jp") and in English ("us", which every other country falls back
// to). Each says that it is a sample: a released game puts its real texts here.

#include "content/SourceFiles.h"
#include "engine/content/ContentFile.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Unicode.h"
#include "engine/text/TextSettings.h"
#include "engine/text/Typesetter.h"

namespace ContentBuilder {
namespace {

using namespace Engine;

// The kit's palette and type scale (content/resources/Constants.json), and the font that the game draws its texts in,
// so that the pictures look like the screens around them.
constexpr const char* FONT = "'M PLUS 1',sans-serif";
constexpr int REGULAR = 500;
constexpr int BOLD = 700;
constexpr const char* INK = "#f4eedf";
constexpr const char* MUTED = "#a9b4d0";
constexpr const char* GOLD = "#e8c170";
constexpr const char* INK_ON_GOLD = "#3a2608";
constexpr const char* NEGATIVE = "#f0705c";
constexpr const char* NIGHT = "#0c1020";
// Also the floor for labels: FittingSize never goes below it.
constexpr int CAPTION = 16;
constexpr int SMALL = 20;
constexpr int BODY = 24;
constexpr int HEADING = 28;

/// Each dialog sets its message pictures in an area this wide, one under another; a page of a document, or the message
/// above a dialog's own controls, is this tall.
constexpr int MESSAGE_WIDTH = 800;
// Room for four lines of body text: a line at size 24 takes 30 pixels, and Svg keeps one line's
// height of the 150 clear, which leaves 120.
constexpr int MESSAGE_HEIGHT = 150;
/// A message that is all the dialog says fills its body: the frame's 414 less the list's padding.
constexpr int PANEL_HEIGHT = 402;
/// Between the text and a picture's left and right edges.
constexpr int INSET = 8;
/// The mark in the top right corner of a message, and the room that the first line leaves it.
constexpr int MARK_WIDTH = 96;
constexpr int MARK_HEIGHT = 24;
// The first line of a message gets 800 - 16 - 112 = 672 pixels and ends by x = 680. The mark
// begins at 800 - 8 - 96 = 696, so at least 16 pixels stay between them.
constexpr int MARK_ROOM = MARK_WIDTH + 16;

/// A picture of text on a transparent ground: one line, or paragraphs wrapped to its width.
struct Picture {
    // The file's name without its extension, and also the value that the dialog's asset stores to
    // refer to it. Pictures of one dialog share a folder, so their names have to differ.
    std::string name;
    int width = 0;
    int height = 0;
    // Has to give at least one line, because Svg reads the first line or the last offset without
    // asking whether there is one. Without the sample mark each entry is a line of its own and is
    // not wrapped.
    std::vector<std::string> paragraphs;
    // Exact for running text, but only the upper limit for a label, which FittingSize may shrink.
    int fontSize = BODY;
    const char* color = INK;
    bool centred = false;
    bool bold = false;
    /// Marks a picture of running text as a sample, and wraps its paragraphs.
    bool sampleMark = false;
    /// Sets the text from the top, with half a line between paragraphs, in place of a centred block.
    bool fillsPanel = false;
};

/// A wrapped line, and whether a new paragraph begins with it.
struct Line {
    std::string text;
    // Svg reads this only for a picture that fills its panel, to put the extra half line before
    // the paragraph.
    bool opensParagraph = false;
};

std::string Escape(std::string_view text) {
    // The ampersand goes first. Replaced last, it would also hit the entities made below, and "<"
    // would end up as "&amp;lt;". Quotes can stay as they are, since the result is used between
    // tags and not inside an attribute.
    std::string escaped = Strings::Replace(text, "&", "&amp;");
    escaped = Strings::Replace(escaped, "<", "&lt;");
    return Strings::Replace(escaped, ">", "&gt;");
}

TextSettings SettingsOf(float fontSize, bool bold, float width) {
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.style = bold ? FontStyle::Bold : FontStyle::Normal;
    // The pictures show "<" and ">" as plain characters, through Escape, so they have to be
    // measured as such and not read as markup.
    settings.richText = false;
    settings.extents = {width, 0};
    return settings;
}

/// The first line of `text` at that width, which `text` loses; the whole text when it fits.
std::string TakeLine(std::string& text, const Picture& picture, float width) {
    Typesetter typesetter;
    // Called for the layout it leaves in the typesetter, which Lines() then gives out; the height
    // itself is not needed.
    typesetter.PreferredHeight(text, SettingsOf(static_cast<float>(picture.fontSize), picture.bold, width));
    // The line's end counts characters, not UTF-8 bytes. A kanji such as 年 takes three bytes, so
    // cutting the UTF-8 string at that index would split the text in the wrong place or inside a
    // character.
    const std::u32string characters = Unicode::ToUtf32(text);
    const TextLine& first = typesetter.Lines().at(0);
    std::string line = Unicode::ToUtf8(std::u32string_view(characters).substr(0, first.end));
    text = Unicode::ToUtf8(std::u32string_view(characters).substr(first.end));
    // The spaces around the break belong to neither line. Left at the front of the rest, they
    // would indent the next line; and a rest of nothing but spaces becomes empty here, which ends
    // the loop in Wrap.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return line;
}

/// The lines of a message as the game's own text would wrap them: the first leaves room for the mark.
std::vector<Line> Wrap(const Picture& picture) {
    const float width = static_cast<float>(picture.width - 2 * INSET);
    std::vector<Line> lines;
    // A copy, because TakeLine eats the text from the front until nothing is left.
    for (std::string rest : picture.paragraphs) {
        // The narrower width depends on the lines of the whole picture, not of the paragraph, so
        // only the very first line makes room for the mark. An empty paragraph adds no line at
        // all.
        for (bool opens = true; !rest.empty(); opens = false)
            lines.push_back({TakeLine(rest, picture, lines.empty() ? width - MARK_ROOM : width), opens});
    }
    return lines;
}

/// The size at which a one-line label fits its picture: its own, or smaller down to the caption size.
int FittingSize(const Picture& picture, const std::string& text) {
    Typesetter typesetter;
    // Tries one size after another, from the picture's own downwards. A button 180 wide has 164
    // pixels for its text. The caption size is the last resort and is returned without measuring,
    // so a Note, which starts at that size, keeps it whatever its text.
    for (int size = picture.fontSize; size > CAPTION; --size) {
        if (typesetter.PreferredWidth(text, SettingsOf(static_cast<float>(size), picture.bold, 0)) <=
            static_cast<float>(picture.width - 2 * INSET))
            return size;
    }
    return CAPTION;
}

// Turns a picture into SVG in four steps: find the lines, find the size, place the lines and check
// that they fit, then write a text element for each. The positions are worked out as the middles
// of lines and turned into baselines at the end, because that is what the y of an SVG text means.
std::string Svg(const Picture& picture) {
    std::vector<Line> lines;
    if (picture.sampleMark)
        lines = Wrap(picture);
    else
        std::ranges::transform(picture.paragraphs, std::back_inserter(lines),
                               [](const std::string& text) { return Line{text, true}; });
    // Running text keeps its size, since Wrap has already broken it for that size and another
    // would no longer match the breaks. A label has not been measured yet, and its first line
    // decides.
    const int fontSize = picture.sampleMark ? picture.fontSize : FittingSize(picture, lines.at(0).text);
    // In whole pixels: 30 for body text at 24, 35 for a heading at 28, 20 for a caption at 16.
    const int lineHeight = fontSize * 5 / 4;
    // Where each line's middle lies below the first's.
    std::vector<int> offsets;
    // Starts one line above zero, so that the first line lands at 0.
    for (int offset = -lineHeight; const Line& line : lines) {
        // The first line opens a paragraph too, but has nothing above it to be set apart from,
        // hence the check for earlier offsets. At size 24, a paragraph of two lines followed by
        // another gives 0, 30 and 75.
        offset += lineHeight + (picture.fillsPanel && line.opensParagraph && !offsets.empty() ? lineHeight / 2 : 0);
        offsets.push_back(offset);
    }
    // Running text keeps half a line clear above and below, so that it stands apart from what comes next.
    const int room = picture.height - (picture.sampleMark ? lineHeight : 0);
    // The last offset plus one line is the height of the whole block. A fifth line in a message at
    // size 24 needs 120 + 30 = 150 pixels where 120 are free, so the generator stops here and
    // writes no picture with cut-off text.
    if (offsets.back() + lineHeight > room)
        throw ContentException(Format("The text of {0} needs {1} pixels, and only {2} fit.", picture.name,
                                      offsets.back() + lineHeight, room));
    // A panel starts with half a line clear and the first line's middle half a line further down.
    // Otherwise the block is centred: four lines at 24 in a height of 150 have their first middle
    // at 75 - 45 = 30 and their last at 120, equally far from both edges.
    const int firstMiddle = picture.fillsPanel ? lineHeight : picture.height / 2 - offsets.back() / 2;
    // Capitals and kanji centred in each line.
    const int firstBaseline = firstMiddle + fontSize * 7 / 20;
    std::string body;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is placed by itself, because SVG text neither wraps nor breaks on its own. The
        // x is the middle of the picture or the left inset, and the anchor has to match it.
        body += Format(R"(<text x="{0}" y="{1}" text-anchor="{2}" font-family="{3}" font-size="{4}" )"
                       R"(font-weight="{5}" fill="{6}">{7}</text>)",
                       picture.centred ? picture.width / 2 : INSET, firstBaseline + offsets[i],
                       picture.centred ? "middle" : "start", FONT, fontSize, picture.bold ? BOLD : REGULAR,
                       picture.color, Escape(lines[i].text));
    }
    if (picture.sampleMark) {
        // The raw string has a delimiter of its own because the transform contains a bracket
        // followed by a quote, which would end a plain one. Taking the baseline shift off again
        // gives the first line's middle, and half the mark's height above that is its top, so the
        // mark sits level with that line: a middle at 30 puts it at 18.
        body += Format(R"svg(<g transform="translate({0},{1})"><rect width="{2}" height="{3}" rx="12" fill="{4}"/>)svg"
                       R"(<text x="{5}" y="17" text-anchor="middle" font-family="{6}" font-size="{7}" )"
                       R"(font-weight="{8}" fill="{9}">SAMPLE</text></g>)",
                       picture.width - INSET - MARK_WIDTH, firstBaseline - fontSize * 7 / 20 - MARK_HEIGHT / 2,
                       MARK_WIDTH, MARK_HEIGHT, NEGATIVE, MARK_WIDTH / 2, FONT, CAPTION - 2, BOLD, NIGHT);
    }
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                  picture.width, picture.height, body);
}

// Leaves 544 pixels for the text, which shrinks from the heading size if it is longer.
Picture Title(std::string text) {
    return {.name = "Title",
            .width = 560,
            .height = 44,
            .paragraphs = {std::move(text)},
            .fontSize = HEADING,
            .color = GOLD,
            .centred = true,
            .bold = true};
}

/// Running text, a paragraph to an entry.
Picture Message(std::string name, std::vector<std::string> paragraphs) {
    return {.name = std::move(name),
            .width = MESSAGE_WIDTH,
            .height = MESSAGE_HEIGHT,
            .paragraphs = std::move(paragraphs),
            .sampleMark = true};
}

/// The one message of a dialog that has nothing else in its body.
Picture Panel(std::string name, std::vector<std::string> paragraphs) {
    // Built from a message so that it keeps the width, the wrapping and the mark; only the height
    // and the way the lines are placed differ.
    Picture panel = Message(std::move(name), std::move(paragraphs));
    // With body text this leaves 402 - 30 = 372 pixels. Four paragraphs use 45 of them for the
    // gaps between, so up to ten lines fit: 300 + 45 = 345, while an eleventh would need 375.
    panel.height = PANEL_HEIGHT;
    panel.fillsPanel = true;
    return panel;
}

/// The label of a button; the main action's is dark on gold.
Picture Button(std::string name, std::string text, bool isPrimary = false) {
    return {.name = std::move(name),
            .width = 180,
            .height = 40,
            .paragraphs = {std::move(text)},
            .color = isPrimary ? INK_ON_GOLD : INK,
            .centred = true,
            .bold = true};
}

Picture Submit(std::string text) {
    // The fixed name suits one main button of this kind in a dialog, as its picture is Submit.svg
    // in the dialog's folder.
    return Button("Submit", std::move(text), true);
}

Picture Row(std::string name, std::string text) {
    // Set from the left edge, unlike the buttons, and may shrink from 20 to 16 to fit its 404
    // pixels.
    return {.name = std::move(name), .width = 420, .height = 40, .paragraphs = {std::move(text)}, .fontSize = SMALL};
}

/// A line of small print under the body; a dialog has up to two, side by side.
Picture Note(std::string name, std::string text) {
    // Already at the smallest size, so a text has to fit the 384 pixels between the insets as it
    // is.
    return {.name = std::move(name),
            .width = 400,
            .height = 26,
            .paragraphs = {std::move(text)},
            .fontSize = CAPTION,
            .color = MUTED,
            .centred = true};
}

Picture Unit(std::string name, std::string text) {
    return {.name = std::move(name),
            .width = 80,
            .height = 40,
            .paragraphs = {std::move(text)},
            .color = MUTED,
            .centred = true};
}

/// A field of StartupDialogData and the picture it shows.
struct Slot {
    // The key in the asset's JSON. It differs from the picture's name, which is the value:
    // "CancelButtonImage" holds "Cancel".
    std::string field;
    Picture picture;
};

struct Dialog {
    // Together with the language this makes the key under which everything of the dialog is filed;
    // see KeyOf.
    std::string name;
    std::string language;
    std::vector<Slot> slots;
    /// Pictures for MessageImageList, in order.
    std::vector<Picture> pages;
};

// All the texts of one language. DialogsIn reads every field and has no fallback to another
// language, so a new field needs a text in both wordings. The designated initialisers below have
// to follow the order of the declarations here.
struct Wording {
    std::string language;
    // Shared.
    std::string agree, decline, close, ok, allow, refuse, next, privacyLink, start;
    // The consent form.
    std::string formTitle, birthRow, termsRow, policyRow, trackingRow, analysisRow;
    std::vector<std::string> formIntro;
    // The documents.
    std::string termsTitle, policyTitle;
    // The outer entries are pages, each a picture of its own, and the inner ones are the
    // paragraphs on a page.
    std::vector<std::vector<std::string>> termsPages, policyPages;
    // The questions.
    std::string ageTitle, year, month, trackingTitle, analysisTitle;
    // Each entry is a paragraph. The first tracking text goes to the screen that only leads on,
    // the confirming one to the screen with the buttons to allow or refuse.
    std::vector<std::string> ageText, trackingText, trackingConfirmText, analysisText;
    // The notes.
    std::string formOpenNote, formRefuseNote, ageNote, sampleNote, permissionNote;
};

// The length of these texts is limited by their pictures: the form's introduction, the age
// question and each page of a document have four lines after wrapping, and a panel of four
// paragraphs has ten. A longer text makes Svg throw. The wordings stand above the generator
// because objects in a file are initialised in the order of their definitions.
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
    .formIntro = {"This is a sample consent form, made to show how the dialog works. Before you start, please "
                  "open each item below and confirm it: some ask you a question, others show a document to "
                  "read to its end. Then press Start."},
    .termsTitle = "Terms of Service",
    .policyTitle = "Privacy Policy",
    .termsPages = {{"Sample Terms of Service. A released game shows its real terms on these pages. This sample "
                    "only shows how the dialog works: none of its wording is a real agreement. Please read on "
                    "to the end of the pages."},
                   {"1. You play this sample game for your own enjoyment.",
                    "2. The development server keeps your sample account.",
                    "3. You can reset the sample account from the title.",
                    "4. Nothing on these pages is a real contract."},
                   {"Scroll to the end of the terms to make the Agree button available. If you would rather "
                    "not agree, press Decline to return to the consent form, where you can read the terms "
                    "again. Thank you for reading."}},
    .policyPages = {{"Sample Privacy Policy. A released game shows its real policy on these pages. This sample "
                     "only shows how the dialog works: it describes nothing that is collected. Please read on "
                     "to the end of the pages."},
                    {"1. The sample account lives on the development server.",
                     "2. No data leaves this computer and that server.",
                     "3. Nothing is shared with advertisers or anyone else.",
                     "4. You can reset the sample account from the title."},
                    {"Scroll to the end of the policy to make the Agree button available. If you would rather "
                     "not agree, press Decline to return to the consent form, where you can read the policy "
                     "again. Thank you for reading."}},
    .ageTitle = "Date of Birth",
    .year = "Year",
    .month = "Month",
    .trackingTitle = "Personalised Advertising",
    .analysisTitle = "IP Address Analysis",
    .ageText = {"Sample question: please enter the year and month of your birth with the two pickers below. "
                "They decide which of the following questions apply to you, and whether a parent or guardian "
                "needs to agree too."},
    .trackingText = {"Sample explanation: with your permission, the game would use your activity in other apps and on "
                     "websites to show you advertising that suits you.",
                     "It would look at which apps you open and which pages you visit, linked to this device by its "
                     "advertising identifier. It would never read your messages, contacts or photos.",
                     "If you do not allow it, you still see advertising, but it is not chosen for you. Either way, all "
                     "of the game stays open to you.",
                     "This sample collects nothing. You choose on the next screen; the Privacy Policy says more."},
    .trackingConfirmText = {"Sample explanation: may the game use what you do in other apps and on websites to choose "
                            "its advertising for you?",
                            "It would look at which apps you open and which pages you visit, linked to this device by "
                            "its advertising identifier. It would never read your messages, contacts or photos.",
                            "If you press Don't Allow, you still see advertising, but it is not chosen for you. Either "
                            "way, all of the game stays open to you.",
                            "This sample collects nothing; it keeps your answer with your sample account on the "
                            "development server. The Privacy Policy, behind the button below, tells you more."},
    .analysisText =
        {"Sample explanation: may the game analyse your IP address to improve its service, for example to find out "
         "where connections fail?",
         "The address would be read as the game connects, counted by region and network, and kept only as long as the "
         "analysis needs it. It would not be used to identify you, nor passed on to anyone.",
         "If you press Don't Allow, the game works just the same: only your connections are left out of the analysis.",
         "This sample analyses nothing, and keeps your answer on the development server. You can read the Privacy "
         "Policy first."},
    .formOpenNote = "Open each item above to confirm it.",
    .formRefuseNote = "Any permission asked of you may be refused.",
    .ageNote = "Choose both a year and a month.",
    .sampleNote = "Sample text: not a real agreement.",
    .permissionNote = "Your answer does not change what you can play.",
};

// The literals are split only to keep the source narrow and join without a gap; where a line
// breaks in the picture is up to Wrap. The limits on length are those of the English texts, but
// have to be met separately, as the wording differs.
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
    .formIntro = {"これはダイアログの動きを示すためのサンプルの同意画面です。下の項目をそれぞれ開いて確認してく"
                  "ださい。質問に答える項目と、最後まで読む文書があります。確認が済んだら「はじめる」を押してく"
                  "ださい。"},
    .termsTitle = "利用規約",
    .policyTitle = "プライバシーポリシー",
    .termsPages = {{"サンプルの利用規約です。製品版ではこのページに実際の規約が表示されます。このサンプルはダイ"
                    "アログの動きを示すだけのもので、書かれた内容は実際の約束ではありません。最後のページまでお"
                    "読みください。"},
                   {"1. このサンプルは楽しみのために遊ぶものです。",
                    "2. アカウントと進み具合は開発用サーバーに保存されます。",
                    "3. アカウントはいつでもタイトル画面からリセットできます。",
                    "4. このページに書かれたことは契約ではありません。"},
                   {"最後までスクロールすると「同意する」ボタンが押せるようになります。「同意しない」を押すと同"
                    "意画面に戻り、いつでも規約を読み直せます。お読みいただきありがとうございます。"}},
    .policyPages = {{"サンプルのプライバシーポリシーです。製品版ではこのページに実際の方針が表示されます。この"
                     "サンプルは何も収集せず、書かれた内容は実際の約束ではありません。最後のページまでお読みく"
                     "ださい。"},
                    {"1. サンプルのアカウントは開発用サーバーにあります。",
                     "2. データが開発用サーバーの外に出ることはありません。",
                     "3. 広告主などの第三者に情報を渡すことはありません。",
                     "4. アカウントはタイトル画面からリセットできます。"},
                    {"最後までスクロールすると「同意する」ボタンが押せるようになります。「同意しない」を押すと"
                     "同意画面に戻り、いつでもポリシーを読み直せます。お読みいただきありがとうございます。"}},
    .ageTitle = "生年月の入力",
    .year = "年",
    .month = "月",
    .trackingTitle = "パーソナライズ広告",
    .analysisTitle = "IPアドレスの分析",
    .ageText = {"サンプルの質問です。下の二つの欄で、生まれた年と月を入力してください。この後の確認項目と、保護"
                "者の方の同意が必要かどうかは、年齢によって変わります。"},
    .trackingText = {"サンプルの説明です。許可をいただくと、ほかのアプリやウェブサイトでの行動をもとに、あなたに合った"
                     "広告を表示します。",
                     "使うのは、開いたアプリや見たページの記録と、この端末の広告用の識別子です。メッセージや連絡先、写"
                     "真を読むことはありません。",
                     "許可しなくても広告は表示されますが、あなたに合わせたものではなくなります。どちらを選んでも、ゲー"
                     "ムはすべて遊べます。",
                     "このサンプルは何も収集しません。答えは開発用サーバーのサンプルのアカウントに保存されるだけです。"
                     "次の画面で選んでください。詳しくはプライバシーポリシーをご覧ください。"},
    .trackingConfirmText =
        {"サンプルの説明です。ほかのアプリやウェブサイトでの行動をもとに、表示する広告を選ぶことを許可しますか？",
         "使うのは、開いたアプリや見たページの記録と、この端末の広告用の識別子です。メッセージや連絡先、写真を読むこと"
         "はありません。",
         "「許可しない」を押しても広告は表示されますが、あなたに合わせたものではなくなります。どちらを選んでも、ゲーム"
         "はすべて遊べます。",
         "このサンプルは何も収集しません。答えは開発用サーバーのサンプルのアカウントに保存されるだけです。詳しくはプラ"
         "イバシーポリシーをご覧ください。"},
    .analysisText = {"サンプルの説明です。接続が切れやすい場所を調べるなど、サービス改善のためにIPアドレスを分析しても"
                     "よろしいですか？",
                     "アドレスは接続のときに読み取り、地域と回線ごとに数え、分析に必要な間だけ保管します。アドレスから"
                     "あなたを特定することはなく、ほかの誰かに渡すこともありません。",
                     "「許可しない」を押しても、ゲームはこれまでどおり遊べます。あなたの接続が分析から外れるだけです。",
                     "このサンプルは何も分析しません。答えは開発用サーバーのサンプルのアカウントに保存されるだけです。"
                     "先にプライバシーポリシーをお読みいただけます。"},
    .formOpenNote = "上の項目をそれぞれ開いて確認してください。",
    .formRefuseNote = "許可を求める項目は、断ることもできます。",
    .ageNote = "年と月の両方を選んでください。",
    .sampleNote = "サンプルの文章です。実際の約束ではありません。",
    .permissionNote = "どちらを選んでも、遊べる内容は変わりません。",
};

std::vector<Picture> Pages(const std::vector<std::vector<std::string>>& texts) {
    std::vector<Picture> pages;
    for (std::size_t i = 0; i < texts.size(); ++i)
        pages.push_back(Message(Format("Page{0}", i + 1), texts[i]));
    return pages;
}

/// A document read to its end, then agreed to or declined.
Dialog Document(std::string name, const Wording& w, const std::string& title,
                const std::vector<std::vector<std::string>>& pages) {
    // Has no MessageImage, as the pages carry the text. The picture called Next shows the word for
    // closing, since the field it goes to is NextButtonImage.
    return {std::move(name),
            w.language,
            {{"TitleImage", Title(title)},
             {"NoteImage_1", Note("Note1", w.sampleNote)},
             {"SubmitButtonImage", Submit(w.agree)},
             {"CancelButtonImage", Button("Cancel", w.decline)},
             {"NextButtonImage", Button("Next", w.close)}},
            Pages(pages)};
}

/// A question that the player allows or refuses, with a link to the privacy policy.
Dialog Permission(std::string name, const Wording& w, const std::string& title, const std::vector<std::string>& text) {
    // The pages stay empty, so AddDialog leaves MessageImageList out. The question has to fit one
    // panel.
    return {std::move(name),
            w.language,
            {{"TitleImage", Title(title)},
             {"NoteImage_1", Note("Note1", w.permissionNote)},
             {"MessageImage", Panel("Message", text)},
             {"SubmitButtonImage", Submit(w.allow)},
             {"CancelButtonImage", Button("Cancel", w.refuse)},
             {"ExLinkButtonImage", Button("ExLink", w.privacyLink)}}};
}

// Builds the seven dialogs of one language. Both languages go through here, so they have the same
// dialogs with the same fields and picture names and differ only in the texts and the language in
// the key.
std::vector<Dialog> DialogsIn(const Wording& w) {
    const std::string& l = w.language;
    return {
        {"startup_confirm",
         l,
         {{"TitleImage", Title(w.formTitle)},
          {"NoteImage_1", Note("Note1", w.formOpenNote)},
          {"NoteImage_2", Note("Note2", w.formRefuseNote)},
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
          {"NoteImage_1", Note("Note1", w.ageNote)},
          {"MessageImage", Message("Message", w.ageText)},
          {"YearImage", Unit("Year", w.year)},
          {"MonthImage", Unit("Month", w.month)},
          {"SubmitButtonImage", Submit(w.ok)}}},
        Document("term", w, w.termsTitle, w.termsPages),
        Document("pp", w, w.policyTitle, w.policyPages),
        {"att",
         l,
         {{"TitleImage", Title(w.trackingTitle)},
          {"NoteImage_1", Note("Note1", w.permissionNote)},
          {"MessageImage", Panel("Message", w.trackingText)},
          {"NextButtonImage", Button("Next", w.next, true)},
          {"ExLinkButtonImage", Button("ExLink", w.privacyLink)}}},
        Permission("att_conf", w, w.trackingTitle, w.trackingConfirmText),
        Permission("ip_analysis", w, w.analysisTitle, w.analysisText),
    };
}

// For example "term_v2_us". It names the bundle's folder and the asset inside it and opens the
// error messages, so all three change together.
std::string KeyOf(const Dialog& dialog) {
    return dialog.name + "_v2_" + dialog.language;
}

// The try covers the whole body. Its handler can still use the parameters but not the locals,
// which is why the key is made again there.
void AddDialog(SourceFiles& files, const Dialog& dialog) try {
    const std::string key = KeyOf(dialog);
    // The terms in English go to "bundles/system/startupdialog/term_v2_us.bundle/", with their
    // pictures and term_v2_us.json side by side.
    const std::string folder = "bundles/system/startupdialog/" + key + ".bundle/";
    Json::Members asset{{"type", "StartupDialogData"}};
    for (const Slot& slot : dialog.slots) {
        files.AddText(folder + slot.picture.name + ".svg", Svg(slot.picture));
        // The asset refers to a picture by its bare name, without folder or extension.
        asset.emplace_back(slot.field, slot.picture.name);
    }
    // A dialog without pages gets no MessageImageList at all, rather than an empty one.
    if (!dialog.pages.empty()) {
        Json::Elements list;
        for (const Picture& page : dialog.pages) {
            files.AddText(folder + page.name + ".svg", Svg(page));
            list.emplace_back(page.name);
        }
        asset.emplace_back("MessageImageList", list);
    }
    // Comes last, when every picture has been made: if one of them throws, no asset is added that
    // names it.
    files.AddJson(folder + key + ".json", asset);
} catch (const ContentException& error) {
    // Svg knows only the picture's name, and names such as Page2 occur in several dialogs. The key
    // in front tells which dialog and language to look at.
    throw ContentException(KeyOf(dialog) + ": " + error.what());
}

const ContentGenerator generator([](SourceFiles& files) {
    // Pointers, so that the list does not copy both wordings with all their texts.
    for (const Wording* wording : {&ENGLISH, &JAPANESE}) {
        for (const Dialog& dialog : DialogsIn(*wording))
            AddDialog(files, dialog);
    }
});

} // namespace
} // namespace ContentBuilder
