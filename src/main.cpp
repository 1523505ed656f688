/*
 * Reserves the heap, reads the options and runs the client, unless reading them already yields an
 * exit code.
 */
#include "app/shell/ClientApp.h"
#include "engine/core/HeapPages.h"

int main(int argc, char** argv) {
    Engine::ReserveHeapOnHugePages();
    Velk::ClientOptions options;
    if (const std::optional<int> exitCode = Velk::ParseClientOptions(argc, argv, options))
        return *exitCode;
    return Velk::ClientApp(std::move(options)).Run();
}
