/*
 * Feeds outside text to the game's own parsers and then uses the result, so that damage which
 * passes the parser still shows when it is used. Each reader function catches the exceptions that
 * count as a refusal, and lets everything else out as a finding. A Feeder owns the run that its
 * reader works in and renews it at intervals. Readers that need a scene, a server or a
 * configuration set it up in that run before they step frames.
 */
#include "tests/fuzz/support/readers.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "engine/graphics/label.h"
#include "flow/levels/level_manager.h"
#include "foundation/config/remote_keys.h"
#include "foundation/core/json_archive.h"
#include "foundation/foundation_scene.h"
#include "foundation/save/save_file.h"
#include "offers/library/assets/content_catalogs.h"
#include "offers/library/configs/offers_config_parser.h"
#include "offers/library/core/link_resolver.h"
#include "offers/library/ui/template_builder.h"
#include "platform/cloud/remote_config.h"
#include "platform/http/url.h"
#include "platform/sandbox/install.h"
#include "services/messaging/message_format.h"
#include "solitaire/saves/save_manager.h"
#include "tests/foundation/support/recording_foundation_host.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow {

/// A run with the sandbox and the foundation.
class FuzzRun {
public:
    // The order matters: the engine comes first, then the sandbox's services, then the recording
    // hosts, which must be in place before the foundation and the table are built on them.
    FuzzRun() {
        engine_.emplace(settings_);
        InstallSandbox({});
        Provide<FoundationHost, RecordingFoundationHost>();
        Provide<UiHost, RecordingUiHost>();
        BuildFoundation();
        CreatePersistent<TopCanvas>("TopCanvas");
        Solitaire::AssembleTable();
        GameConfigController::Instance()->InitLevelIndex();
    }

    /// Ends the run, and starts another that finds these preferences and nothing else set up.
    void RelaunchWith(const std::string& preferences) {
        // The old engine is gone before its file is replaced, and the new one starts with the new
        // text already on disk.
        engine_.reset();
        // Cleared so that one input leaves nothing here for the next.
        std::filesystem::remove(folder_.Path() / "prefs.json.bad");
        std::ofstream(folder_.Path() / "prefs.json") << preferences;
        engine_.emplace(settings_);
    }

    /// It is dealt on the next frame.
    static Solitaire::RecordingTableHost& LoadTable() {
        Scenes::Load("PlayScene");
        return dynamic_cast<Solitaire::RecordingTableHost&>(Use<Solitaire::TableHost>());
    }

    void Frames(int count) {
        while (count-- > 0) engine_->Step(1.0 / 60);
        // The engine catches what a frame throws and only counts it. Without this check such a
        // failure would pass unnoticed, as nothing would reach the fuzzer.
        if (Log::ExceptionCount() > 0) throw std::logic_error("The frame loop caught an exception.");
    }

private:
    // The order of these three fields is needed. The settings take their path from the folder, and
    // the engine, declared last, is destroyed first, while its folder still exists.
    TemporaryFolder folder_;
    EngineSettings settings_{.dataFolder = folder_.Path(), .logToTerminal = false};
    std::optional<Engine> engine_;
};

