#include "platform/build_info.h"

namespace frellow {

BuildInfo::BuildInfo()
    : version(FRELLOW_VERSION), packageId("com.frellow.solitaire"), isTestBuild(FRELLOW_TEST_BUILD) {}

}  // namespace frellow
