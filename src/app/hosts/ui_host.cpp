#include "app/hosts/ui_host.h"

#include "engine/core/run_local.h"
#include "solitaire/game/game_manager.h"
#include "ui/host.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

class GameUiHost final : public UiHost {
public:
    std::string DefaultPopupName(const BasePopup& popup) override {
        return ClassName(typeid(popup));  // TODO(wire): PopupAnalyticsService::GetDefaultPopupName
    }

    void TrackPopupDisplayed(const BasePopup&, std::string_view, std::string_view) override {
        // TODO(wire): PopupAnalyticsService::TrackDisplayed
    }

    void TrackPopupInteraction(const BasePopup&, std::string_view, std::string_view, std::string_view) override {
        // TODO(wire): PopupAnalyticsService::TrackInteraction
    }

    void SetTableBlocked(bool blocked) override {
        if (const auto table = Solitaire::GameManager::Instance()) table->SetBlocked(blocked);
    }

    void SetTablePaused(bool paused) override {
        if (const auto table = Solitaire::GameManager::Instance()) table->SetPaused(paused);
    }
};

}  // namespace

void ProvideUiHost() {
    Provide<UiHost, GameUiHost>();
}

}  // namespace frellow
