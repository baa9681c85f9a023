#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/graphics/sprite.h"

/// The pictures of campaigns. Their addresses come from outside, so files are touched only inside the media folder,
/// and downloads go only over http and https, up to a size cap.
namespace frellow::Corvane::VessaLib::Runtime::Services::CampaignMedia {

std::filesystem::path Folder();
/// The existing file that an address names, when it lies inside the folder. A relative path starts there.
std::optional<std::filesystem::path> FileAt(std::string_view address);

/// The picture in that file, or else at that web address. Fails with the reason why there is none.
Task<Sprite> LoadPicture(const Object& owner, std::string address);

/// What the names of a campaign's files begin with. An empty name gives a new one each time.
std::string SafeName(std::string_view campaignName);
/// Downloads a picture into the folder as a PNG, unless a file of that name is there already. Gives the file's path;
/// after a failure, which it logs, that is empty.
Task<std::string> Cache(const Object& owner, std::string address, std::string fileName);

}  // namespace frellow::Corvane::VessaLib::Runtime::Services::CampaignMedia