namespace {

namespace Offers = Talvex::ExternalOffers;
namespace MessageFormat = Corvane::VessaLib::Runtime::Services::MessageFormat;
using Seeds = std::vector<std::string>;

/// Starting a run costs more than most reading does, so inputs share one.
constexpr int kInputsPerRun = 200;

/// Some inputs are two texts, with this between them.
constexpr char kSeparator = '\x1e';

// Splits at the first separator only, so a later one stays in the second half. Text without a
// separator is all first half, and the second is empty.
std::pair<std::string, std::string> Halves(const std::string& input) {
    const std::size_t middle = input.find(kSeparator);
    return {input.substr(0, middle), middle == input.npos ? "" : input.substr(middle + 1)};
}

// A missing asset throws from value(), so a wrong path shows at once instead of giving an empty
// seed.
std::string Asset(std::string_view name) {
    return Files::Read(Resources::DefaultFolder() / name).value();
}

// Reports a broken rule as an exception. Call it outside a reader's try block, or a catch of
// std::exception would take it for a refusal.
void Require(bool condition, const char* broken) {
    if (!condition) throw std::logic_error(broken);
}

/// Serves one value, and the showcase's for every other key.
class OneValueConfig final : public RemoteConfig {
public:
    OneValueConfig(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

    // Parsed once, on the first call, and kept for the whole process.
    static const std::map<std::string, std::string, std::less<>>& Showcase() {
        static const auto values = [] {
            std::map<std::string, std::string, std::less<>> texts;
            const auto file = nlohmann::json::parse(Asset("services/showcase.json"));
            for (const auto& [key, value] : file.at("remoteConfig").items()) {
                // Strings are taken without their quotes and all else as JSON text, so the number
                // 5 becomes "5" and an object its dump.
                texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
            }
            return texts;
        }();
        return values;
    }

    Task<FetchInfo> Fetch() override { return {}; }
    Task<> Activate() override { return {}; }

    std::optional<std::string> Value(std::string_view key) const override {
        // Checked first, so the input's value hides the showcase's for the same key.
        if (key == key_) return value_;
        const auto entry = Showcase().find(key);
        return entry == Showcase().end() ? std::nullopt : std::optional(entry->second);
    }

private:
    std::string key_;
    std::string value_;
};

/// Answers with the catalog, with the layout for any other JSON file, and else with a picture.
class OfferStore final : public Http {
public:
    OfferStore(std::string catalog, std::string layout) : catalog_(std::move(catalog)), layout_(std::move(layout)) {}

