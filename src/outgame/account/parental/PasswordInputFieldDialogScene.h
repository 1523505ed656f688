#pragma once

namespace Velk {

class PasswordInputFieldDialogScene {
public:
    struct Parameter : Object {
        std::string title;
        std::string message;
        Action<> onCancel;
        Action<std::string> onSubmit;
    };
};

} // namespace Velk
