#pragma once

namespace frellow {

/// A page of the popup kit, with buttons that open its panels, the toast and the language picker.
void BuildKitGallery();

}  // namespace frellow
