#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/http/url.h"

namespace frellow {

/// What a page of the sandbox's site says, and the one thing that can be done on it.
struct StandInPage {
    std::string heading = "Stand-in page";
    std::string text = "On a phone, this link would open in the browser.";

    /// With an action, the page has a button named "Complete", which gives way to `doneText`.
    Action action;
    std::string actionCaption;
    std::string doneText;
};

/// Covers the game with the page, as a browser would, until its button "Close" is pressed.
void ShowStandInPage(const Url& url, const StandInPage& page);

/// A link without its query, short enough to show.
std::string Abridged(std::string_view link);

}  // namespace frellow
