/*
 * Gives nodes the engine clock's time and frame duration, and random fractions from the evaluator
 * at work.
 */
#include "actors/ai/AINode.h"

#include "engine/core/Clock.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Context.h"

namespace Velk::AI {

float GameTime() {
    return static_cast<float>(Engine::Clock::Time());
}

float FrameTime() {
    return Engine::Clock::DeltaTime();
}

float RandomFraction() {
    const Ptr<Nivora::VisualScripting::SharedRandom>& random = Evaluator::Working().GetRandom();
    // Without a generator the fraction is 0.
    return random ? static_cast<float>(random->NextDouble()) : 0.0f;
}

} // namespace Velk::AI
