#pragma once

#include "engine/scene/Component.h"

// What authoring tools read. None of it changes how the game runs.

namespace Velk {

/// Marks a field that is filled from the children which carry a type of component.
struct FindChildrenAttribute {
    TypeRef FindComponent;
};

/// Marks a method that makes a stand-in parameter for previewing a scene.
struct SceneDummyParameterAttribute {
    std::string Name;
};

class AppUIPreviewer : public Component {};

namespace Editors {

/// Hands out a distinct and stable control id for each handle of a path.
class ControlIdContainer {
public:
    int GetID(int handleIndex);
    void AddIDs(int upToIndex);

private:
    int MakeUnique(unsigned id) const;

    std::vector<int> m_Ids;
    std::unordered_set<int> m_IdHash;
};

} // namespace Editors

} // namespace Velk
