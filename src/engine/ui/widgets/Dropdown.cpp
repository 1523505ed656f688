/*
 * Keeps a chosen index with its caption, and builds the list of options afresh each time it opens.
 * `Show` fills `m_Shown` with a blocker and one copy of the item per option; a click on either
 * leads to `Hide`, which destroys them all, and an item then sets its index. A filled `m_Shown` is
 * what counts as open, so even a list without options can be closed through its blocker.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

VELK_REGISTER(Dropdown) {
    VELK_FIELDS(m_Options, m_Value, m_Caption, m_List, m_Item);
    VELK_STORED_EVENT(onValueChanged);
    VELK_METHODS(SetValue, Show, Hide);
}

namespace {

constexpr int LIST_SORTING_ORDER = 30000;
/// Covers any screen, wherever the list is.
constexpr Vector2 BLOCKER_SIZE{20000, 20000};

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open items hold indices into the old options.
    Hide();
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before) {
        onValueChanged(int{m_Value});
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options 5 becomes 2 and -1 becomes 0; with no options the value is 0.
    m_Value = std::max(std::min(index, static_cast<int>(m_Options.size()) - 1), 0);
    if (m_Caption) {
        m_Caption->SetText(m_Options.empty() ? std::string() : m_Options.at(m_Value));
    }
}

bool Dropdown::IsExpanded() const {
    return !m_Shown.empty();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) {
        return;
    }
    SceneObject& list = *m_List->GetSceneObject();
    const Handle<Canvas> canvas = list.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LIST_SORTING_ORDER);
    list.GetOrAddComponent<GraphicRaycaster>();

    AddBlocker();
    m_Item->GetSceneObject()->SetActive(false);
    for (int index = 0; index < static_cast<int>(m_Options.size()); ++index) {
        AddItem(index);
    }
    list.SetActive(true);
}

void Dropdown::AddBlocker() {
    const Handle<SceneObject> blocker = m_Shown.emplace_back(SceneObject::Create("Blocker", m_List));
    // Behind the items, so that it gets only the clicks that miss them.
    blocker->SetSiblingIndex(0);
    blocker->AddComponent<RectTransform>()->SetSizeDelta(BLOCKER_SIZE);
    blocker->AddComponent<HitArea>();
    blocker->AddComponent<Button>()->onClick.Add(this, &Dropdown::Hide);
}

void Dropdown::AddItem(int index) {
    const Handle<Toggle> item = Instantiate(m_Item, m_Item->GetTransform()->Parent());
    const Handle<SceneObject> object = m_Shown.emplace_back(item->GetSceneObject());
    object->SetName("Item " + std::to_string(index));
    object->GetComponentInChildren<Text>(Inactive::Include)->SetText(m_Options.at(index));
    item->SetIsOnWithoutNotify(index == m_Value);
    // Choosing the present option switches its toggle off, and this still closes the list;
    // `SetValue` then finds no change and raises nothing.
    item->onValueChanged.Add(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
    object->SetActive(true);
}

void Dropdown::Hide() {
    // Emptied before anything is destroyed, so a nested `Hide` finds no object to destroy twice.
    for (const Handle<SceneObject>& object : std::exchange(m_Shown, {})) {
        if (object) {
            object->SetActive(false);
            Destroy(object);
        }
    }
    if (m_List) {
        m_List->GetSceneObject()->SetActive(false);
    }
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) {
        Show();
    }
}

void Dropdown::WhenEnabled() {
    Selectable::WhenEnabled();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::WhenDisabled() {
    Hide();
    Selectable::WhenDisabled();
}

} // namespace Engine
