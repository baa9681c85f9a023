/*
 * Registers the route "/test-level" when constructed and answers it with the setting as it was
 * read then, so a later change of the setting does not reach the route.
 */
#include "platform/sandbox/web/sandbox_test_level.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/files/resources.h"
#include "platform/sandbox/web/sandbox_site.h"

namespace frellow {

SandboxTestLevel::SandboxTestLevel() : SandboxService("testLevel") {
    const std::string text = Settings().value("text", "");
    Use<SandboxSite>().AddRoute("/test-level", *this, "Export", [text](const Url&, const HttpRequest&) {
        return HttpResponse::Answered(200,
                                      text.empty() ? Resources::Read("LevelTextDesign/Classic/Level 2.json") : text);
    });
}

}  // namespace frellow
