/*
 * Takes the price from the saved gems, or prompts and takes nothing. With 10 gems a price of 10
 * passes and leaves 0.
 */
#include "economy/payment/popup_prompt_gem.h"

#include "foundation/records/item_type.h"
#include "foundation/save/save_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

bool TrySpendGems(int price) {
    SaveController& saves = *SaveController::Instance();
    if (saves.GetItem(ItemType::Gem) < price) {
        TopCanvas::Instance()->popupPromptGem().Show();
        return false;
    }
    saves.MinusItem(ItemType::Gem, price);
    return true;
}

}  // namespace frellow
