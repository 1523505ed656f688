/*
 * Checks tutorial highlights from two sides: which nodes of a layout carry a step, and which steps
 * a data set highlights. ExpectHighlightsLift uses one table for both, comparing each row's parts
 * with LiftedIn and then the rows' steps, in order, with every set.
 */
#include "support/game/TutorialLifts.h"

#include "engine/content/Resources.h"
#include "engine/core/Enum.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/tutorial/TutorialHighlightData.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Velk;

std::vector<std::string> LiftedIn(const char* layout, UITutorialStep step) {
    const Handle<SceneObject> screen = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(layout)));
    std::vector<std::string> lifted;
    // A layout that gives no screen yields an empty list, which fails the comparison for any step
    // that names parts.
    if (!screen)
        return lifted;
    for (const Handle<UITutorialElement>& element :
         screen->GetTransform()->GetComponentsInChildren<UITutorialElement>(Inactive::Include))
        if (element->Step() == step)
            lifted.push_back(element->GetSceneObject()->Name());
    return lifted;
}

void ExpectHighlightsLift(std::span<const HighlightLift> steps, std::initializer_list<const char*> sets) {
    std::vector<UITutorialStep> expected;
    for (const HighlightLift& step : steps) {
        expected.push_back(step.step);
        EXPECT_EQ(LiftedIn(step.layout, step.step), step.lifted) << EnumName(step.step);
    }
    for (const char* set : sets) {
        const Ptr<TutorialHighlightDataSet> data = Resources::Load<TutorialHighlightDataSet>(set);
        const Ptr<TutorialHighlight> sequence = data ? data->GetSequenceData() : nullptr;
        if (!sequence) {
            // Records the failure without leaving the function, so the remaining sets are still
            // checked.
            ADD_FAILURE() << "no highlight sequence in " << set;
            continue;
        }
        std::vector<UITutorialStep> highlighted;
        // Entries of other types are passed over, so they may stand between the expected steps
        // without breaking the match.
        for (int index = 0; index < sequence->HighlightDataCount(); ++index)
            if (sequence->GetHighlightData(index)->HighlightType == TutorialHighlightType::Highlight)
                highlighted.push_back(sequence->GetHighlightData(index)->GetStep());
        EXPECT_EQ(highlighted, expected) << set;
    }
}

} // namespace Testing
