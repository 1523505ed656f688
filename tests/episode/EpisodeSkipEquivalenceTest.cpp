#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/account/UserAttributeModel.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeCharaEmoteIcon.h"
#include "episode/ui/UIEpisodeLayeredRenderer.h"
#include "ingame/popups/UIEpisodeFieldTitle.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/EpisodeStage.h"
#include "support/game/MainCamera.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample tour of the 3D screen; what it chains is not played here.
constexpr const char* TOUR = "4_900_001_001";

/// What the tour leaves on the stage once every command is complete, as the screen's closing lets the commands exit.
struct StageState {
    bool fieldTitle = false;
    bool emote = false;
    float layeredAlpha = 0;
    bool frontLayer = false;
    bool backLayer = false;
    bool mainCamera = false;
    CameraBehaviourType camera = CameraBehaviourType::Follow;

    bool operator==(const StageState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StageState& state) {
    return out << "{field title " << state.fieldTitle << ", emote " << state.emote << ", layered alpha "
               << state.layeredAlpha << " front " << state.frontLayer << " back " << state.backLayer << ", main camera "
               << state.mainCamera << ", camera " << EnumName(state.camera) << "}";
}

bool IsActive(const Handle<Component>& component) {
    return component && component->GetSceneObject()->IsActiveInHierarchy();
}

StageState Take(const Handle<UIEpisode3D>& screen) {
    StageState state;
    const auto fieldTitle = World::FindComponent<UIEpisodeFieldTitle>(Inactive::Include);
    state.fieldTitle = fieldTitle && fieldTitle->IsShow();
    if (screen) {
        state.emote = screen->IconController() && screen->IconController()->IsShown("1");
        state.layeredAlpha = screen->LayeredEffectAlpha();
        state.frontLayer = IsActive(screen->Layer(UIEpisode3D::EffectLayer::Front));
        state.backLayer = IsActive(screen->Layer(UIEpisode3D::EffectLayer::Back));
    }
    const Handle<Camera> camera = CameraManager::I()->MainCamera();
    state.mainCamera = camera && camera->IsEnabled();
    state.camera = CameraManager::I()->CurrentBehaviourType();
    return state;
}

/// Where the tour is skipped: a moment after the command of that class, the nth of its class in the script from 0,
/// has begun.
/// What stands on the stage then, which the skip must take away as the rest of the tour would, if anything.
struct SkipPoint {
    const char* name;
    const char* command;
    int nth;
    bool (*standing)(const StageState&);
};

const SkipPoint SKIP_POINTS[] = {
    {"AtTheNarrationUnderTheFieldTitle", "MessageNarration3dEpisodeCommand", 0,
     [](const StageState& state) { return state.fieldTitle; }},
    {"AtTheSurprise", "Message3dEpisodeCommand", 1, nullptr},
    {"WithTheEmoteOpen", "Message3dEpisodeCommand", 2, [](const StageState& state) { return state.emote; }},
    {"InTheLayeredEffect", "Message3dEpisodeCommand", 3,
     [](const StageState& state) { return state.layeredAlpha > 0.99f; }},
    {"DuringTheBossCutin", "WaitEpisodeCommand", 0, nullptr},
};

/// Frames between a skip point's command beginning and the skip.
constexpr int SKIP_DELAY_FRAMES = 20;

int IndexOf(const EpisodeCommands& commands, const SkipPoint& point) {
    int seen = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const EpisodeCommandBase* command = commands[i].Get();
        if (command && TypeRegistry::Of(typeid(*command)).Name() == point.command && seen++ == point.nth)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "the tour has no " << point.command << " " << point.nth;
    return -1;
}

/// The tour on the episode player's stage, with the built content, a main camera and a player who has a name.
struct EpisodeSkipEquivalenceTest : testing::Test {
    EpisodeSkipEquivalenceTest() {
        StartMainCamera()->ChangeFollowCamera();
        SignIn("rider");
        Store<UserAttributeModel>(R"({"UserId": "rider", "Name": "Rider"})");
        // The tour's end is compared; the 2D talk that it chains is not played.
        stage.manager->SetScriptSource({stage.manager, [](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                            return Make<ProbeUnpacker>(EpisodeStage::Script({}));
                                        }});
    }

