/*
 * Feeds the count-down a clock that falls in small steps and collects each text it newly writes,
 * so a test compares a whole sequence of numbers. Each call of the helper builds its page anew, so
 * no number carries over from one sequence to the next.
 */
#include "ingame/challenge/CountDownAnimationController.h"

#include "engine/ui/graphics/Text.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The numbers the count-down shows while the time left falls from `start` to 0 in steps of a tenth.
std::vector<std::string> Shown(float start) {
    StartScreens();
    const Handle<SceneObject> page = ShowPage(R"("CountDownAnimationController": {"m_CountText": "#Count"},
        "/Count": {"RectTransform": {}, "Text": {}})");
    const Handle<CountDownAnimationController> countDown = page->GetComponent<CountDownAnimationController>();
    const Handle<Text> text = page->Find("Count")->GetComponent<Text>();
    std::vector<std::string> shown;
    for (float time = start; time >= 0; time -= 0.1f) {
        const std::string before = text->GetText();
        countDown->NotifyCurrentTime(time);
        // Many neighbouring times give the same number, so a text is recorded at its change: from
        // 2.2, the times above 2 give 3 and add it once.
        if (text->GetText() != before)
            shown.push_back(text->GetText());
    }
    return shown;
}

TEST(CountDown, ShowsThreeTwoOneOnceEachByTheCeilingOfTheTimeLeft) {
    EXPECT_EQ(Shown(5.5f), (std::vector<std::string>{"3", "2", "1"})) << "nothing above 3";
    EXPECT_EQ(Shown(2.2f), (std::vector<std::string>{"3", "2", "1"})) << "2.2 rounds up to 3";
    EXPECT_EQ(Shown(0.9f), (std::vector<std::string>{"1"}));
}

} // namespace
} // namespace Velk
