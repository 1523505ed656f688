#pragma once

#include "data/GameEnums.h"

namespace Engine {
class Sprite;
}

namespace Velk {

/// The names, control texts, order and sprites of the command types, for the screens.
namespace ComboCommandTypeExtension {

std::string_view ToCommandName(ComboCommandType type);
/// The gesture, in the player's words.
std::string_view ToCommandControlText(ComboCommandType type);
int GetUISortOrder(ComboCommandType type);
int GetSpriteNumber(ComboCommandType type);
Ptr<Sprite> LoadComboCommandTypeSprite(ComboCommandType type);
Ptr<Sprite> LoadActionSlotFrame(ComboCommandType type);
Ptr<Sprite> LoadComboCommandFrameSprite(ComboCommandType type);

} // namespace ComboCommandTypeExtension

} // namespace Velk
