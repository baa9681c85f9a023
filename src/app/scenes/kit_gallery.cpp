#include "app/scenes/kit_gallery.h"

#include "foundation/audio/sound_controller.h"
#include "foundation/foundation_scene.h"
#include "ui/common/popup_check_internet.h"
#include "ui/kit/kit.h"
#include "ui/locale/language_dropdown.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_update.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Kit::Gloss;

/// How long the popups that have no close button stay.
constexpr float kGlimpseSeconds = 3;

/// The gallery is for developers, so its words are in no string table.
Phrase Words(std::string text) {
    return Phrase::Fixed(std::move(text));
}

/// What a level's end is made of.
class SampleResult final : public BasePopup {
    void Build() override {
        Node& body = BuildPanel(Words("Level complete!")).body;
        Kit::AddSunRays(GetNode());
        Kit::AddConfetti(GetNode()).style.playsOnEnable = true;
        body.BringToFront();

        Node& rows = Kit::AddColumn(body, "Rows", 14);
        Kit::AddValueRow(rows, "Score", Words("Score")).SetText("640");
        Kit::AddValueRow(rows, "Time", Words("Time")).SetText("02:41");
        Kit::AddPrize(body, "icons/gold", Words("+40"));

        Node& rewards = Kit::AddRow(body, "Rewards", 40);
        Kit::AddReward(rewards, "icons/hint", Words("x3"));
        Kit::AddReward(rewards, "icons/ticket", Words("x25"));
        Kit::AddReward(rewards, "icons/heart_unlimited", Words("2 hours"));

        ProgressBar& bar = Kit::AddProgressBar(body, "Progress");
        bar.SetValue(0.7f);
        bar.Text().SetText("70%");

        Node& buttons = Kit::AddRow(body, "Buttons");
        Kit::AddButton(buttons, "Ad", Words("Claim x3"), {Gloss::Blue, "icons/ad_white", Metrics::kHalfButton});
        Kit::AddButton(buttons, "Ticket", Words("Claim x3"),
                       {Gloss::Purple, "icons/ticket_white", Metrics::kHalfButton});
        Kit::AddTextButton(body, "Next", Words("I want only 40 coins")).clicked.Connect(*this, &BasePopup::Hide);
    }
};

/// Every control.
class SampleControls final : public BasePopup {
    void Build() override {
        Node& rows = Kit::AddColumn(BuildPanel(Words("Controls")).body, "Rows", 16);
        const auto row = [&rows](const char* title, std::string_view icon) -> Node& {
            return Kit::AddSettingRow(rows, title, icon, Words(title));
        };
        Kit::AddSwitchRow(rows, "Sound", "icons/sound", Words("Sound"));
        Kit::AddSwitchRow(rows, "Music", "icons/music", Words("Music")).SetState(SliderButton::SLIDER_STATE::OFF);
        rows.Spawn<LanguageDropdownController>("LanguagePicker");

        Slider& volume = Kit::AddSlider(row("Volume", "icons/sound"), "Slider", 0, 100);
        volume.SetValue(60);
        Toggle& timer = Kit::AddCheckBox(row("Timer", "icons/timer"), "CheckBox");
        timer.SetOn(true);
        Kit::PlaceInRow(volume.GetNode());
        Kit::PlaceInRow(timer.GetNode());
        Kit::PlaceInRow(
            Kit::AddDropdown(row("Finish", ""), "Dropdown", {Words("Never"), Words("When solved")}).GetNode());
        Kit::PlaceInRow(Kit::AddTextInput(row("Name", ""), "Input", Words("Your name"), 420).GetNode());
    }
};

/// The page from which the rest is opened.
class KitGallery final : public BasePopup {
    void Build() override {
        const Kit::Frame page = BuildPage(Words("Popup kit"));
        page.close.clicked.Clear();
        AddCounters(*page.body.Parent());

        Node& list = Kit::AddScrollColumn(page.body, "List").Content();
        AddOpeners(Kit::AddGrid(list, "Openers", 3, {320, 130}, 20));
        AddIconButtons(Kit::AddRow(Kit::AddSpace(list, "Bar", {1000, 230}), "Icons", 60).SetOffset({0, 14}));
        AddOffer(list, "free_gold", "Free gold", "x100");
        Kit::AddTag(AddOffer(list, "hint_bundle", "Hint bundle", "10 hints"), Words("+20%"));
        AddOffer(list, "no_ads_forever", "No ads", "Forever, with a bonus");
        AddOffer(list, "gold_bundle", "Pile of gold", "1,000 gold");
    }

