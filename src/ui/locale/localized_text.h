#pragma once

#include <string>

#include "engine/graphics/label.h"
#include "ui/locale/phrase.h"

namespace frellow {

/// Keeps the label of its node saying a phrase in the selected language, until someone gives the label other words.
class LocalizedText final : public Component {
public:
    void SetPhrase(Phrase phrase);

private:
    void Build() override;
    void Refresh();
    void Write();

    Phrase phrase_;
    std::string written_;
    Ref<Label> label_;
};

}  // namespace frellow
