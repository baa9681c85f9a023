#pragma once

#include "engine/scene/node.h"
#include "ui/popups/shown_popups.h"

namespace frellow::Corvane::Common {

/// The studio's plain popup, which neither animates nor reports.
class BasePopup : public Component, public AnyPopup {
public:
    virtual void Show() { GetNode().SetActive(true).BringToFront(); }
    virtual void Hide() { GetNode().SetActive(false); }
};

}  // namespace frellow::Corvane::Common
