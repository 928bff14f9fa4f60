#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "opsins/distance_table.h"

namespace tessaline::opsins {

// A rooted tree from UPGMA (Sokal and Michener 1958): at each step the two closest clusters
// merge at half their mean distance, so every leaf lies at the same depth.
struct UpgmaTree {
    struct Node {
        int left = -1, right = -1;  // children (node indexes), -1 for a leaf
        int leaf = -1;              // sequence index 0..n-1 for a leaf
        double height = 0;          // half the distance at which its children merged
    };
    std::vector<Node> nodes;  // the leaves first, the root last
    int root() const { return static_cast<int>(nodes.size()) - 1; }
    // Height of the lowest common ancestor of leaves a and b: half their tree distance.
    double meeting_height(int a, int b) const;
    // Leaves from top to bottom when each node draws child `first` above the other;
    // `flips` chooses, per internal node in order, whether the right child goes first.
    std::vector<int> leaf_order(const std::vector<bool>& flips) const;
};
UpgmaTree upgma(const DistanceTable& table);

// Tree picture layout: leaves end at x = 220 at y = 61(k - 1) + 6 for box k, the root's
// vertical line stands at x = 33, each node level with its upper child; the name boxes that
// the page draws sit at x = W - 79 .. W - 2 beside the leaves.
inline constexpr int tree_width = 300, tree_height = 200;
inline constexpr int tree_root_x = 33, tree_leaf_x = 220, tree_box_pitch = 61;

// Draws the tree black on white, no antialiasing, leaves in `order` (order[k] = sequence in
// box k + 1).
QImage draw_tree(const UpgmaTree& tree, const std::vector<int>& order);

// Every placement (digit j = box of sequence j, file order) under which the tree distances of
// the names equal those of the drawn tree.
QStringList correct_placements(const UpgmaTree& tree, const std::vector<int>& order);

// The placement text of the tree exercise: the box of each name in file order, "0" outside.
QString placement_text(const std::vector<int>& boxes);

// The answer line of the tree picture `jpeg_path` in the tree table `file` ("arbres.txt"):
// the last line whose text before its first "." is not empty and occurs in the path; empty
// when none does. Lines are at most 1000 characters and the file at most 1000 lines; beyond,
// or when it cannot be read, tessaline::FileError is thrown.
QString read_tree_answer(const QString& file, const QString& jpeg_path);

}  // namespace tessaline::opsins
