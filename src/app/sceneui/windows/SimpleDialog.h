#pragma once

namespace Velk {

/// The model of a dialog that can only be closed: its view model calls ClickClose, and its screen listens.
class SimpleDialog final : public Object {
public:
    void ClickClose() { OnClickClose(); }

    Action<> OnClickClose;
};

} // namespace Velk
