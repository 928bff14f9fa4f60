/*
 * Places the two anomaloscope patches side by side, centred in the panel, and formats the gap
 * read-out.
 */
#include "anomaloscope/patch_layout.h"

namespace tessaline::anomaloscope {

PatchPositions patch_positions(int panel_width, int ref_width, int test_width, int gap) {
    // Example: panel 300, widths 100 and 100, gap 21 gives left = 79 / 2 = 39 and test_left = 160;
    // a pair wider than the panel gives a negative left.
    const int left = (panel_width - (ref_width + test_width + gap)) / 2;
    return {left, left + ref_width + gap};
}

QString gap_caption(int gap) {
    return QStringLiteral("Ecartement= %1 pix").arg(gap);
}

}  // namespace tessaline::anomaloscope
