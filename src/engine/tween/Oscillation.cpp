/*
 * Builds a path of points that begins and ends at zero, with ever weaker swings between, and eases
 * from point to point as t goes from 0 to 1. Punch() swings to and fro along one vector, while
 * Shake() varies the direction at random. The points' storage is recycled through a pool for each
 * thread: construction takes from it, and destruction and move assignment give back.
 */
#include "engine/tween/Oscillation.h"

#include "engine/core/ProcessReset.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <random>

namespace Engine {
namespace {

/// Apart from the game's random numbers, which a shake must not disturb.
std::minstd_rand shakeRandom;
// Going back to the default seed makes the same sequence of shakes follow each reset.
const ProcessReset reset([] { shakeRandom.seed(); });

int SwingCount(float duration, int vibrato) {
    constexpr int outAndBack = 2;
    constexpr int mostSwings = 4096;
    // A vibrato of 10 over 0.75 gives 7.5, cut to 7 swings. At least two are needed for one point
    // away from zero.
    return std::clamp(Math::TruncateToInt(static_cast<float>(vibrato) * duration), outAndBack, mostSwings);
}

float Fade(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

float AngleWithin(float limit) {
    return limit * std::uniform_real_distribution(-1.0f, 1.0f)(shakeRandom);
}

/// The storage of oscillations that have gone, for the next ones: as many as run at once, about.
constexpr std::size_t MOST_SPARE_POINTS = 16;
thread_local std::vector<std::vector<Vector3>> sparePoints;
const ProcessReset resetSpares([] { sparePoints = {}; });

std::vector<Vector3> TakeSparePoints() {
    if (sparePoints.empty())
        return {};
    std::vector<Vector3> points = std::move(sparePoints.back());
    sparePoints.pop_back();
    return points;
}

void GiveBackPoints(std::vector<Vector3>& points) {
    // A vector that was moved from has no storage worth keeping. When the pool is full, the
    // caller's vector frees its own.
    if (points.capacity() == 0 || sparePoints.size() >= MOST_SPARE_POINTS)
        return;
    if (sparePoints.capacity() < MOST_SPARE_POINTS)
        sparePoints.reserve(MOST_SPARE_POINTS);
    // Clearing keeps the capacity, which is the point of the pool, and means that a reused vector
    // starts out empty.
    points.clear();
    sparePoints.push_back(std::move(points));
}

} // namespace

Oscillation::Oscillation() : m_Points(TakeSparePoints()) {}

Oscillation::Oscillation(Oscillation&& other) noexcept : m_Points(std::move(other.m_Points)) {}

Oscillation& Oscillation::operator=(Oscillation&& other) noexcept {
    // Assigning to itself would otherwise give its own points away.
    if (this != &other) {
        GiveBackPoints(m_Points);
        m_Points = std::move(other.m_Points);
    }
    return *this;
}

Oscillation::~Oscillation() {
    GiveBackPoints(m_Points);
}

Oscillation Oscillation::Punch(Vector3 strength, float duration, int vibrato, float elasticity) {
    const int swings = SwingCount(duration, vibrato);
    Oscillation punch;
    punch.m_Points.emplace_back();
    for (int swing = 0; swing < swings - 1; ++swing) {
        // Even swings go out in full and odd ones come back, scaled by the elasticity. A strength
        // of 1 with 4 swings and an elasticity of 0.5 gives the points 0, 1, -0.375, 0.5, 0.
        punch.m_Points.push_back(strength * (Fade(swing, swings) * (swing % 2 == 0 ? 1 : -Math::Clamp01(elasticity))));
    }
    punch.m_Points.emplace_back();
    return punch;
}

Oscillation Oscillation::Shake(Vector3 strength, float duration, int vibrato, float randomness) {
    constexpr float halfTurn = 180;
    const int swings = SwingCount(duration, vibrato);
    Oscillation shake;
    shake.m_Points.emplace_back();
    float heading = AngleWithin(halfTurn);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // The heading picks a direction in the xy plane, and the turn about y then leans it into z
        // by up to `randomness` degrees.
        const Vector3 direction =
            Quaternion::Euler(0, AngleWithin(randomness), 0) * (Quaternion::Euler(0, 0, heading) * Vector3::Right());
        shake.m_Points.push_back(Vector3::Scale(direction, strength) * Fade(swing, swings));
        // The next point lies roughly opposite. With no randomness the shake stays on one line.
        heading += halfTurn + AngleWithin(randomness);
    }
    shake.m_Points.emplace_back();
    return shake;
}

Vector3 Oscillation::Evaluate(float t, TweenEase ease) const {
    const std::size_t swings = m_Points.size() - 1;
    // With 4 swings, a t of 0.375 gives 1.5: halfway in time from point 1 to point 2.
    const float position = Math::Clamp01(t) * static_cast<float>(swings);
    const auto swing = static_cast<std::size_t>(position);
    // At a t of 1 there is no next point to move towards, and the path ends at zero anyway.
    if (swing >= swings) {
        return {};
    }
    const float progress = EvaluateEase(ease, position - static_cast<float>(swing));
    // Unclamped, so that an ease which goes beyond 1 can overshoot the point.
    return Vector3::LerpUnclamped(m_Points[swing], m_Points[swing + 1], progress);
}

} // namespace Engine
