#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/label.h"
#include "foundation/locale/locale_fonts.h"

namespace frellow {
namespace Game::Localization {

/// While it is enabled, sets the label of its node in the face of the selected language, or else in its own.
class FontChanger final : public Component {
public:
    /// Absent for a language that has no face of its own, or whose face is missing; that is looked for once in a run,
    /// and a warning says so.
    static std::optional<LocaleFont> GetFontForLocale(std::string_view localeCode);

    /// Sets the label for this language, whichever is selected.
    void Apply(std::string_view localeCode);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The label's own face, from the first time that it was needed.
    std::optional<LocaleFont> originalFont_;
};

}  // namespace Game::Localization

using Game::Localization::FontChanger;

}  // namespace frellow
