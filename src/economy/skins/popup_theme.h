#pragma once

#include <string>
#include <vector>

#include "economy/skins/theme_box.h"
#include "foundation/records/ace_card_type.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// The picker of the sets of Aces.
class PopupTheme final : public BasePopup {
public:
    void Show() override;

private:
    void Build() override;
    void OnCreate() override;

    void AddTiles();
    void Reload();
    void Choose(const std::string& id, ThemeType type);

    Ref<Node> aceCardHolder_;
    std::vector<Ref<ThemeBox>> cacheBox_;
    /// The set of each tile.
    std::vector<AceCardType> displayOrder_;
};

}  // namespace frellow
