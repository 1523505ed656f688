/*
 * Walks the children in order and, among the nodes under each one's path, activates the one whose
 * index equals the child's place. It runs on enabling and again whenever the children change, as
 * places may then have shifted.
 */
#include "app/widgets/layouts/UIChildPlaceSelector.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(UIChildPlaceSelector) {
    VELK_FIELDS(m_Path);
}

// Copies of the children, as showing and hiding calls out to their components.
void UIChildPlaceSelector::Apply() const {
    const std::vector<Handle<Transform>> rows = GetTransform()->Children();
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const Handle<Transform> choices = rows[place] ? rows[place]->Find(m_Path) : nullptr;
        if (!choices)
            continue;
        const std::vector<Handle<Transform>> nodes = choices->Children();
        // Without this check the fourth child, with only three nodes, would have all of them
        // hidden.
        if (place >= nodes.size())
            continue;
        for (std::size_t node = 0; node < nodes.size(); ++node)
            if (nodes[node])
                nodes[node]->GetSceneObject()->SetActive(node == place);
    }
}

} // namespace Velk
