/*
 * Finds, downloads and stores the pictures of campaigns. LoadPicture tries a file in the media
 * folder first and then the web, while Cache downloads a picture once and saves it there as a PNG.
 * Both go through Download, which accepts a response only after decoding it, and through FileAt,
 * which decides whether an address names a stored file. LoadPicture lets a failed download reach
 * its caller, whereas Cache logs it and gives an empty path.
 */
#include "services/messaging/campaign_media.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/files/files.h"
#include "engine/graphics/decoding.h"
#include "platform/http/http.h"
#include "platform/http/url.h"
#include "services/messaging/fiam_manager.h"
#include "services/messaging/utils.h"

namespace frellow::Corvane::VessaLib::Runtime::Services::CampaignMedia {
namespace {

namespace fs = std::filesystem;
using Common::Utils::VessaLibLogWarning;

// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t kMaxPictureBytes = 8 << 20;

/// A downloaded file that has proved to be a picture. It is passed on by pointer, as its pixels are large.
struct Picture {
    /// Encoding takes many frames, so a file that is a PNG already stays as it came.
    std::string AsPng() const { return file.starts_with("\x89PNG") ? file : pixels.EncodePng(); }

    std::string file;
    Bitmap pixels;
};

// The address is taken by value because the coroutine outlives the call's arguments. Each throw
// becomes the failure of the task, with its text as the reason.
Task<std::shared_ptr<Picture>> Download(const Object& owner, std::string address) {
    if (!Url::Parse(address)) throw std::runtime_error("It is not an http or https address.");
    const Task<HttpResponse> request = Use<Http>().Send({.url = address, .maxResponseBytes = kMaxPictureBytes});
    const HttpResponse response = co_await request;
    if (!response.IsSuccess()) throw std::runtime_error(response.error);
    const Task<std::shared_ptr<Bitmap>> decoding = DecodeAside(owner, response.body);
    const std::shared_ptr<Bitmap> pixels = co_await decoding;
    if (!pixels) throw std::runtime_error("It is not a picture.");
    co_return std::make_shared<Picture>(Picture{response.body, std::move(*pixels)});
}

std::string ReadFile(const fs::path& file) {
    try {
        return Files::Read(file).value_or("");
    } catch (const Files::Error& error) {
        VessaLibLogWarning("FIAMPopupUI",
                           fmt::format("Failed to read local image {0}: {1}", file.string(), error.what()));
        return "";
    }
}

}  // namespace

// Made absolute, so that a path given out by Cache can be stored and later passed to FileAt as it
// is.
fs::path Folder() {
    return fs::absolute(Files::DataFolder() / "campaign_media");
}

std::optional<fs::path> FileAt(std::string_view address) {
    // Links and ".." are followed before the test, so neither can lead out.
    std::error_code error;
    // Joining with an absolute address replaces the folder, so full paths work too. A file that
    // does not exist, as with a web address, sets the error. The parent has to be the folder
    // itself, so files in subfolders and an empty address, which resolves to the folder, give
    // nothing.
    const fs::path file = fs::canonical(Folder() / address, error);
    const bool isOurs = !error && fs::equivalent(file.parent_path(), Folder(), error);
    return isOurs && fs::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

Task<Sprite> LoadPicture(const Object& owner, std::string address) {
    const std::optional<fs::path> file = FileAt(address);
    std::shared_ptr<Bitmap> picture;
    if (file) {
        const Task<std::shared_ptr<Bitmap>> decoding = DecodeAside(owner, ReadFile(*file));
        picture = co_await decoding;
    }
    // Reached when there is no stored file and also when its content does not decode. An address
    // that is only a local path then fails in Download.
    if (!picture) {
        const Task<std::shared_ptr<Picture>> download = Download(owner, address);
        co_await download.Settled();
        // This pointer shares ownership of the whole Picture but points at its pixels, so they
        // stay alive without being copied.
        picture = std::shared_ptr<Bitmap>(download.Result(), &download.Result()->pixels);
    }
    co_return Sprite::Of(Texture::FromBitmap(std::move(*picture)));
}

std::string SafeName(std::string_view campaignName) {
    if (campaignName.empty()) return Strings::ReplaceAll(CosmeticRandom().Uuid(), "-", "");
    constexpr std::string_view kForbidden = R"(/\:*?"<>|)";
    // The character is unsigned so that bytes of UTF-8 text above 127 do not turn negative and
    // count as control characters. "Sale: 50%?" becomes "Sale_ 50%_".
    const auto isForbidden = [&](unsigned char c) { return c < ' ' || kForbidden.find(c) != kForbidden.npos; };
    std::string name(campaignName);
    std::ranges::replace_if(name, isForbidden, '_');
    return name;
}

Task<std::string> Cache(const Object& owner, std::string address, std::string fileName) {
    if (address.empty()) co_return "";
    const std::string path = Folder() / fileName;
    if (FileAt(path)) co_return path;

    const Task<std::shared_ptr<Picture>> download = Download(owner, address);
    // Waits for the end without taking the result, so that a failure can be logged here instead of
    // being thrown.
    co_await download.Settled();
    if (download.IsFailed()) {
        VessaLibLogWarning(FIAMManager::kLogTag, fmt::format("Failed to download {}: {}", address, download.Error()));
        co_return "";
    }
    try {
        fs::create_directories(Folder());
        Files::Replace(path, download.Result()->AsPng());
        co_return path;
    } catch (const std::exception& error) {
        VessaLibLogWarning(FIAMManager::kLogTag, fmt::format("Failed to save image to {0}: {1}", path, error.what()));
        co_return "";
    }
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services::CampaignMedia
