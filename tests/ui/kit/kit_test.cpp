/*
 * Checks shared parts of the interface by what ends up on the screen: a panel at several sizes, a
 * page above the banner, a button that hides itself, and a progress bar. After changing the size
 * or the banner, the tests run frames before they measure, so that the layout can follow.
 */
#include "ui/kit/kit.h"

#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/ui/inspect.h"
#include "tests/ui/support/ui_test.h"
#include "ui/popups/popup_update.h"

namespace frellow {
namespace {

using KitTest = UiTest;

TEST_F(KitTest, APanelFitsEveryScreenWithFullTapAreas) {
    Top().popupUpdate().Show(false);
    WaitForOpening();
    for (const glm::ivec2 size : {glm::ivec2(1080, 2400), glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        Screen::Resize(size);
        Frames();
        EXPECT_NE(Pointer::TopmostAt({1, 1}), nullptr) << "the backdrop reaches the corner";
        EXPECT_EQ(Inspect::Buttons().size(), 3u);
        for (const auto& [name, rect, whole, list] : Inspect::Buttons()) {
            EXPECT_TRUE(whole) << name;
            // The shorter side counts, turned from pixels into canvas units: at half a pixel per
            // unit, 60 pixels make 120 units. Rounding forgives small float errors.
            EXPECT_GE(std::round(std::min(rect.Size().x, rect.Size().y) / Canvas::PixelsPerUnit()),
                      Metrics::kLeastTapArea)
                << name;
        }
        for (const auto& label : Inspect::Labels()) {
            EXPECT_TRUE(label.fits) << label.text;
            EXPECT_EQ(label.text.find('_'), std::string::npos) << label.text;
        }
    }
}

TEST_F(KitTest, APageEndsAboveTheBannerWhileOneShowsAndComesBackDownWhenItGoes) {
    Screen::Resize({540, 960});
    const Node& body = Kit::AddPage(Kit::CreateCanvas("Screen", CanvasOrder::kHud), Phrase::Fixed("Page")).body;
    // On a screen 960 high the page ends at 885, then 810. Zero comes last to show that it returns
    // to 960.
    for (const float banner : {75.0f, 150.0f, 0.0f}) {
        UiCalls().bannerHeight = banner;
        Frames();
        EXPECT_FLOAT_EQ(Screen::RectOf(body).max.y, 960 - banner) << banner;
    }
}

TEST_F(KitTest, AButtonStillClicksAfterItsListenerIsReplacedByOneThatHidesIt) {
    Node& root = Kit::CreateCanvas("Screen", CanvasOrder::kHud);
    Button& button = Kit::AddButton(root, "Buy", "buy");
    Run(0.2);
    // The listener hides the button's own parent in the middle of the click, and the sound must
    // still play.
    button.clicked.Replace(owner, [&root] { root.SetActive(false); });
    Press("Buy");
    EXPECT_EQ(TimesPlayed("button_click"), 1);
}

TEST_F(KitTest, AProgressBarStaysInsideItsTrack) {
    ProgressBar& bar = Kit::AddProgressBar(Kit::CreateCanvas("Screen", CanvasOrder::kHud), "Bar", {440, 40});
    const Node& fill = *bar.GetNode().Find("Fill");
    bar.SetMaxValue(10);
    // Values outside 0 to 10 stop at the ends, and NAN counts as empty. Half gives 240: the bar's
    // height of 40 plus half of the remaining 400.
    for (const auto& [value, width] : {std::pair{-1.0f, 0.0f}, {5.0f, 240.0f}, {25.0f, 440.0f}, {NAN, 0.0f}}) {
        bar.SetValue(value);
        // A hidden fill counts as no width, whatever size its node still has.
        EXPECT_EQ(fill.IsActive() ? fill.Size().x : 0, width) << value;
    }
}

}  // namespace
}  // namespace frellow
