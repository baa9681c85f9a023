#pragma once

// The parts that every screen is made from. Each Add makes a child of `parent`, in its middle and at a good size:
// a panel, row or column then arranges it, and elsewhere the caller places it. A whole popup:
//
//     void PopupNotice::Build() {
//         Node& body = BuildPanel("notice_title").body;
//         Kit::AddIcon(body, "icons/gift", 240);
//         Kit::AddParagraph(body, "Text", Phrase("level_0", 12));
//         Kit::AddButton(body, "Claim", "claim").clicked.Connect(*this, &PopupNotice::Claim);
//     }
//
// The scene "KitGallery" shows all of them.

#include "ui/kit/buttons.h"
#include "ui/kit/controls.h"
#include "ui/kit/frames.h"
#include "ui/kit/gauges.h"
#include "ui/kit/keep_clear.h"
#include "ui/kit/ornaments.h"
#include "ui/kit/texts.h"
#include "ui/theme.h"
