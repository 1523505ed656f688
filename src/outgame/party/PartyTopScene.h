#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the party top is opened with.
class PartyTopSceneParameter final : public Object {
public:
    Action<> OnComplete;
};

/// The party top: the party on its stage, with the way into the party editor and the upgrades.
class PartyTopScene : public PlaceholderSceneOf<PartyTopSceneParameter> {
public:
    using Parameter = PartyTopSceneParameter;

private:
    VELK_REFLECT(PartyTopScene);
};

} // namespace Velk
