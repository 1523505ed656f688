#include "support/game/HomeAgain.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/logging/Log.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameStateManager.h"
#include "ingame/map/MapTransitionInfo.h"

namespace Testing {

using namespace Velk;

namespace {

/// Frames that the trip may take at most before Play.
constexpr int TRIP_FRAME_LIMIT = 60 * 120;
/// Frames in a row without a lock that show that none is left, and the real time into Play to find them in: the home
/// screen loads its layouts meanwhile, which on a busy machine takes many quick frames of the virtual clock.
constexpr int SETTLE_FRAMES = 30;
constexpr auto SETTLE_LIMIT = std::chrono::seconds(60);

std::string ActiveStateName() {
    const Ptr<InGameStateManager>& states = InGameManager::I()->StateManager();
    const auto active = states ? states->ActiveChild().Pin() : nullptr;
    return active ? std::string(active->GetTypeInfo().Name()) : std::string("none");
}

bool IsInputLocked() {
    return InputManager::IsValid() && InputManager::I()->IsInputLocked();
}

/// What a trip may leave held by mistake, once play has settled at home: none when empty.
std::string LeftLock() {
    if (IsInputLocked())
        return "an input lock (in " + ActiveStateName() + ")";
    if (UIManager::IsValid() && UIManager::I()->IsLocked())
        return "a UI lock";
    if (InputManager::IsValid() && !InputManager::I()->PlayerControl().enabled())
        return "a player-control lock";
    // The unmovable lock hides the stick's own object.
    if (const auto stick = Engine::World::FindComponent<UIInputVirtualStick>(Engine::Inactive::Include);
        stick && !stick->GetSceneObject()->IsActiveSelf())
        return "the stick's lock";
    return {};
}

class TripWatcher final : public Object {
public:
    Routine Watch() {
        // The marker lives with play's own scene: in the map's, the trip's own map change would end it early and
        // let the journey start the next trip while this one is still watched.
        const Handle<SceneObject> marker = SceneObject::Create(HomeAgainScene::UNDER_WAY);
        marker->MoveToScene(Scene::Find(Scenes::InGamePath));
        std::vector<std::string> states{ActiveStateName()};
        std::vector<std::string> faults;
        const auto info = MapTransitionInfo::CreateHome(HomeSceneStartType::Normal);
        info->TransitionType = MapTransitionType::Fade;
        InGameManager::I()->End(info);
        for (int frame = 0; frame < TRIP_FRAME_LIMIT; ++frame) {
            const std::string state = ActiveStateName();
            if (state != states.back())
                states.push_back(state);
            const bool locked = IsInputLocked();
            if (state == "InGameStateEnd" && !locked)
                faults.push_back("End ran without the input lock");
            if (state == "InGameStatePlay" && states.size() > 1 && locked)
                faults.push_back("Play began under the input lock");
            if (state == "InGameStatePlay" && states.size() > 1)
                break;
            co_await NextFrame();
        }
        // The home screen's own requests lock the input and the UI for a while; once they are answered none may be
        // left, nor the player's control or the stick held.
        int unlockedFor = 0;
        int frames = 0;
        std::map<std::string, int> seen;
        const auto settleEnd = std::chrono::steady_clock::now() + SETTLE_LIMIT;
        while (std::chrono::steady_clock::now() < settleEnd && unlockedFor < SETTLE_FRAMES) {
            co_await NextFrame();
            ++frames;
            const std::string left = LeftLock();
            if (const std::string state = ActiveStateName(); state != states.back())
                states.push_back(state);
            if (!left.empty())
                ++seen[left];
            unlockedFor = left.empty() ? unlockedFor + 1 : 0;
        }
        if (unlockedFor < SETTLE_FRAMES) {
            std::string held;
            for (const auto& [what, count] : seen)
                held += " " + what + " in " + std::to_string(count) + " frames,";
            faults.push_back("a lock was left in Play:" + held + " of " + std::to_string(frames));
        }
        std::string order;
        for (const std::string& state : states)
            order += (order.empty() ? "" : " ") + state;
        if (order != "InGameStatePlay InGameStateEnd InGameStateSetup InGameStateStart InGameStatePlay")
            faults.push_back("the states went " + order);
        if (!faults.empty()) {
            std::string all;
            for (const std::string& fault : faults)
                all += (all.empty() ? "" : "; ") + fault;
            Nivora::Logging::Log::Error("The trip home went wrong: " + all);
        }
        if (marker)
            Destroy(marker);
    }
};

} // namespace

VELK_REGISTER(HomeAgainScene) {}

void HomeAgainScene::OnCompleteCreateScene() {
    if (InGameManager::IsValid())
        InGameManager::I()->StartRoutine(Make<TripWatcher>()->Watch());
    Complete();
}

} // namespace Testing
