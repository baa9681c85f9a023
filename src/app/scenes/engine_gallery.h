#pragma once

namespace frellow {

/// A page of what the engine draws: sprites, text in several scripts, a button, particles and a scrolling list.
void BuildEngineGallery();

}  // namespace frellow
