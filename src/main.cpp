#include "app/shell/ClientApp.h"

int main(int argc, char** argv) {
    Velk::ClientOptions options;
    if (const std::optional<int> exitCode = Velk::ParseClientOptions(argc, argv, options))
        return *exitCode;
    return Velk::ClientApp(std::move(options)).Run();
}
