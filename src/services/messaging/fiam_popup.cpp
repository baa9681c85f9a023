/*
 * Connects the message manager to the view. Registering keeps the handler and gives the manager
 * one callback for each kind of message; both look up the view and the handler afresh whenever a
 * message is dispatched.
 */
#include "services/messaging/fiam_popup.h"

#include <utility>

#include "services/messaging/fiam_manager.h"
#include "services/messaging/fiam_popup_ui.h"
#include "ui/popups/base_popup.h"

namespace frellow::Corvane::VessaLib::Runtime::Services::FIAMPopup {
namespace {

struct State {
    std::shared_ptr<Internal::IFIAMPopupHandler> handler;
    Ref<FIAMPopupUI> view;
};

FIAMPopupUI& View() {
    Ref<FIAMPopupUI>& view = RunLocal<State>().view;
    // The reference can outlast the view's scene, so a doomed view counts as none and a new one
    // takes its place.
    if (!IsLoaded()) view = SpawnPopup<FIAMPopupUI>(Kit::CreateCanvas("Messages", CanvasOrder::kMessages));
    return *view;
}

}  // namespace

void RegisterHandler(std::shared_ptr<Internal::IFIAMPopupHandler> handler) {
    RunLocal<State>().handler = std::move(handler);
    FIAMManager::Instance()->RegisterInAppMessageCallback(
        [](const ModalPopupData& data) { View().Show(data, PopupColor::Red, RunLocal<State>().handler); },
        [](const ImageOnlyPopupData& data) { View().ShowImageOnly(data, RunLocal<State>().handler); });
}

bool IsLoaded() {
    const Ref<FIAMPopupUI>& view = RunLocal<State>().view;
    return view && !view->IsDoomed();
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services::FIAMPopup
