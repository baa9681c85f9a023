/*
 * Installs the sandbox for a run from the text in `services`, and reads back what the sandbox
 * wrote to the run's event log. The other queries are built on Events, which parses the log anew
 * at each call. TearDown uses it too, to turn recorded calls from the wrong thread into failures.
 */
#include "tests/platform/support/platform_test.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/sandbox/install.h"
#include "platform/sandbox/sandbox.h"

namespace frellow {

void PlatformTest::Assemble() {
    const TemporaryFolder scratch;
    const std::filesystem::path file = scratch.Path() / "services.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // installation reads it. The folder itself goes when Assemble returns.
    std::ofstream(file) << services;
    InstallSandbox({.servicesFile = file, .language = language});
}

void PlatformTest::TearDown() {
    // Reads the log before the base class tears the run down.
    for (const nlohmann::json& call : Events("sandbox", "called_from_callback_thread")) {
        ADD_FAILURE() << call.dump() << " was called before the callback reached the main thread";
    }
    EngineTest::TearDown();
}

void PlatformTest::SetFault(std::string target, Fault fault) {
    Use<Sandbox>().SetFault(std::move(target), fault);
}

std::vector<nlohmann::json> PlatformTest::Events(std::string_view service, std::string_view name) const {
    std::vector<nlohmann::json> found;
    std::ifstream file(folder.Path() / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        // A line that is not valid JSON throws here and so fails the test. A missing log gives an
        // empty list.
        const auto event = nlohmann::json::parse(line);
        if (event.at("service") == service && event.at("name") == name) found.push_back(event.at("params"));
    }
    return found;
}

int PlatformTest::CountEvents(std::string_view service, std::string_view name) const {
    return static_cast<int>(Events(service, name).size());
}

std::vector<std::string> PlatformTest::OpenedUrls() const {
    std::vector<std::string> urls;
    for (const nlohmann::json& params : Events("device", "open_url")) urls.push_back(params.at("url"));
    return urls;
}

}  // namespace frellow
