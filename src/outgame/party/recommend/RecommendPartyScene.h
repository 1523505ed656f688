#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

class PartyEditModel;

/// What the recommendation popup is opened with: the party being edited.
class RecommendPartySceneParameter final : public Object {
public:
    Ptr<PartyEditModel> model;
};

/// The popup that fills the party by the recommendation's condition.
class RecommendPartyScene : public PlaceholderSceneOf<RecommendPartySceneParameter> {
public:
    using Parameter = RecommendPartySceneParameter;

private:
    VELK_REFLECT(RecommendPartyScene);
};

} // namespace Velk