    /// The tour's script, with a probe after its header that keeps the episode and whose exit step, the first to run
    /// after the closing's completions, takes the state.
    EpisodeCommands Tour() {
        const Ptr<Future<EpisodeCommands>> script = EpisodeScriptUnpacker(EpisodeAssetName(TOUR)).Unpack();
        EXPECT_TRUE(RunUntil([&] { return script->Completed(); }));
        EXPECT_TRUE(script->Succeeded());
        EpisodeCommands commands = script->Succeeded() ? script->GetValue() : EpisodeCommands{};
        const auto probe = EpisodeStage::Probe("state");
        probe->onExecute = {stage.holder,
                            [this](const Ptr<ExecuteParameter>& parameter) { episode = parameter->episode; }};
        probe->onExit = {stage.holder, [this](const Ptr<ExitParameter>& parameter) {
                             taken = Take(parameter->GetUI<UIEpisode3D>());
                         }};
        commands.insert(commands.begin() + 1, probe);
        return commands;
    }

    /// Plays the tour as a player would, tapping on and giving the name it has, until the point is reached, if there
    /// is one, and skips there.
    StageState Play(const SkipPoint* skipAt) {
        taken.reset();
        episode = nullptr;
        const EpisodeCommands commands = Tour();
        const int skipIndex = skipAt ? IndexOf(commands, *skipAt) : -1;
        const RoutineHandle playing = stage.Play(EpisodeStage::Request(TOUR), commands);
        bool skipping = false;
        int frames = 0;
        int atSkipPoint = 0;
        const bool ended = RunUntil(
            [&] {
                if (!playing.IsRunning())
                    return true;
                ++frames;
                if (skipping)
                    return false;
                if (episode && episode->Current() == skipIndex && ++atSkipPoint > SKIP_DELAY_FRAMES) {
                    skipping = true;
                    const StageState standing = Take(TopScreen().As<EpisodeScene>()->EpisodeUI().As<UIEpisode3D>());
                    if (skipAt->standing)
                        EXPECT_TRUE(skipAt->standing(standing)) << "at the skip: " << standing;
                    EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT);
                } else if (frames % 15 == 0 && !AppGameSceneManager::I()->IsBusy()) {
                    if (!TopScreen().Is<InputFieldDialogScene>())
                        EpisodeStage::Dispatch("OnClick");
                    else if (const Handle<SceneObject> ok = FindUI("Buttons/Ok"))
                        Tap(ok);
                }
                return false;
            },
            120);
        EXPECT_TRUE(ended) << "the tour did not end";
        if (skipAt)
            EXPECT_TRUE(skipping) << "the tour never reached the point";
        EXPECT_TRUE(taken) << "the tour's commands never exited";
        return taken.value_or(StageState{});
    }

    Handle<ResourceManager> assets = StartAssets();
    EpisodeStage stage;
    std::optional<StageState> taken;
    Ptr<Episode> episode;
};

// Skipping the tour at any point leaves the stage as playing it to its end does: the field title gone, no emote, the
// layered effect off and away, the camera as it was.
TEST_F(EpisodeSkipEquivalenceTest, SkippingAtEachOfFivePointsLeavesTheStateThatPlayingThroughLeaves) {
    const StageState played = Play(nullptr);
    EXPECT_FALSE(played.fieldTitle || played.emote) << played;
    EXPECT_EQ(played.layeredAlpha, 0) << played;
    for (const SkipPoint& point : SKIP_POINTS) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(Play(&point), played);
    }
}

} // namespace
} // namespace Velk
