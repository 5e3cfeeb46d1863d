#pragma once

namespace ui {

// Sizes and places are written in twips, the old platform's unit, as its
// windows gave them: 15 twips to a pixel. The pixels of `t` twips.
constexpr int twips(int t) { return t / 15; }

}  // namespace ui