    Task<HttpResponse> Send(HttpRequest request) override {
        static const std::string picture = Bitmap{{1, 1}, {0, 0, 0, 255}}.EncodePng();
        // Only the path's ending decides, so the layout is served for whatever address the fuzzed
        // catalog gives, as long as it ends in .json.
        const std::string& json = request.url.ends_with("/catalog.json") ? catalog_ : layout_;
        return Ready(HttpResponse::Answered(200, request.url.ends_with(".json") ? json : picture));
    }

private:
    std::string catalog_;
    std::string layout_;
};

void ReadSave(FuzzRun&, const std::string& input) {
    std::string written;
    try {
        written = SaveFile::Write(SaveFile::Parse(input));
    } catch (const JsonError&) {
        return;
    }
    // Compares the first writing with the second, not with the input, whose spacing or key order
    // may rightly differ. This parse is outside the try block: a save that the game wrote itself
    // must never be refused.
    Require(SaveFile::Write(SaveFile::Parse(written)) == written, "A save changes each time that it is loaded.");
}

void ReadPreferences(FuzzRun& run, const std::string& input) {
    run.RelaunchWith(input);
    // Stores raw input as a key of up to 8 bytes and as its value, so writing must cope with bytes
    // that are not valid text.
    Prefs::SetString(input.substr(0, 8), input);
    Require(Prefs::Save(), "The preferences cannot be written back.");
}

void ReadBoard(FuzzRun& run, const std::string& input) {
    const auto board = Solitaire::SaveDataOld::Parse(input);
    if (!board || !board->goalLevelData) return;

    run.LoadTable();
    // Gives level 1 the same goal as the board, so that the configuration and the saved board
    // agree when the table is dealt.
    GameConfigController::Instance()->level_goal_config = {{.levelId = 1, .goal = board->goalLevelData->goal}};
    // Must come before the frames, since the deal happens on the first of them.
    Solitaire::SaveManager::Store(*board);
    run.Frames(3);
}

void ReadDeck(FuzzRun& run, const std::string& input) {
    std::vector<Solitaire::CardTpl> deck;
    try {
        // Only std::runtime_error and what derives from it counts as a refusal here. Any other
        // exception gets out.
        deck = LevelManager::ReadDeck(input);
    } catch (const std::runtime_error&) {
        return;
    }

    run.LoadTable().deck = deck;
    run.Frames(3);
}

void ReadRemoteValue(FuzzRun& run, const std::string& input) {
    const auto [key, value] = Halves(input);
    Provide<RemoteConfig, OneValueConfig>(key, value);
    GameConfigController& config = *GameConfigController::Instance();
    try {
        ApplyRemoteKeys(config, SceneConfig());
    } catch (const std::exception&) {
        // The controller reports a failed apply, and the keys before this one hold.
    }
    // Asked even after a failed apply, because a configuration that is only partly applied must
    // still answer. The levels go from the first to one far up, 10,001.
    for (const int level : {1, 2, 50, 10'001}) {
        config.GetGoalConfig(level);
        config.GetLevelIndexAfterSwap(level);
    }
    // Outside the try block: the offers parser has to cope with a bad value by itself. Its
    // messages are ignored.
    Offers::Configs::OffersConfigParser::Parse(Offers::FirebaseRemoteConfigProvider(), [](const std::string&) {});
    run.Frames(1);
}

// One seed for each showcase key, so that every key's own parsing is reached from a good value.
Seeds RemoteValueSeeds() {
    Seeds seeds;
    for (const auto& [key, value] : OneValueConfig::Showcase()) seeds.push_back(key + kSeparator + value);
    return seeds;
}

// Tries the same text in two roles, as a single message and as the stored campaigns. A refusal in
// the first does not stop the second.
void ReadMessage(FuzzRun&, const std::string& input) {
    try {
        MessageFormat::ParseMessage(input);
    } catch (const std::exception&) {
        // The manager logs why a message was dropped.
    }
    std::string written;
    try {
        written = MessageFormat::WriteCampaigns(MessageFormat::ReadCampaigns(input));
    } catch (const JsonError&) {
        return;
    }
    // Campaigns that were written here must be readable again, so a JsonError from this call is a
    // finding.
    MessageFormat::ReadCampaigns(written);
}

Seeds MessageSeeds() {
    return {
        MessageFormat::WriteCampaigns({{}}),
        R"({"Type": "Modal", "Title": "Hello", "CustomData__OkAction": "https://a.invalid", "CustomData__CloseAction": "x"})",
        R"({"Type": "ImageOnly", "CustomData__CampaignName": "a", "CustomData__CampaignDurationInHours": "1.5"})"};
}

void ReadOffersJson(FuzzRun&, const std::string& input) {
    const auto object = Offers::Configs::OffersJson::TryParseObject(input);
    if (!object) return;
    // Every value goes through every conversion whatever its type, including null, lists and
    // objects. The results do not matter, only that nothing throws.
    for (const auto& [key, value] : *object) {
        Offers::Configs::OffersJson::ToInt(value);
        Offers::Configs::OffersJson::ToLong(value);
        Offers::Configs::OffersJson::ToFloat(value);
    }
}

void ReadCatalog(FuzzRun& run, const std::string& input) {
    const auto [catalog, layout] = Halves(input);
    Provide<Http, OfferStore>(catalog, layout);
    const auto source = std::make_shared<Offers::Assets::R2AssetSource>("https://sandbox.invalid", "", "catalog.json");
    Offers::Assets::ContentCatalogs catalogs(source);
    const Task<> loading = catalogs.LoadCatalog(source->CatalogUrl());
    run.Frames(1);
    // A failed load is a proper refusal. Only an exception that escapes the task or the frame is a
    // finding.
    if (loading.IsFailed()) return;

    // The address under which CatalogSeeds files its template. The two must match, or no seed gets
    // past this point.
    const auto model = catalogs.LoadTemplate("offer");
    run.Frames(1);
    if (model.IsFailed()) return;
    Node& view = Offers::UI::BuildTemplate(model.Result(), nullptr);
    run.Frames(1);
    // Destroyed so that views do not pile up over the inputs that share a run.
    view.Destroy();
}

Seeds CatalogSeeds() {
    const auto templates = nlohmann::json::parse(Asset("offers/catalog_live.json")).at("templates");
    const auto seed = [&templates](const char* address, std::string_view layout) {
        return nlohmann::json{{"templates", {{"offer", templates.at(address)}}}}.dump() + kSeparator + Asset(layout);
    };
    // The recorded findings pick a seed by its index, and the one for catalogs uses index 1, the
    // widget. Add new seeds at the end.
    return {seed("vybs.sign_up", "offers/popup.json"), seed("vybs.sign_up.widget", "offers/widget.json")};
}

void ReadLink(FuzzRun&, const std::string& input) {
    // The second half is used twice: as the id filled into the link, and as a reference resolved
    // against the finished address.
    const auto [address, value] = Halves(input);
    const std::string link = Offers::Core::LinkResolver::Resolve(address, {{"id", value}});
    const std::optional<Url> url = Url::Parse(link);
    if (!url) return;
    url->Parameter("id");
    const std::optional<Url> next = url->Resolve(value);
    Require(!next || next->scheme == "http" || next->scheme == "https", "A link leads off the web.");
}

void ReadFormat(FuzzRun&, const std::string& input) {
    // Four arguments, so indexes 0 to 3 exist. They are a whole number, a negative fraction, a
    // text and an empty value.
    static const FormatArgs arguments{12345678, -0.125, "text", {}};
    try {
        Node::Create("Label")
            .SetSize({300, 100})
            .Add<Label>(CompositeFormat(input, arguments), TextStyle().Wrapped())
            .Fits();
    } catch (const FormatError&) {
        // The text does not fit its arguments.
    }
}

// The names are used from outside: the fuzzer's environment variable and the recorded findings
// look a reader up by its name.
const std::array kReaders{
    Reader{"save", ReadSave, [] { return Seeds{SaveFile::Write(SaveFile::New())}; }},
    Reader{"preferences", ReadPreferences, [] { return Seeds{R"({"int": 1, "float": 0.5, "text": "a"})"}; }},
    Reader{"board", ReadBoard,
           [] {
               const Solitaire::Board board{.columns = {"$2c 7h", "8s"}, .foundations = "Kd Ac"};
               return Seeds{JsonArchive::Write(board.Saved())};
           }},
    Reader{"deck", ReadDeck, [] { return Seeds{Asset("LevelTextDesign/Classic/Level 1.json")}; }},
    Reader{"remote_values", ReadRemoteValue, RemoteValueSeeds},
    Reader{"messages", ReadMessage, MessageSeeds},
    Reader{"offers_json", ReadOffersJson,
           [] { return Seeds{R"({"a": -1.5e3, "b": [null, true, "\ud83d\ude00\n"], "c": {"d": 7}})"}; }},
    Reader{"catalogs", ReadCatalog, CatalogSeeds},
    Reader{"links", ReadLink, [] { return Seeds{"https://a.invalid:8/{id}/b?id={id}&c={gone}#d\x1e../e?f=%41"}; }},
    Reader{"format_strings", ReadFormat,
           [] { return Seeds{"{0:N0} {{{1,8:0.##}}} <color=#ff0000>{2}</color><size=9>{0:#,0}あ"}; }},
};

}  // namespace

// The array lives as long as the process, so the references that feeders keep to its elements stay
// valid.
std::span<const Reader> Readers() {
    return kReaders;
}

Feeder::Feeder(const Reader& reader) : reader_(reader), run_(std::make_unique<FuzzRun>()) {}

// Defined here because the header only declares FuzzRun, and the unique_ptr needs the whole type
// to delete it.
Feeder::~Feeder() = default;

void Feeder::Feed(const std::string& input) {
    // Counts before it reads, so the first run takes inputs 1 to 199, and input 200 opens the
    // next, which takes 200.
    if (++fed_ % kInputsPerRun == 0) {
        // Ends the old run first. Assignment alone would build the new one while the old engine
        // was still alive.
        run_.reset();
        run_ = std::make_unique<FuzzRun>();
    }
    reader_.read(*run_, input);
}

}  // namespace frellow
