#pragma once

namespace frellow {

void ProvideDebugHost();

}  // namespace frellow
