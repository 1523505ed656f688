/*
 * Reads the command line, starts the server and keeps the main thread waiting until SIGINT or
 * SIGTERM arrives, then ends with 0. An exception while the server starts is printed to stderr and
 * ends the program with 1.
 */
#include "devserver/Server.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

namespace {

/// Blocks the signals that ask the server to end, in the threads started from now on too.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void LogRequest(const DevServer::Request& request, int status) {
    std::printf("%d %s %s\n", status, request.method.c_str(), request.path.c_str());
}

} // namespace

int main(int argc, char** argv) {
    DevServer::Options options;
    bool verbose = false;
    CLI::App commandLine("Stands in for Velk's game server and asset host, on the loopback address.");
    commandLine.add_option("--state-dir", options.stateDirectory, "Keeps certificates and accounts; gets client.json")
        ->required();
    commandLine.add_option("--content-dir", options.contentDirectory, "Sample data")->check(CLI::ExistingDirectory);
    commandLine.add_option("--asset-root", options.assetRoot, "The asset host's files, as velk-content builds them");
    commandLine.add_option("--port", options.port, "Any free port by default")->check(CLI::Range(0, 65535));
    commandLine.add_option("--start-state", options.startState, "New accounts start so (content/server/start-states)");
    commandLine.add_flag("--verbose", verbose, "Print a line for each request");
    commandLine.add_option("--exit-at-write", options.exitAtWrite, "End at once after that many writes, as if killed")
        ->check(CLI::NonNegativeNumber);
    // On a parse error or a request for help this macro returns from main with CLI11's exit code,
    // so nothing below it runs.
    CLI11_PARSE(commandLine, argc, argv);
    if (verbose)
        options.onRequest = LogRequest;

    // Line buffering lets a program reading stdout through a pipe see the listening line at once,
    // not when the buffer fills.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Must come before the server is built: threads inherit the mask of the one that starts them,
    // and a signal left unblocked could end the process instead of waiting for sigwait.
    const sigset_t endingSignals = BlockEndingSignals();
    try {
        const DevServer::Server server(options);
        std::printf("Listening on %s; start the client with --config %s\n", server.BaseUrl().c_str(),
                    server.ClientSettingsFile().c_str());
        int received = 0;
        // The server stays alive while this blocks; the return that follows destroys it on leaving
        // the try block.
        sigwait(&endingSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velk-devserver: %s\n", error.what());
        return 1;
    }
}
