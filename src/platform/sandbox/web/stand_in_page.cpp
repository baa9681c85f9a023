/*
 * Builds a full-screen page from placeholder nodes: an address bar, a heading, a text and a button
 * that closes it. When the page has an action, a second button and a hidden line of text share one
 * place, and a press swaps the first for the second.
 */
#include "platform/sandbox/web/stand_in_page.h"

#include "platform/sandbox/placeholder.h"

namespace frellow {
namespace {

constexpr Vec2 kButtonSize{720, 144};
constexpr Color kDoneColor = Color::Hex(0x7be495);
constexpr std::size_t kMaxLinkLength = 80;

void AddAction(Placeholder& browser, const StandInPage& page) {
    constexpr Vec2 kPlace{0, -260};
    Node& root = browser.GetNode();
    Node& done = Placeholder::AddText(root, page.doneText, Placeholder::kBody.Colored(kDoneColor));
    done.Place(kPlace, {880, 180}).SetActive(false);

    // The action is copied because the page passed in need not live until the press.
    const auto complete = [&root, &done, action = page.action] {
        action();
        root.Find("Complete")->SetActive(false);
        done.SetActive(true);
    };
    browser.AddButton(root, "Complete", page.actionCaption, complete).Place(kPlace, kButtonSize);
}

}  // namespace

void ShowStandInPage(const Url& url, const StandInPage& page) {
    Placeholder& browser = Placeholder::Open("StandInPage", Placeholder::Kind::FullScreen);
    Node& root = browser.GetNode();

    Node& addressBar = Placeholder::AddPanel(root, "Address").Place({0, -110}, {1000, 110}, Anchor::kTop);
    Placeholder::AddText(addressBar, Abridged(url.text), Placeholder::kBody.Sized(34)).Stretch({32, 8, 32, 8});
    Placeholder::AddText(root, page.heading, Placeholder::kHeading).Place({0, 340}, {920, 200});
    Placeholder::AddText(root, page.text).Place({0, 70}, {860, 300});
    if (page.action) AddAction(browser, page);

    const auto close = [&browser] { browser.Close(); };
    browser.AddButton(root, "Close", "Back to the game", close, Placeholder::kSurface).Place({0, -450}, kButtonSize);
}

// Without a '?' the search gives the largest size, so the limit of 80 decides. A '?' at position
// 20 leaves the first 20 characters.
std::string Abridged(std::string_view link) {
    return std::string(link.substr(0, std::min(link.find('?'), kMaxLinkLength)));
}

}  // namespace frellow
