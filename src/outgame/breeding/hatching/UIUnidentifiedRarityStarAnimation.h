#pragma once

#include "app/binding/BindingSources.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Velk {

class SimpleAnimationController;

/// The timing of a first meeting's description panel.
class UnidentifiedEnemyEncountParam final : public Asset {
public:
    /// Seconds between the starts of two stars.
    float DelayStarAnimation = 0.7f;
    /// Seconds between the last star and the comment line, in the field's encounter.
    float DelayCommentAnimation = 0.7f;

private:
    VELK_REFLECT(UnidentifiedEnemyEncountParam);
};

/// Reveals a rarity star by star. Its layout binds "AnimatedRarity" to `Set`, and forwards each star's start, with its
/// number from 1, to the view model as a completed int command.
class UIUnidentifiedRarityStarAnimation : public Component, public IIntContextSetter, public IHasCompleteIntCommand {
public:
    static constexpr const char* GRADE_ANIMATION = "start";

    /// Reveals that many stars; 0 reveals none.
    void Set(int value) override;
    Action<int>& OnComplete() override { return OnStartAnimation; }

    /// With the number, from 1, of the star that starts.
    Action<int> OnStartAnimation;

private:
    VELK_REFLECT(UIUnidentifiedRarityStarAnimation);
    Routine RevealRoutine(int stars);

    Ptr<UnidentifiedEnemyEncountParam> m_Param;
    std::vector<Handle<SimpleAnimationController>> m_GradeAnimations;
    RoutineHandle m_Reveal;
};

} // namespace Velk
