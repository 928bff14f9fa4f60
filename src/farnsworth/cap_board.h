#pragma once
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

#include "core/app_state.h"
#include "farnsworth/caps_file.h"

namespace tessaline::farnsworth {

// The board of the cap test, in the coordinates of the board panel: a row of sixteen slots
// on a strip, the pilot cap fixed in slot 1, fifteen caps scattered below to be dragged into
// the row. Caps are numbered 1..16 (cap 1 is the pilot), slots 1..16; index 0 of the arrays
// is cap or slot 1.
class CapBoard {
public:
    static constexpr int board_width = 625;
    static constexpr int board_height = 201;
    static constexpr QRect strip{30, 24, 569, 49};
    static constexpr int cap_size = 30;
    static constexpr int slot_pitch = 35;
    static constexpr int capture_distance = 100;

    // `drag` is the program's one drag state, shared with every draggable item.
    explicit CapBoard(core::DragState& drag) : drag_(drag) {}

    // Top-left corner of slot s (1..16): (strip left + 5 + 35 (s - 1), strip top + 10).
    static QPoint slot_corner(int slot);

    // A new board: every slot free, no cap in the row, the pilot in slot 1 and caps 2..16 at
    // random places below the row, each centre more than 30 pixels from every earlier cap's.
    // `random(n)` draws a uniform integer in 0..n-1 (the program's one generator).
    void place_caps(const std::function<int(int)>& random);

    QPoint cap_position(int cap) const { return positions_[cap - 1]; }
    // Slot of each cap (0: not in the row); the pilot counts as in slot 1 once released.
    int slot_of(int cap) const { return case_de_pastille_[cap - 1]; }
    bool slot_occupied(int slot) const { return occupation_cases_[slot - 1]; }
    // Slots 2..16 all hold a cap: the arrangement can be scored.
    bool row_complete() const;
    // Caps in slot order, slot 1 to 16; 0 where a slot is empty.
    std::array<int, cap_count> caps_in_slots() const;
    // The arrangement as a line: for each pair of neighbouring slots that both hold a cap,
    // (cap in the left slot, cap in the right one), from slot 1 to slot 16. A complete row
    // gives 15 links; an empty slot (a cap lifted after a first result) breaks the line.
    std::vector<std::pair<int, int>> arrangement_links() const;

    // Mouse press on `cap` at (x, y) inside it. The pilot never moves: returns false. A cap
    // lifted from the row frees its slot at once.
    bool pick_up(int cap, int x, int y);
    // Mouse move at (x, y) inside `cap` while dragging: each coordinate follows the mouse on
    // its own, only inside the board's margins, so a cap slides along an edge.
    void drag_to(int cap, int x, int y);
    // Mouse release: a cap brought up against the row snaps into the nearest slot when it is
    // free, goes back where it was picked up when that slot is taken, and stays where it is
    // when no slot is near. Returns whether the row is now complete.
    bool drop(int cap);

private:
    void go_back(int cap);
    int nearest_slot(QPoint cap_corner, double& distance) const;

    core::DragState& drag_;
    std::array<QPoint, cap_count> positions_{};
    std::array<bool, cap_count> occupation_cases_{};
    std::array<int, cap_count> case_de_pastille_{};
    QPoint position_depart_;
    int slot_depart_ = 0;  // the slot the dragged cap was lifted from, 0 if none
};

}  // namespace tessaline::farnsworth
