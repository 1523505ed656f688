/*
 * Fits a row of existing child objects to a list of skill icons, matching them by index and
 * drawing each from its command type and rank.
 */
#include "outgame/party/edit/FlickSkillIconsBinder.h"

#include "app/widgets/icons/IconBinders.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(FlickSkillIconsBinder) {}

namespace {

// The parts are found by name and a missing one is skipped, so a slot need not have all three.
void Show(const Handle<Transform>& slot, ComboCommandType type, int32_t rank) {
    const bool isLongTap = type == ComboCommandType::LongTap;
    if (const Handle<Transform> arrow = slot->Find("Arrow")) {
        arrow->GetSceneObject()->SetActive(!isLongTap);
        arrow->SetLocalEulerAngles({0, 0, FlickArrowRotation(type)});
    }
    if (const Handle<Transform> hand = slot->Find("Hand"))
        hand->GetSceneObject()->SetActive(isLongTap);
    if (const Handle<Transform> label = slot->Find("Rank"))
        if (const Handle<Text> text = label->GetSceneObject()->GetComponent<Text>())
            text->SetText(rank > 0 ? std::to_string(rank) : std::string());
}

} // namespace

void FlickSkillIconsBinder::OnValueChanged(const PartyEditUnitViewModel::FlickSkillIcons& icons) {
    const Handle<Transform> row = GetTransform();
    // The loop follows the children, not the icons: with 4 children, 2 icons hide the last two
    // children, and of 6 icons the last two are not shown.
    for (int index = 0; index < row->ChildCount(); ++index) {
        const Handle<Transform> slot = row->GetChild(index);
        const bool shown = static_cast<size_t>(index) < icons.size();
        slot->GetSceneObject()->SetActive(shown);
        if (shown)
            Show(slot, icons[static_cast<size_t>(index)].first, icons[static_cast<size_t>(index)].second);
    }
}

} // namespace Velk
