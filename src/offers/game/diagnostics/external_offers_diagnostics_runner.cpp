/*
 * Starts the trace at launch, then renews its clock each frame and writes a heartbeat while no
 * offer has been shown. Its node outlives scene changes, because other threads stamp their entries
 * with the clock it renews.
 */
#include "offers/game/diagnostics/external_offers_diagnostics_runner.h"

#include "engine/async/waits.h"
#include "engine/core/run_local.h"
#include "engine/scene/node.h"
#include "offers/game/diagnostics/external_offers_diagnostics.h"
#include "platform/build_info.h"

namespace frellow {
namespace {

constexpr double kHeartbeatSeconds = 30;
// With 30 seconds between beats, the heartbeat ends after about 20 minutes.
constexpr int kMaxHeartbeats = 40;

}  // namespace

void ExternalOffersDiagnosticsRunner::Install() {
    ExternalOffersDiagnostics::Instance().HookEngineLog();
    Node::Create("ExternalOffersDiagnosticsRunner").KeepAcrossScenes().Add<ExternalOffersDiagnosticsRunner>();
    Diagnose("diagnostics started (build {})", RunLocal<BuildInfo>().version);
}

void ExternalOffersDiagnosticsRunner::OnCreate() {
    Start(Beat());
}

void ExternalOffersDiagnosticsRunner::OnFrame() {
    ExternalOffersDiagnostics::Instance().NoteTime();
}

Routine ExternalOffersDiagnosticsRunner::Beat() {
    const auto& trace = ExternalOffersDiagnostics::Instance();
    for (int beat = 0; beat < kMaxHeartbeats; ++beat) {
        co_await RealSeconds(kHeartbeatSeconds);
        // Tested after the wait, so an offer shown within the first 30 seconds leaves no heartbeat
        // at all.
        if (trace.OfferShown) co_return;
        Diagnose("heartbeat: still no offer shown — {}",
                 trace.StateProvider ? trace.StateProvider() : "ExternalOffersManager has not started yet");
    }
}

}  // namespace frellow
