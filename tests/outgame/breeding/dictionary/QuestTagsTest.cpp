/*
 * Checks the tags a quest row shows for a rank quest and for a character quest that gives a
 * recipe. Each quest model is set up into a view model, which Show binds to a freshly instantiated
 * copy of the tags layout. The tests then read which nodes are active and what the event label
 * says.
 */
#include "app/systemui/UIManager.h"
#include "data/items/RecipeRecords.h"
#include "data/quests/QuestModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The tags of one quest of a list of where to meet a monster, as its row shows them.
struct QuestTagsTest : ScreenTest {
    // Parents the tags under a row that carries the ContextBinder, then sets the context and runs
    // a frame before handing them back. The row goes under the scene UI root, so the screen set up
    // by ScreenTest must already exist.
    Handle<SceneObject> Show(const Ptr<MonsterDictionaryAppearanceQuestViewModel>& quest) {
        const Handle<ContextBinder> row =
            SceneObject::Create("Row", UIManager::I()->SceneUIRoot())->AddComponent<ContextBinder>();
        const Handle<SceneObject> tags =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/Dictionary/Parts/QuestTags")),
                        row->GetTransform());
        row->SetContext(quest);
        RunFrames(1);
        return tags;
    }
    // A missing node counts as not shown, just like an inactive one. Activity is taken from the
    // whole hierarchy, so a node under a hidden parent is not shown either.
    static bool Shown(const Handle<SceneObject>& tags, const char* path) {
        const Handle<SceneObject> node = tags->Find(path);
        return node && node->IsActiveInHierarchy();
    }
};

TEST_F(QuestTagsTest, AQuestTellsItsEventItsKindWhetherItIsHardAndItsRecipe) {
    const auto rank = Make<ModifiedQuestModel>();
    rank->Name = "Spring Fair Field Notes";
    rank->Type = QuestType::RankQuest;
    rank->Quest = Record<QuestModel>(R"({"Name": "Field Notes", "Difficulty": 2})");
    const auto shown = Make<MonsterDictionaryAppearanceQuestViewModel>();
    shown->Setup(rank);
    Handle<SceneObject> tags = Show(shown);
    EXPECT_TRUE(Shown(tags, "Hard"));
    // The event name is what remains of "Spring Fair Field Notes" once the quest's own name,
    // "Field Notes", is taken off the end. The space between them stays.
    EXPECT_EQ(tags->Find("EventName")->GetComponent<Text>()->GetText(), "Spring Fair ");
    EXPECT_FALSE(Shown(tags, "Kinds/Event") || Shown(tags, "Kinds/Character") || Shown(tags, "Kinds/FreeWalk"))
        << "a rank quest names no kind";
    EXPECT_FALSE(Shown(tags, "Recipe"));

    const auto source = Make<ItemRecipeSourceItemQuestModel>();
    source->Quest = Make<ModifiedQuestModel>();
    source->Quest->Name = "Her Story";
    source->Quest->Type = QuestType::CharacterQuest;
    // The two flags drive separate nodes: being a recipe shows Recipe, and already having it shows
    // Held inside it.
    source->IsItemRecipe = true;
    source->HasItemRecipe = true;
    const auto recipe = Make<MonsterDictionaryAppearanceQuestViewModel>();
    recipe->Setup(*source);
    // This builds a second row with its own tags, so nothing of the rank quest's state can carry
    // over into the checks below.
    tags = Show(recipe);
    EXPECT_FALSE(Shown(tags, "Hard"));
    EXPECT_TRUE(Shown(tags, "Kinds/Character"));
    EXPECT_FALSE(Shown(tags, "Kinds/Event"));
    EXPECT_TRUE(Shown(tags, "Recipe"));
    EXPECT_TRUE(Shown(tags, "Recipe/Held")) << "a recipe already held";
}

} // namespace
} // namespace Velk
