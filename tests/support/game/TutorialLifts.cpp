#include "support/game/TutorialLifts.h"

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Testing {

using namespace Velk;

std::vector<std::string> LiftedIn(const char* layout, UITutorialStep step) {
    const Handle<SceneObject> screen = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(layout)));
    std::vector<std::string> lifted;
    if (!screen)
        return lifted;
    for (const Handle<UITutorialElement>& element :
         screen->GetTransform()->GetComponentsInChildren<UITutorialElement>(Inactive::Include))
        if (element->Step() == step)
            lifted.push_back(element->GetSceneObject()->Name());
    return lifted;
}

} // namespace Testing
