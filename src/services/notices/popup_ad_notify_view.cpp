/*
 * Lays out the notice and keeps its text and close button, which Show changes for each message.
 */
#include "services/notices/popup_ad_notify.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupAdNotify::Build() {
    const Kit::Frame panel = BuildPanel("notice");
    closeButton = panel.close.GetNode();
    Kit::AddIcon(panel.body, "icons/info", 140);
    content = Kit::AddParagraph(panel.body, "Text", {});
}

}  // namespace frellow
