#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

class PartyEditModel;
class UIPartyBackground;

/// What the detail of a party's unit is opened with: the unit's slot, the party being edited and its stage.
class PartyUnitDetailSceneParameter final : public Object {
public:
    int32_t unitNo = 1;
    Ptr<PartyEditModel> details;
    Handle<UIPartyBackground> background;
};

/// The detail of one unit of a party being edited. As it closes it tells the edit screen below to come back.
class PartyUnitDetailScene : public PlaceholderSceneOf<PartyUnitDetailSceneParameter> {
public:
    using Parameter = PartyUnitDetailSceneParameter;

protected:
    void Back() override;

private:
    VELK_REFLECT(PartyUnitDetailScene);
};

} // namespace Velk
