#include "platform/sandbox/device/sandbox_share_sheet.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "platform/sandbox/placeholder.h"

namespace frellow {
namespace {

/// "Image.png", then "Image-2.png" and so on, so that nothing shared earlier is lost.
Files::Path UnusedPath(const Files::Path& name) {
    const Files::Path folder = Files::DataFolder() / "shared";
    std::filesystem::create_directories(folder);
    Files::Path path = folder / name.filename();
    for (int number = 2; std::filesystem::exists(path); ++number) {
        path = folder / fmt::format("{}-{}{}", name.stem().string(), number, name.extension().string());
    }
    return path;
}

}  // namespace

Task<bool> SandboxShareSheet::Share(SharedContent content) {
    if (FaultOf("Open").fails) throw std::runtime_error("The share sheet cannot be opened.");
    return Save(std::move(content));
}

Task<bool> SandboxShareSheet::Save(SharedContent content) {
    try {
        co_await Respond("Share");
        const bool hasPicture = !content.picture.empty();
        const Files::Path path = UnusedPath(hasPicture ? content.pictureName : "Message.txt");
        Files::Replace(path, hasPicture ? content.picture : content.text);
        Record("share", {{"file", path.filename()},
                         {"recipient", content.recipient},
                         {"subject", content.subject},
                         {"text", content.text}});
        Placeholder::Notify(fmt::format("Saved as {}", path.string()));
        co_return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("[Sandbox] Nothing was shared: {}", error.what());
        co_return false;
    }
}

}  // namespace frellow
