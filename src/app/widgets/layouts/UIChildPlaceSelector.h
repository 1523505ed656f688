#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// For each child of its object, shows only the node at the child's own place among the nodes under the child's `path`,
/// and hides the others: the rows that a list lays out in a fixed order, one for each place, so carry the label of
/// their place. A child without that path, or a place without a node, is left as it is.
class UIChildPlaceSelector final : public Component {
protected:
    void WhenEnabled() override { Apply(); }
    void WhenChildrenChanged() override { Apply(); }

private:
    VELK_REFLECT(UIChildPlaceSelector);

    void Apply() const;

    std::string m_Path;
};

} // namespace Velk
