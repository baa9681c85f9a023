#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/async/routine.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/messaging/fiam_popup_handler_interface.h"
#include "ui/popups/shown_popups.h"
#include "ui/theme.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {

enum class PopupColor { Black, Red, Purple, Magenta, Blue, Green, Yellow, Orange };

/// Shows one in-app message at a time, in words or as a picture. It reports the button that is pressed and hands it
/// to the game's handler. It fills a canvas of its own, and its node is active only while a message shows.
class FIAMPopupUI final : public Component, public AnyPopup {
public:
    using Handler = std::shared_ptr<Internal::IFIAMPopupHandler>;

    /// Each takes the place of what is on the screen.
    void Show(const ModalPopupData& data, PopupColor color, const Handler& handler);
    void ShowImageOnly(const ImageOnlyPopupData& data, const Handler& handler);
    void Dismiss();

    /// In the order of PopupColor. Each is dark enough to carry white lettering.
    std::array<Color, 8> _colors{Color::Hex(0x1d1d24), Palette::kRedInk,   Palette::kPurpleRim,  Color::Hex(0x9c1670),
                                 Palette::kBlueRim,    Palette::kGreenInk, Color::Hex(0x7a5c00), Color::Hex(0xa84400)};
    /// In seconds of game time. Taps during the fade are not taken.
    float _fadeInDuration = 0.3f;

private:
    /// What one kind of message is made of.
    struct Layout {
        Ref<Node> root;
        Ref<Button> ok;
        Ref<Button> close;
    };

    /// What is on the screen.
    struct Message {
        /// What analytics calls it.
        std::string name;
        std::optional<PopupButton> okButton;
        std::optional<PopupButton> closeButton;
        /// Only for a campaign.
        std::optional<Metadata> metadata;
        Handler handler;
    };

    void Build() override;
    void BuildModal();
    void BuildImageOnly();
    void Paint(PopupColor color);
    /// An empty sprite shows the sign that stands in for a picture.
    void SetPicture(const Sprite& picture);

    void Open(const Layout& layout, Message message);
    void OnPressed(bool isOk);
    Routine FadeIn();
    Routine LoadPicture(std::string address);

    Ref<FadeGroup> group_;
    Layout modal_;
    Ref<Label> title_;
    Ref<Label> body_;
    Ref<Image> okFace_;
    Ref<Label> okText_;
    Layout imageOnly_;
    Ref<Image> picture_;
    Ref<Node> noPicture_;
    Message message_;
};

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
