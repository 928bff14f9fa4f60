#include "farnsworth/cap_board.h"

#include <cmath>

namespace tessaline::farnsworth {

QPoint CapBoard::slot_corner(int slot) {
    return {strip.left() + 5 + slot_pitch * (slot - 1), strip.top() + 10};
}

void CapBoard::place_caps(const std::function<int(int)>& random) {
    occupation_cases_.fill(false);
    case_de_pastille_.fill(0);
    positions_[0] = slot_corner(1);
    const int below_row = strip.top() + strip.height() + 5;
    for (int k = 1; k < cap_count; ++k) {
        auto far_enough = [&](QPoint p) {
            for (int j = 0; j < k; ++j) {
                const double dx = p.x() - positions_[j].x(), dy = p.y() - positions_[j].y();
                if (std::hypot(dx, dy) <= cap_size) return false;
            }
            return true;
        };
        QPoint p;
        do {
            p = {25 + random(board_width - 130),
                 below_row + random(board_height - (strip.top() + strip.height()) - 35)};
        } while (!far_enough(p));
        positions_[k] = p;
    }
}

bool CapBoard::row_complete() const {
    for (int slot = 2; slot <= cap_count; ++slot)
        if (!occupation_cases_[slot - 1]) return false;
    return true;
}

std::array<int, cap_count> CapBoard::caps_in_slots() const {
    std::array<int, cap_count> caps{};
    for (int cap = 1; cap <= cap_count; ++cap)
        if (const int slot = case_de_pastille_[cap - 1]; slot >= 1) caps[slot - 1] = cap;
    caps[0] = 1;
    return caps;
}

std::vector<std::pair<int, int>> CapBoard::arrangement_links() const {
    const auto in_slots = caps_in_slots();
    std::vector<std::pair<int, int>> links;
    for (int slot = 1; slot < cap_count; ++slot)
        if (in_slots[slot - 1] != 0 && in_slots[slot] != 0)
            links.emplace_back(in_slots[slot - 1], in_slots[slot]);
    return links;
}

bool CapBoard::pick_up(int cap, int x, int y) {
    if (cap < 2 || cap > cap_count) return false;
    drag_ = {true, x, y};
    QPoint& p = positions_[cap - 1];
    position_depart_ = p;
    // Only the slot this cap fills is freed: a cap left loose at the row's height, between
    // two slots, must not free a neighbour's slot.
    slot_depart_ = case_de_pastille_[cap - 1];
    if (slot_depart_ >= 2) occupation_cases_[slot_depart_ - 1] = false;
    case_de_pastille_[cap - 1] = 0;
    return true;
}

void CapBoard::drag_to(int cap, int x, int y) {
    if (cap < 2 || cap > cap_count || !drag_.dragging) return;
    QPoint& p = positions_[cap - 1];
    const int left = p.x() + x - drag_.drag_start_x;
    const int top = p.y() + y - drag_.drag_start_y;
    if (left > 20 && left < board_width - 40) p.setX(left);
    if (top > 15 && top < board_height - 30) p.setY(top);
}

// The vertical term is the cap's top plus the strip's top plus 25, not a difference of
// heights: only a cap brought right up against the row (top under 51) can be captured.
int CapBoard::nearest_slot(QPoint corner, double& distance) const {
    int best = 1;
    distance = INFINITY;
    const double dy = corner.y() + strip.top() + 25;
    for (int slot = 1; slot <= cap_count; ++slot) {
        const double dx = (corner.x() + 15) - (strip.left() + slot_pitch * (slot - 1) + 20);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < distance) {
            distance = d;
            best = slot;
        }
    }
    return best;
}

// A cap sent back to the row takes its slot again: leaving the slot free would let another cap
// be dropped on top of it and keep "Résultats" off with every slot visibly full.
void CapBoard::go_back(int cap) {
    positions_[cap - 1] = position_depart_;
    if (slot_depart_ < 2) return;
    occupation_cases_[slot_depart_ - 1] = true;
    case_de_pastille_[cap - 1] = slot_depart_;
}

bool CapBoard::drop(int cap) {
    drag_.dragging = false;
    case_de_pastille_[0] = 1;
    if (cap >= 2 && cap <= cap_count) {
        QPoint& p = positions_[cap - 1];
        double distance = 0;
        const int slot = nearest_slot(p, distance);
        if (distance < capture_distance) {
            if (slot != 1 && !occupation_cases_[slot - 1]) {
                p = slot_corner(slot);
                occupation_cases_[slot - 1] = true;
                case_de_pastille_[cap - 1] = slot;
            } else {
                go_back(cap);
            }
        }
    }
    return row_complete();
}

}  // namespace tessaline::farnsworth
