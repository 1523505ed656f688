#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velk {

/// A money counter of ten digits.
class UIHeader : public Component {
public:
    void Draw(int money);

private:
    VELK_REFLECT(UIHeader);

    Handle<Text> m_TextMoney;
};

} // namespace Velk
