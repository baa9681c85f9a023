/*
 * Builds the report once and offers it in up to four ways: a file, the clipboard, the share sheet
 * and, only if sharing throws, a mail. A delivery that fails with a std::exception is logged and
 * does not stop the next, so a failed write still leaves the clipboard and the share sheet. The
 * caller learns only the outcome of the file.
 */
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "offers/game/diagnostics/external_offers_diagnostics.h"
#include "platform/account_settings.h"
#include "platform/build_info.h"
#include "platform/device/device.h"
#include "platform/device/share_sheet.h"

namespace frellow {
namespace {

constexpr std::string_view kSupportAddressSetting = "offers.supportAddress";
constexpr std::size_t kMaxMailCharacters = 1500;

std::string WriteReport(const std::string& report) {
    // The name is fixed, so each export takes the place of the last.
    const Files::Path path = Files::DataFolder() / "external_offers_log.txt";
    try {
        Files::Replace(path, report);
        return path.string();
    } catch (const std::exception& failure) {
        Log::Error("{} Cannot write the diagnostic log: {}", kOffersTag, failure.what());
        return fmt::format("write failed: {}", failure.what());
    }
}

void CopyReport(const std::string& report) {
    try {
        Use<Device>().SetClipboard(report);
    } catch (const std::exception& failure) {
        Log::Warning("{} Cannot copy the diagnostic log: {}", kOffersTag, failure.what());
    }
}

bool TryShare(const std::string& subject, const std::string& text) {
    try {
        Use<ShareSheet>().Share({.title = "Send External Offers log",
                                 .recipient = AccountSettings::Get(kSupportAddressSetting),
                                 .subject = subject,
                                 .text = text});
        // Tells that sharing raised no exception, not that the player sent anything.
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("{} Android share failed, falling back to mailto: {}", kOffersTag, failure.what());
        return false;
    }
}

void OpenMailComposer(const std::string& subject, const std::string& text) {
    // The limit counts characters before percent-encoding and without the note below, so the final
    // link can be longer.
    std::string body(Strings::FirstCharacters(text, kMaxMailCharacters));
    if (body.size() < text.size()) body += "\n\n[TRUNCATED — the full log is on the clipboard, please paste it below]";
    try {
        Use<Device>().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", AccountSettings::Get(kSupportAddressSetting),
                                          Strings::PercentEncode(subject), Strings::PercentEncode(body)));
    } catch (const std::exception& failure) {
        Log::Error("{} Cannot open the mail composer: {}", kOffersTag, failure.what());
    }
}

}  // namespace

std::string ExternalOffersDiagnostics::Export() const {
    const std::string report = BuildReport();
    std::string path = WriteReport(report);
    // Must come before the mail, whose note sends the tester to the clipboard for the full log.
    CopyReport(report);

    const std::string subject =
        fmt::format("External Offers log - {} - {}", Use<Device>().Identity().platform, RunLocal<BuildInfo>().version);
    const std::string summary = BuildSummary();
    // The share text holds the summary and the report, the mail only the summary.
    if (!TryShare(subject, summary + "\n--- full trace ---\n" + report)) OpenMailComposer(subject, summary);
    return path;
}

}  // namespace frellow
