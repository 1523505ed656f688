/*
 * Registers the fields of a skin and its styles, and copies or visits the styles through one
 * shared table of member pointers.
 */
#include "engine/gui/GuiSkin.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {

// Clone and ForEachStyle both walk this table, so a control style missing here would be neither
// copied nor visited.
constexpr GuiStyle GuiSkin::* CONTROL_STYLES[] = {&GuiSkin::button,     &GuiSkin::toggle,    &GuiSkin::box,
                                                  &GuiSkin::label,      &GuiSkin::textField, &GuiSkin::textArea,
                                                  &GuiSkin::scrollView, &GuiSkin::window};

} // namespace

VELK_REGISTER(GuiOffset) {
    VELK_FIELDS(left, right, top, bottom);
}

VELK_REGISTER(GuiStyle) {
    VELK_FIELDS(name, fontSize, textColor, padding);
}

VELK_REGISTER(GuiSkin) {
    VELK_FIELDS(button, toggle, box, label, textField, textArea, scrollView, window, customStyles);
}

Ptr<GuiSkin> GuiSkin::Clone() const {
    Ptr<GuiSkin> copy = Make<GuiSkin>();
    for (const auto style : CONTROL_STYLES)
        (*copy).*style = this->*style;
    copy->customStyles = customStyles;
    return copy;
}

// The visitor gets references and may edit styles in place, but must not add or remove
// customStyles during the walk.
void GuiSkin::ForEachStyle(const std::function<void(GuiStyle&)>& visit) {
    for (const auto style : CONTROL_STYLES)
        visit(this->*style);
    std::ranges::for_each(customStyles, visit);
}

} // namespace Engine
