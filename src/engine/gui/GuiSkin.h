#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// Distances from the four edges of a rectangle.
struct GuiOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct GuiStyle {
    std::string name;
    int fontSize = 13;
    Color textColor = Color::White();
    GuiOffset padding;
};

/// How each kind of control of the immediate-mode GUI looks.
class GuiSkin : public Asset {
public:
    Ptr<GuiSkin> Clone() const;
    /// Visits the styles of all kinds of control, then the custom ones.
    void ForEachStyle(const std::function<void(GuiStyle&)>& visit);

    GuiStyle button;
    GuiStyle toggle;
    GuiStyle box;
    GuiStyle label;
    GuiStyle textField;
    GuiStyle textArea;
    GuiStyle scrollView;
    GuiStyle window;
    std::vector<GuiStyle> customStyles;
};

} // namespace Engine
