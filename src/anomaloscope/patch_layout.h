#pragma once
#include <QString>

namespace tessaline::anomaloscope {

// Horizontal places of the two patches inside the background panel, in panel pixels: the pair
// stays centred with `gap` pixels between the reference (left) and the pupil's patch (right).
struct PatchPositions {
    int ref_left = 0;
    int test_left = 0;
    friend bool operator==(const PatchPositions&, const PatchPositions&) = default;
};

// ref_left = (panel_width - (ref_width + test_width + gap)) / 2, truncated toward zero;
// test_left = ref_left + ref_width + gap.
PatchPositions patch_positions(int panel_width, int ref_width, int test_width, int gap);

// Read-out of the gap: "Ecartement= <gap> pix".
QString gap_caption(int gap);

}  // namespace tessaline::anomaloscope
