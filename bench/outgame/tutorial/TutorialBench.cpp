#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/tutorial/UITutorialHighlight.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

/// Frames counted under an instruction counter for each side of the start routine's figure.
constexpr int COUNTED_FRAMES = 100;

void StartScreensWithInput() {
    Testing::StartScreens();
    SceneObject::Create("Input")->AddComponent<InputManager>();
}

VELK_BENCHMARK(TutorialHighlightFrame) {
    StartScreensWithInput();
    Resources::Add("Bench/TutorialScreen.json", R"({
        "RectTransform": {"anchor": "Fill"},
        "/Quest": {"template": "UI/Kit/Button",
                   "UITutorialElement": {"step": "DepartureQuest", "type": "Highlight"},
                   "UITutorialElement#2": {"step": "DepartureQuest", "type": "NaviArrowTarget"}}
    })");
    Resources::Add("UITutorialData/BenchHighlight.json", R"({
        "type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
        "#steps": {"type": "TutorialHighlightData", "m_HighlightData": [
            {"Step": "DepartureQuest", "DoTrackTarget": true, "NaviArrowPosData": {"Type": "Relative", "Position": [0, 60, 0]}}
        ]}})");
    const auto screen = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Bench/TutorialScreen")),
                                    UIManager::I()->SceneUIRoot());
    const auto tutorial = Make<UITutorial>(TutorialType::QuestAcceptance);
    tutorial->Initialize("BenchHighlight");
    tutorial->StartCurrentStep();
    if (!UIManager::I()->TutorialHighlight->IsTracking())
        throw std::runtime_error("the arrow does not follow its target");
    const Handle<Transform> target = screen->Find("Quest")->GetTransform();
    float x = 0;
    Testing::RunFrames(3);
    Bench::ReportNoAllocation("a frame of a highlight whose arrow follows a moving target", [&] {
        x = x > 400 ? 0 : x + 3;
        target->SetLocalPosition({x, 0, 0});
        Testing::RunFrames(1);
    });
    tutorial->Dispose();
}

VELK_BENCHMARK(TutorialStartOverManyTypes) {
    StartScreensWithInput();
    // The application manager, on which the start routine runs, reads its stored settings.
    Testing::UseScratchKeys();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const Ptr<TutorialController> controller = GameManager::I()->TutorialCtrl();
    controller->SetTutorialTypes(std::vector<TutorialType>(40, TutorialType::RankingQuest));
    const auto startingFrame = [&] {
        controller->StartTutorial({}, false);
        Testing::RunFrames(1);
    };
    const auto idleFrame = [] { Testing::RunFrames(1); };
    const auto [starting, idle] = Bench::TimeAlternately(startingFrame, idleFrame);
    // The start routine is a small part of a frame, whose timings a loaded machine moves by more than the part itself:
    // under callgrind each side's instructions are counted alone, over the same number of frames, and the ratio of
    // the two counts is the figure held against the same limit.
    if (Bench::IsProfiling()) {
        Bench::Profiled("starting frames", [&] {
            for (int i = 0; i < COUNTED_FRAMES; ++i)
                startingFrame();
        });
        Bench::Profiled("idle frames", [&] {
            for (int i = 0; i < COUNTED_FRAMES; ++i)
                idleFrame();
        });
    }
    Bench::ReportRatio("a frame that starts over 40 pending types without a tutorial, against an idle frame", starting,
                       idle, 1.2);
}

} // namespace
} // namespace Velk
