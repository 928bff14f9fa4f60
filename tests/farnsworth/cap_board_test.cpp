#include "farnsworth/cap_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tessaline::farnsworth {
namespace {

struct BoardTest : ::testing::Test {
    core::DragState drag;
    CapBoard board{drag};
    std::mt19937 rng{11};
    BoardTest() {
        board.place_caps([this](int n) { return random(n); });
    }
    int random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Presses `cap` at its centre, moves the mouse so the cap's corner lands on `corner`,
    // releases; returns whether the row is complete.
    bool move_cap(int cap, QPoint corner) {
        board.pick_up(cap, 15, 15);
        const QPoint from = board.cap_position(cap);
        board.drag_to(cap, 15 + corner.x() - from.x(), 15 + corner.y() - from.y());
        return board.drop(cap);
    }
};

TEST_F(BoardTest, NewCapsLieBelowTheRowApartFromEachOther) {
    for (int round = 0; round < 20; ++round) {
        board.place_caps([this](int n) { return random(n); });
        EXPECT_EQ(board.cap_position(1), QPoint(35, 34));
        for (int k = 2; k <= cap_count; ++k) {
            const QPoint p = board.cap_position(k);
            EXPECT_TRUE(p.x() >= 25 && p.x() <= 519 && p.y() >= 78 && p.y() <= 170) << k;
            for (int j = 1; j < k; ++j) {
                const QPoint d = p - board.cap_position(j);
                EXPECT_GT(std::hypot(d.x(), d.y()), 30.0) << k << " " << j;
            }
        }
        for (int slot = 1; slot <= cap_count; ++slot) EXPECT_FALSE(board.slot_occupied(slot));
    }
}

TEST_F(BoardTest, ThePilotNeverMoves) {
    EXPECT_FALSE(board.pick_up(1, 10, 10));
    board.drag_to(1, 100, 100);
    board.drop(1);
    EXPECT_EQ(board.cap_position(1), QPoint(35, 34));
    EXPECT_EQ(board.slot_of(1), 1);
}

TEST_F(BoardTest, DropsSnapIntoFreeSlotsOnlyNearTheRow) {
    // Near slot 5 (corner (175, 34)), a few pixels off: snaps exactly.
    move_cap(2, {178, 40});
    EXPECT_EQ(board.cap_position(2), CapBoard::slot_corner(5));
    EXPECT_EQ(board.slot_of(2), 5);
    EXPECT_TRUE(board.slot_occupied(5));

    // Onto the taken slot 5, and onto the pilot's slot 1: back where it was picked up.
    for (const QPoint target : {QPoint(176, 36), QPoint(36, 36)}) {
        const QPoint start = board.cap_position(3);
        move_cap(3, target);
        EXPECT_EQ(board.cap_position(3), start);
        EXPECT_EQ(board.slot_of(3), 0);
    }

    // Top 60 or more: dy = top + 49 >= 109, never captured; the cap stays where dropped.
    move_cap(4, {246, 60});
    EXPECT_EQ(board.cap_position(4), QPoint(246, 60));
    EXPECT_EQ(board.slot_of(4), 0);
}

TEST_F(BoardTest, DraggingStopsAtEachEdgeOnItsOwn) {
    board.pick_up(2, 15, 15);
    const QPoint start = board.cap_position(2);
    board.drag_to(2, 15 - 1000, 15 + 10);  // too far left: only the top follows
    EXPECT_EQ(board.cap_position(2), start + QPoint(0, 10));
    board.drag_to(2, 15 + 5, 15 + 1000);  // too far down: only the left follows
    EXPECT_EQ(board.cap_position(2), start + QPoint(5, 10));
    board.drop(2);
    board.drag_to(2, 15 + 5, 15);  // released: no longer dragging
    EXPECT_EQ(board.cap_position(2), start + QPoint(5, 10));
}

TEST_F(BoardTest, LiftingACapFromTheRowFreesItsSlotAndAClickPutsItBack) {
    move_cap(2, CapBoard::slot_corner(2));
    ASSERT_EQ(board.slot_of(2), 2);
    board.pick_up(2, 15, 15);
    EXPECT_FALSE(board.slot_occupied(2));
    EXPECT_EQ(board.slot_of(2), 0);
    board.drop(2);  // a click without moving
    EXPECT_EQ(board.cap_position(2), CapBoard::slot_corner(2));
    EXPECT_TRUE(board.slot_occupied(2));
}

// Sent back into the row from an occupied slot, a cap keeps its slot, so no other cap can be
// dropped on top of it and a full row can still be scored.
TEST_F(BoardTest, ACapSentBackIntoTheRowKeepsItsSlot) {
    move_cap(2, CapBoard::slot_corner(5));
    move_cap(3, CapBoard::slot_corner(6));
    move_cap(2, CapBoard::slot_corner(6));  // slot 6 is taken: back to slot 5
    EXPECT_EQ(board.cap_position(2), CapBoard::slot_corner(5));
    EXPECT_EQ(board.slot_of(2), 5);
    EXPECT_TRUE(board.slot_occupied(5));
    const QPoint before = board.cap_position(4);
    move_cap(4, CapBoard::slot_corner(5));
    EXPECT_EQ(board.cap_position(4), before);
}

// The line joins the caps in the order of the row: caps 5 and 6 exchanged run 4, 6, 5, 7.
TEST_F(BoardTest, TheLineFollowsTheRowAndBreaksAtAnEmptySlot) {
    for (int k = 2; k <= cap_count; ++k) {
        const int slot = k == 5 ? 6 : k == 6 ? 5 : k;
        move_cap(k, CapBoard::slot_corner(slot));
    }
    std::vector<std::pair<int, int>> expected;
    const int order[] = {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int i = 0; i + 1 < cap_count; ++i) expected.emplace_back(order[i], order[i + 1]);
    EXPECT_EQ(board.arrangement_links(), expected);

    board.pick_up(10, 15, 15);  // slot 10 empties: the links 9-10 and 10-11 go
    board.drag_to(10, 15, 15 + 60);
    board.drop(10);
    expected.erase(expected.begin() + 8, expected.begin() + 10);
    EXPECT_EQ(board.arrangement_links(), expected);
}

TEST_F(BoardTest, TheRowIsCompleteOnlyWithSlotsTwoToSixteenFull) {
    for (int k = 2; k <= cap_count; ++k) {
        const bool complete = move_cap(k, CapBoard::slot_corner(k));
        EXPECT_EQ(complete, k == cap_count);
    }
    auto in_slots = board.caps_in_slots();
    for (int slot = 1; slot <= cap_count; ++slot) EXPECT_EQ(in_slots[slot - 1], slot);
    board.pick_up(9, 15, 15);
    EXPECT_FALSE(board.row_complete());
    EXPECT_EQ(board.caps_in_slots()[8], 0);
}

}  // namespace
}  // namespace tessaline::farnsworth
