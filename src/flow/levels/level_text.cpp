/*
 * Sets the label once, on creation, so a later change of currentLevel does not reach it.
 */
#include "flow/levels/level_text.h"

#include "engine/graphics/label.h"
#include "flow/levels/level_controller.h"
#include "ui/kit/texts.h"

namespace frellow {

void LevelText::OnCreate() {
    Kit::SetText(GetNode().GetOrAdd<Label>(), Phrase("level_0", LevelController::Instance()->currentLevel));
}

}  // namespace frellow
