#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace frellow::Talvex::ExternalOffers::Flow {

/// Lets the sources take turns in the order of a pattern. Nothing of it outlasts the run.
class OfferRotation {
public:
    /// A skipped source keeps its places in the pattern; a removed one loses them all.
    enum class Verdict { Show, Skip, Remove };

    void Rebuild(const std::vector<std::string>& pattern, const std::function<bool(const std::string&)>& include);

    /// The next source to show. Its turn lasts until CommitShow.
    std::optional<std::string> TryPickNext(const std::function<Verdict(const std::string&)>& classify);

    /// Passes the turn on, and removes a source that has reached its cap. A cap of 0 or less is none.
    void CommitShow(const std::string& source, int maxCountPerSession);
    void RemoveSource(const std::string& source);
    void AdvanceCursor();

    int Count() const { return static_cast<int>(pattern_.size()); }

private:
    std::vector<std::string> pattern_;
    std::map<std::string, int> shownCount_;
    int cursor_ = 0;
};

}  // namespace frellow::Talvex::ExternalOffers::Flow
