#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Component.h"

namespace Velk {

/// Shows an item's picture over a 2D episode.
class UIEpisodeItemPresenter : public Component {
public:
    void Setup() { VELK_PENDING("UIEpisodeItemPresenter::Setup"); }
    /// The texture at the 2D screen's item node; `immediately` without its animation.
    void Show(const Value& /*texture*/, bool /*immediately*/) { VELK_PENDING("UIEpisodeItemPresenter::Show"); }
    void Hide(bool /*immediately*/) { VELK_PENDING("UIEpisodeItemPresenter::Hide"); }

private:
    VELK_REFLECT(UIEpisodeItemPresenter);
};

} // namespace Velk
