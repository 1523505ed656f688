#pragma once

#include "outgame/sale/SaleItemSelectScene.h"

namespace Velk {

/// The bag's characters, listed as a sale screen lists its kind, one chosen at a time. Characters are never sold.
class CharacterListScene : public SaleItemSelectScene {
public:
    static constexpr const char* PAHT_CHARACTER_LIST = "New/Sale/UICharacterList";

    GeneralItemType ItemType() const override { return GeneralItemType::PlayableCharacter; }

protected:
    Routine OnCreateSceneImpl() override;
    const char* LayoutName() const override { return PAHT_CHARACTER_LIST; }

private:
    VELK_REFLECT(CharacterListScene);
};

} // namespace Velk
