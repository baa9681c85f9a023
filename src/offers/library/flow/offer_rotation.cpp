#include "offers/library/flow/offer_rotation.h"

#include <algorithm>

namespace frellow::Talvex::ExternalOffers::Flow {

void OfferRotation::Rebuild(const std::vector<std::string>& pattern,
                            const std::function<bool(const std::string&)>& include) {
    pattern_ = pattern;
    std::erase_if(pattern_, [&include](const std::string& source) { return source.empty() || !include(source); });
    shownCount_.clear();
    cursor_ = 0;
}

std::optional<std::string> OfferRotation::TryPickNext(const std::function<Verdict(const std::string&)>& classify) {
    for (int skipped = 0; skipped < Count();) {
        const std::string source = pattern_[cursor_];
        switch (classify(source)) {
            case Verdict::Show: return source;
            case Verdict::Skip:
                AdvanceCursor();
                ++skipped;
                break;
            case Verdict::Remove:
                RemoveSource(source);
                skipped = 0;
                break;
        }
    }
    return std::nullopt;
}

void OfferRotation::CommitShow(const std::string& source, int maxCountPerSession) {
    const int shown = ++shownCount_[source];
    if (maxCountPerSession <= 0 || shown < maxCountPerSession) {
        AdvanceCursor();
    } else {
        RemoveSource(source);
    }
}

void OfferRotation::RemoveSource(const std::string& source) {
    cursor_ -= static_cast<int>(std::count(pattern_.begin(), pattern_.begin() + cursor_, source));
    std::erase(pattern_, source);
    if (cursor_ == Count()) cursor_ = 0;
}

void OfferRotation::AdvanceCursor() {
    if (!pattern_.empty()) cursor_ = (cursor_ + 1) % Count();
}

}  // namespace frellow::Talvex::ExternalOffers::Flow
