#pragma once

#include "data/enemies/EnemyEnums.h"

namespace Velk {

/// What a preloaded script's animation camera commands append to their clip's name to choose a variant of it.
class IAnimationCameraCommandOverrideParam {
public:
    virtual ~IAnimationCameraCommandOverrideParam() = default;
    virtual std::string OverrideSuffix() const = 0;
};

/// A preload value that lets an encounter episode's animation cameras choose their clip by a mount monster boss's
/// grade and size.
class AnimationCameraEpisodePreLoadParam final : public Object, public IAnimationCameraCommandOverrideParam {
public:
    /// Grades above this share its clips.
    static constexpr int32_t MAX_GRADE = 2;

    AnimationCameraEpisodePreLoadParam(int32_t grade, EnemySize enemySize) : m_Grade(grade), m_EnemySize(enemySize) {}

    /// "_{grade}_{size}", the grade at most 2: grade 5 of a Large monster gives "_2_3".
    std::string OverrideSuffix() const override {
        return "_" + std::to_string(std::min(m_Grade, MAX_GRADE)) + "_" + std::to_string(static_cast<int>(m_EnemySize));
    }

private:
    int32_t m_Grade = 0;
    EnemySize m_EnemySize = EnemySize::Random;
};

} // namespace Velk
