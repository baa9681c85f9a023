#pragma once

#include <string_view>
#include <vector>

namespace frellow {

/// For each character, whether a line may begin with it. These are Unicode's rules, which break Japanese almost
/// anywhere but before closing marks and small kana; Korean words are kept whole.
std::vector<bool> FindLineStarts(std::u32string_view text);

}  // namespace frellow
