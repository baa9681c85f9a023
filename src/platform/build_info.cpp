/*
 * Fills in the build's facts from compile-time macros, so each binary starts with the same fixed
 * values.
 */
#include "platform/build_info.h"

namespace frellow {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

}  // namespace

BuildInfo::BuildInfo()
    : version(FRELLOW_VERSION),
      packageId("com.frellow.solitaire"),
      isTestBuild(FRELLOW_TEST_BUILD),
      isDebugBuild(kIsDebugBuild) {}

}  // namespace frellow
