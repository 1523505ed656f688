#include "support/game/HomeAgain.h"

#include "app/input/InputManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/Log.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameStateManager.h"
#include "ingame/map/MapTransitionInfo.h"

namespace Testing {

using namespace Velk;

namespace {

/// Frames that the trip may take at most before Play.
constexpr int TRIP_FRAME_LIMIT = 60 * 120;
/// Frames in a row without the input lock that show that none is left, and the frames into Play to find them in.
constexpr int SETTLE_FRAMES = 30;
constexpr int SETTLE_LIMIT_FRAMES = 60 * 20;

std::string ActiveStateName() {
    const Ptr<InGameStateManager>& states = InGameManager::I()->StateManager();
    const auto active = states ? states->ActiveChild().Pin() : nullptr;
    return active ? std::string(active->GetTypeInfo().Name()) : std::string("none");
}

bool IsInputLocked() {
    return InputManager::IsValid() && InputManager::I()->IsInputLocked();
}

class TripWatcher final : public Object {
public:
    Routine Watch() {
        const Handle<SceneObject> marker = SceneObject::Create(HomeAgainScene::UNDER_WAY);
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
        // The home screen's own requests lock the input for a while; once they are answered none may be left.
        int unlockedFor = 0;
        for (int frame = 0; frame < SETTLE_LIMIT_FRAMES && unlockedFor < SETTLE_FRAMES; ++frame) {
            co_await NextFrame();
            unlockedFor = IsInputLocked() ? 0 : unlockedFor + 1;
        }
        if (unlockedFor < SETTLE_FRAMES)
            faults.push_back("an input lock was left in Play");
        std::string order;
        for (const std::string& state : states)
            order += (order.empty() ? "" : " ") + state;
        if (order != "InGameStatePlay InGameStateEnd InGameStateSetup InGameStateStart InGameStatePlay")
            faults.push_back("the states went " + order);
        if (!faults.empty())
            Nivora::Logging::Log::Error("The trip home went wrong: " + faults.front());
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
