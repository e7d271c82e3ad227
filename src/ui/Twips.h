#pragma once

namespace zw7j {

// Lengths of windows, dialogs and the grid are kept in twips, as the layout was designed; the
// screen works in device-independent pixels, 15 twips each.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace zw7j
