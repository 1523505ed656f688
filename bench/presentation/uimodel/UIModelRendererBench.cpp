/*
 * Compares a frame that shows a character through a UI model renderer with one that shows the same
 * character through the main camera. The stage loads the character both ways up front and then
 * switches between them, so that each timed batch draws one of the two. Afterwards the renderer's
 * steady frame is checked for allocations, and a repeated request for the same model is checked
 * for starting a new load. Texts and assets must be up before the stage is built, since its
 * constructor waits for real loads.
 */
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "data/characters/CharacterRecords.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "framework/binding/binders/ContextBinder.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/ScratchKeys.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

constexpr int FRAMES = 10;

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        World::RunFrame();
}

/// The sample character twice: in a UI model renderer on a page, and in the world before the main camera.
struct Stage {
    Stage() {
        const Handle<SceneObject> light = SceneObject::Create("MainLight");
        light->SetTag("MainLight");
        light->AddComponent<Light>();
        graphics =
            Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
        const Handle<SceneObject> page = Testing::ShowPage(
            R"("ContextBinder": {}, "/Model": {"template": "UI/ModelRenderer/UIModelRenderer", "RectTransform": {"size": [400, 600]}})");
        page->GetComponent<ContextBinder>()->SetContext(viewModel);
        renderer = page->Find("Model")->GetComponent<UIModelRenderer>();
        const auto record = Testing::Record<CharacterModel>(R"({"CharacterId": 1, "ModelId": 1})");
        // Subscribed before the first load, so that load is counted too; readers must compare
        // against an earlier value and not against zero. The callback keeps a pointer to this
        // stage, which therefore must not be copied or moved.
        renderer->OnLoadStart.Add([this] { ++loadStarts; });
        const auto loading = renderer->LoadAndControllCharacterModel(record, nullptr, true);
        // Loading completes over several frames, so the wait runs until it is done. A completed
        // load can still leave no object, and timing an empty renderer would give a meaningless
        // figure, hence the second test and the throw.
        if (!Testing::RunUntil([&] { return loading->Completed(); }) || !renderer->LoadedObject())
            throw std::runtime_error("the sample character did not load into the renderer");
        // Holds the same record the first load used, so calling it asks for the model that is
        // already on show.
        again = [this, record] { renderer->LoadAndControllCharacterModel(record, nullptr, true); };

        mainCamera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        mainCamera->isMain = true;
        mainCamera->GetSceneObject()->AddComponent<PostProcessLayer>()->fxaa = true;
        mainCamera->GetTransform()->SetPositionAndRotation({0, 1, -4}, Quaternion::Identity());
        const auto build = CharacterBuilder::SimpleHuman(HumanBuildParam(record, nullptr))->Build(graphics);
        if (!Testing::RunUntil([&] { return build->Completed(); }) || !build->GetValue())
            throw std::runtime_error("the sample character did not build");
        inWorld = build->GetValue();
        inWorld->GetSceneObject()->SetActive(true);
        inWorld->PlayIdleImmediate();
    }

    // Switches all three together: the renderer's object on one side, the main camera and its
    // character on the other. Leaving one on would charge its cost to the other side's frames.
    void ShowInRenderer(bool inRenderer) {
        renderer->GetSceneObject()->SetActive(inRenderer);
        mainCamera->SetEnabled(!inRenderer);
        inWorld->GetSceneObject()->SetActive(!inRenderer);
    }

    Handle<GraphicsManager> graphics;
    Ptr<UIModelRendererViewModel> viewModel = Make<UIModelRendererViewModel>();
    Handle<UIModelRenderer> renderer;
    Handle<Camera> mainCamera;
    Handle<Character> inWorld;
    int loadStarts = 0;
    std::function<void()> again;
};

VELK_BENCHMARK(UIModelRendererFrame) {
    Clock::UseVirtualTime();
    Testing::UseScratchKeys();
    Testing::OffScreen screen(1280, 720);
    Testing::LoadTexts();
    const Handle<ResourceManager> assets = Testing::StartAssets();
    // Every frame has to be drawn, or the timed frames could leave out the rendering they are
    // meant to compare. The setting is global and is turned off again at the end.
    Graphics::SetDrawsEveryFrame(true);
    Stage stage;
    const auto [rendererTime, mainTime] = Bench::TimeAlternately(
        [&] {
            stage.ShowInRenderer(true);
            RunFrames(FRAMES);
        },
        [&] {
            stage.ShowInRenderer(false);
            RunFrames(FRAMES);
        });
    Bench::ReportRatio("a frame with the animated sample character in a UI model renderer, against the main camera",
                       rendererTime, mainTime, 1.5);

    // The alternation ends with the main camera's turn, so the renderer must be brought back
    // before its frame is examined.
    stage.ShowInRenderer(true);
    Bench::ReportNoAllocation("a steady frame with a UI model renderer", [] { World::RunFrame(); });

    const int before = stage.loadStarts;
    stage.again();
    // Two frames give a load that starts late the chance to be counted.
    RunFrames(2);
    Bench::Report("loads started by asking again for the model on show", stage.loadStarts - before, 0, "loads");
    Graphics::SetDrawsEveryFrame(false);
}

} // namespace
} // namespace Velk
