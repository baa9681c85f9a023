#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/payment/shop_buy_button.h"
#include "economy/skins/ace_card_preview_ui.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/price_info.h"

namespace frellow {

/// One tile of the skin picker. A tap equips the skin, offers it, or says that it is still out of reach. Its node is
/// named after the skin.
class ThemeBox : public Component {
public:
    using UnlockAction = std::function<void(const std::string& themeId, ThemeType, PriceInfo::Currency)>;

    static constexpr Vec2 kSize{486, 500};

    virtual void Load(Sprite previewSprite, std::string id, ThemeType type, bool unlocked, bool isEquip,
                      bool isUnavailable);

    /// Hears that the skin was chosen: `free` when the player owns it, and `ads` once it has been paid for.
    void SetUnlockCallback(UnlockAction action) { onClickUnlock_ = std::move(action); }

protected:
    void Build() override;

    Ref<Image> icon_;
    Ref<Label> nameText_;
    Ref<Label> unavailableText_;

private:
    void OnClick();
    void Pay(PriceInfo::Currency currency);
    void Choose(PriceInfo::Currency currency) const;

    std::string themeId_;
    ThemeType themeType_ = ThemeType::None;
    bool unlocked_ = false;
    bool isUnavailable_ = false;
    UnlockAction onClickUnlock_;

    std::vector<Ref<Node>> equippedObjects_;
    Ref<Node> ownedObject_;
    Ref<Node> unavailableObject_;
    Ref<ShopBuyButton> shopBuyButton_;
};

/// The tile of a set of Aces.
class ThemeBoxAceCard final : public ThemeBox {
public:
    void Load(Sprite previewSprite, std::string id, ThemeType type, bool unlocked, bool isEquip,
              bool isUnavailable) override;

    Ref<AceCardPreviewUi> aceCardPreview;

private:
    void Build() override;
};

}  // namespace frellow
