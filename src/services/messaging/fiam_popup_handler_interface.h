#pragma once

#include <optional>

#include "services/messaging/popup_data.h"

namespace frellow::Corvane::VessaLib::Runtime::Services::Internal {

/// The game's side of the messages: it carries out what their buttons ask for.
class IFIAMPopupHandler {
public:
    virtual ~IFIAMPopupHandler() = default;

    /// A button that the message did not define is absent, and only a campaign has metadata.
    virtual void Process(const std::optional<PopupButton>& button, const std::optional<Metadata>& metadata) = 0;
};

}  // namespace frellow::Corvane::VessaLib::Runtime::Services::Internal
