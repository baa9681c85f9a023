/*
 * Turns a delivered message into its record, and stored campaigns into text and back. A delivered
 * message is read key by key as texts, from which the buttons and, for a campaign, the metadata
 * are made. The stored file goes through the Transfer functions, which name each field once for
 * both directions. Text that is not a proper message throws, while a type that is not known gives
 * nothing.
 */
#include "services/messaging/message_format.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "foundation/core/json_archive.h"
#include "foundation/locale/culture.h"
#include "services/messaging/fiam_manager.h"
#include "services/messaging/utils.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {
namespace {

using nlohmann::json;

/// The root of the stored file.
struct StoredCampaigns {
    std::vector<ImageOnlyPopupData> Campaigns;
};

void Transfer(JsonArchive& archive, StoredCampaigns& stored) {
    // Reading and writing share this name, so changing it would cut off the files already stored.
    // The same goes for the field names below.
    archive.Field("Campaigns", stored.Campaigns);
}

/// An empty text is stored as null.
void NullableField(JsonArchive& archive, const char* name, std::string& text) {
    // Serves both directions. On writing, the value carries the text or null and the text comes
    // back unchanged; on reading, the archive fills the value and null becomes an empty text.
    std::optional<std::string> value = text.empty() ? std::nullopt : std::optional(text);
    archive.Field(name, value);
    text = value.value_or("");
}

std::string TextOf(const json& message, const char* key) {
    // An absent key and a null both end as an empty text. A value that is no string is given as
    // its JSON, so 5 becomes "5" and true becomes "true".
    const json value = message.value(key, json());
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<PopupButtonActionType> ParseActionType(std::string_view text) {
    // Text that reads as a number is taken as the enumerator's number, and is not tried as a name
    // if no enumerator has it.
    if (const std::optional<int> number = Strings::ParseInt(text)) return EnumOfNumber<PopupButtonActionType>(*number);
    return ParseEnum<PopupButtonActionType>(text);
}

/// The action is a type, and then perhaps a colon and a parameter. No action gives no button, and nor does one that
/// does not read.
std::optional<PopupButton> ParseButton(std::string label, const std::string& action) {
    if (action.empty()) return std::nullopt;
    // Only the first colon divides: "OpenScreen:shop:2" gives the type OpenScreen and the
    // parameter "shop:2". Without a colon, the type is the whole action.
    const std::size_t colon = action.find(':');
    const std::optional<PopupButtonActionType> type = ParseActionType(action.substr(0, colon));
    if (!type) {
        Common::Utils::VessaLibLogWarning(FIAMManager::kLogTag, "Unknown button action: " + action);
        return std::nullopt;
    }
    // The test for npos is needed, because npos + 1 wraps round to 0 and the whole action would
    // become the parameter.
    return PopupButton{std::move(label), *type, colon == action.npos ? "" : action.substr(colon + 1)};
}

std::optional<double> ParseHours(std::string_view text) {
    // Accepts the culture's own decimal separator: where that is a comma, "1,5" is read as 1.5.
    const auto hours = Strings::ParseDouble(Strings::ReplaceAll(text, Culture::DecimalSeparator(), "."));
    // An infinity or a NaN counts as no duration, just like text that is no number.
    return hours && std::isfinite(*hours) ? hours : std::nullopt;
}

Metadata ParseMetadata(const json& message) {
    // ReceivedAtUtc stays absent, as nothing in the message is read for it.
    return {.CampaignName = TextOf(message, "CustomData__CampaignName"),
            .ImageUrl = TextOf(message, "CustomData__ImageUrl"),
            .IconUrl = TextOf(message, "CustomData__Icon"),
            .Rewards = TextOf(message, "CustomData__Rewards"),
            .CustomParams = TextOf(message, "CustomData__CustomParams"),
            .CampaignDurationInHours = ParseHours(TextOf(message, "CustomData__CampaignDurationInHours"))};
}

}  // namespace

// JsonArchive finds these by their records' namespace.

static void Transfer(JsonArchive& archive, Metadata& metadata) {
    archive.Field("CampaignName", metadata.CampaignName);
    archive.Field("ImageUrl", metadata.ImageUrl);
    // From here three texts become null when empty, while the name and the image address above are
    // stored as they are.
    NullableField(archive, "Rewards", metadata.Rewards);
    NullableField(archive, "IconUrl", metadata.IconUrl);
    NullableField(archive, "CustomParams", metadata.CustomParams);
    archive.Field("CampaignDurationInHours", metadata.CampaignDurationInHours);
    archive.Field("ReceivedAtUtc", metadata.ReceivedAtUtc);
}

static void Transfer(JsonArchive& archive, PopupButton& button) {
    archive.Field("Text", button.Text);
    archive.Field("ActionType", button.ActionType);
    NullableField(archive, "ActionParam", button.ActionParam);
    // The file has this member, though no button ever has metadata of its own.
    std::optional<Metadata> none;
    archive.Field("Metadata", none);
}

static void Transfer(JsonArchive& archive, ImageOnlyPopupData& campaign) {
    archive.Field("OkButton", campaign.OkButton);
    archive.Field("CloseButton", campaign.CloseButton);
    archive.Field("Metadata", campaign.Metadata);
}

std::optional<PopupData> MessageFormat::ParseMessage(std::string_view text) {
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
    // fails the next test.
    const json message = json::parse(text, nullptr, false);
    // One array or object among the values is enough to refuse the whole message.
    if (!message.is_object() || std::ranges::any_of(message, &json::is_structured)) {
        throw JsonError("The message is not a JSON object of texts");
    }
    if (!message.contains("Type")) throw JsonError("Missing message type");

    const std::string type = TextOf(message, "Type");
    const std::string okAction = TextOf(message, "CustomData__OkAction");
    const std::optional<PopupButton> close = ParseButton("Close", TextOf(message, "CustomData__CloseAction"));
    if (type == "Modal") {
        return ModalPopupData{TextOf(message, "Title"), TextOf(message, "Body"),
                              ParseButton(TextOf(message, "ButtonText"), okAction), close};
    }
    if (type != "ImageOnly") return std::nullopt;
    // A campaign gets an OK button in any case: if its action is missing or does not read, the
    // button has the type None. A message in words is left without one.
    return ImageOnlyPopupData{ParseButton("", okAction).value_or(PopupButton()), close, ParseMetadata(message)};
}

std::vector<ImageOnlyPopupData> MessageFormat::ReadCampaigns(std::string_view text) {
    // Where the parser gives no value, the result is an empty list.
    return ParseJson<StoredCampaigns>(text).value_or(StoredCampaigns()).Campaigns;
}

std::string MessageFormat::WriteCampaigns(const std::vector<ImageOnlyPopupData>& campaigns) {
    return JsonArchive::Write(StoredCampaigns{campaigns});
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
