#pragma once

#include <memory>

#include "services/messaging/fiam_popup_handler_interface.h"

/// Shows what the message manager dispatches, in a view that it makes when there is none.
namespace frellow::Corvane::VessaLib::Runtime::Services::FIAMPopup {

/// Messages are shown from now on, and their buttons go to `handler`. Call it once in a run.
void RegisterHandler(std::shared_ptr<Internal::IFIAMPopupHandler> handler);
/// Whether the view exists. It goes with its scene.
bool IsLoaded();

}  // namespace frellow::Corvane::VessaLib::Runtime::Services::FIAMPopup
