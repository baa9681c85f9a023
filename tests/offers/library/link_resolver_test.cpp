/*
 * Checks how placeholders in a link are filled, through a table of links and their expected
 * results.
 */
#include "offers/library/core/link_resolver.h"

#include <gtest/gtest.h>

namespace frellow::Talvex::ExternalOffers::Core {
namespace {

TEST(LinkResolverTest, FillsEscapesAndDropsPlaceholders) {
    const TextMap parameters{{"adid", "ID"}, {"empty", ""}, {"campaign", "a/b?c=d&e {adid}"}};
    // An unknown name drops its whole query parameter but stays as written in the path. Names are
    // case-sensitive, and a filled value is escaped and not expanded again.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"h/p/{adid}?a={adid}&b={zone}&c=1", "h/p/ID?a=ID&c=1"},
        {"h/{zone}/{ADID}", "h/{zone}/{ADID}"},
        {"h?a={zone}&&{zone}", "h"},
        {"h/{adid}{adid?a={adid", "h/ID{adid?a={adid"},
        {"h?{adid}&{adid}=x={empty}", "h?ID&{adid}=x="},
        {"h/{campaign}", "h/a%2Fb%3Fc%3Dd%26e%20%7Badid%7D"},
        {"h?c={campaign}", "h?c=a%2Fb%3Fc%3Dd%26e%20%7Badid%7D"},
    };
    for (const auto& [link, resolved] : cases) EXPECT_EQ(LinkResolver::Resolve(link, parameters), resolved);
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers::Core