    static void AddCounters(Node& column) {
        Node& row = Kit::AddRow(column, "Counters", 8).SetPivot(Anchor::kLeft).Place({24, -72}, {}, Anchor::kTopLeft);
        Kit::AddCounter(row, "Gold", "icons/gold").value.SetText("1.25K");
        Kit::AddCounter(row, "Tickets", "icons/ticket").value.SetText("3");
    }

    void AddOpeners(Node& grid) {
        const auto add = [&](const char* name, Gloss gloss, void (*open)(TopCanvas&)) -> Button& {
            Button& button = Kit::AddButton(grid, name, Words(name), {.gloss = gloss, .size = {320, 130}});
            button.clicked.Connect(*this, [open] { open(*TopCanvas::Instance()); });
            return button;
        };
        add("Result", Gloss::Green, [](TopCanvas& top) { top.Popup<SampleResult>().Show(); });
        add("Controls", Gloss::Blue, [](TopCanvas& top) { top.Popup<SampleControls>().Show(); });
        add("Update", Gloss::Purple, [](TopCanvas& top) { top.popupUpdate().Show(false); });
        add("Offline", Gloss::Red, [](TopCanvas& top) { Glimpse(*top.GetNode().GetInChildren<Offline>()); });
        add("Coins", Gloss::Gold, [](TopCanvas& top) { top.collectCoinPs->Play(); });
        add("Waiting", Gloss::Grey, [](TopCanvas& top) { Glimpse(top.popupLoading()); });
        add("Toast", Gloss::Green,
            [](TopCanvas& top) { top.ShowToast("No ad is ready. Please try again in a moment."); });
        add("Overlay", Gloss::Blue, [](TopCanvas& top) { top.ActiveOverlay(true, false, {}, 1); });
        add("Disabled", Gloss::Green, [](TopCanvas&) {}).SetInteractable(false);
    }

    static void AddIconButtons(Node& row) {
        Kit::AddBadge(Kit::AddIconButton(row, "Undo", "icons/undo", Words("Undo")).GetNode(), "3");
        Kit::AddBadge(Kit::AddIconButton(row, "Hint", "icons/hint", Words("Hint")).GetNode(), "128");
        Kit::AddBadge(Kit::AddIconButton(row, "Shop", "icons/shop", Words("Shop")).GetNode());
        Kit::AddIconButton(row, "Cards", "icons/cards", Words("Cards"));
        Kit::AddIconButton(row, "Settings", "icons/settings", {}, Metrics::kTapSize);
    }

    static Node& AddOffer(Node& list, const std::string& pack, const char* title, const char* detail) {
        Node& tile = Kit::AddTile(list, pack, {1000, 220});
        Node& inset = Kit::AddInset(tile, "Picture", {}).Place({-388, 4}, {176, 176});
        Kit::AddIcon(inset, "packs/" + pack, 160);
        Kit::AddLabel(tile, "Title", Words(title), Styles::kHeading.Aligned(Anchor::kLeft), {460, 70})
            .GetNode()
            .SetOffset({-40, 36});
        Kit::AddLabel(tile, "Detail", Words(detail), Styles::kDetail.Aligned(Anchor::kLeft), {460, 50})
            .GetNode()
            .SetOffset({-40, -30});
        Kit::AddButton(tile, "Buy", Words("$1.99"), {.size = {250, 124}}).GetNode().SetOffset({345, 2});
        return tile;
    }

    template <class T>
    static void Glimpse(T& popup) {
        popup.Show();
        popup.After(kGlimpseSeconds, [&popup] { popup.Hide(); });
    }

    using Offline = Corvane::Common::PopupCheckInternet;
};

}  // namespace

void BuildKitGallery() {
    BuildFoundation();
    auto& top = CreatePersistent<TopCanvas>("TopCanvas");
    top.AddTemplate<SampleResult>();
    top.AddTemplate<SampleControls>();
    SpawnPopup<Corvane::Common::PopupCheckInternet>(*top.popupHolder);
    top.Place<KitGallery>(top.fullScreenPopupHolder).GetNode().SetActive(true);
    top.After(0, [] { SoundController::Instance()->Initialize(); });
}

}  // namespace frellow
