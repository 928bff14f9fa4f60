/*
 * Builds the rooted tree of a distance table by UPGMA, draws it as the picture of the tree
 * exercise, lists the name placements its distances accept, and finds a picture's answer line in a
 * tree table. upgma appends the leaves first and each merge after its two children, so a child's
 * index is always below its parent's and the root is last. meeting_height, leaf_order and
 * draw_tree all descend from that root. correct_placements tests every permutation through
 * meeting_height and formats each hit with placement_text. read_tree_answer scans a text file line
 * by line and throws FileError when the file cannot be read or is too large.
 */
#include "opsins/opsin_tree.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <numeric>

#include "core/file_error.h"
#include "core/system_error_text.h"
#include "core/windows_1252.h"

namespace tessaline::opsins {

UpgmaTree upgma(const DistanceTable& table) {
    UpgmaTree t;
    const int n = table.size();
    struct Cluster {
        int node;
        int size;
    };
    std::vector<Cluster> clusters;
    for (int i = 0; i < n; ++i) {
        // Leaves take node indexes 0..n-1, equal to their sequence index, at height 0; each
        // cluster starts as one leaf.
        t.nodes.push_back({-1, -1, i, 0.0});
        clusters.push_back({i, 1});
    }
    // d[a][b] between live clusters, as the mean of the leaf distances.
    std::vector<std::vector<double>> d(static_cast<std::size_t>(n),
                                       std::vector<double>(static_cast<std::size_t>(n)));
    // DistanceTable counts from 1, hence i + 1 and j + 1; the diagonal is forced to 0.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) d[i][j] = i == j ? 0 : table.count(i + 1, j + 1);
    std::vector<int> live(static_cast<std::size_t>(n));
    std::iota(live.begin(), live.end(), 0);
    // Each pass merges two clusters, so n leaves give n - 1 internal nodes and 2n - 1 nodes in
    // all; with no leaves nothing is built.
    while (live.size() > 1) {
        // The closest pair; ties go to the first pair in file order, so the tree is stable.
        std::size_t ba = 0, bb = 1;
        for (std::size_t a = 0; a < live.size(); ++a)
            for (std::size_t b = a + 1; b < live.size(); ++b)
                if (d[live[a]][live[b]] < d[live[ba]][live[bb]]) ba = a, bb = b;
        const int ca = live[ba], cb = live[bb];
        t.nodes.push_back({clusters[ca].node, clusters[cb].node, -1, d[ca][cb] / 2});
        const int sa = clusters[ca].size, sb = clusters[cb].size;
        for (const int other : live) {
            if (other == ca || other == cb) continue;
            // Weighted by cluster size, giving the mean over all leaf pairs: merging a single leaf
            // at distance 4 from `other` with a pair at distance 10 gives (4·1 + 10·2) / 3 = 8.
            d[ca][other] = d[other][ca] = (d[ca][other] * sa + d[cb][other] * sb) / (sa + sb);
        }
        // The merged cluster keeps slot ca and points at the new node, while cb leaves `live`.
        clusters[ca] = {static_cast<int>(t.nodes.size()) - 1, sa + sb};
        // bb is always greater than ba, so this erase never shifts ba.
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(bb));
    }
    return t;
}

double UpgmaTree::meeting_height(int a, int b) const {
    // find returns `node` when its subtree holds `leaf`, else -1; it rescans the whole subtree at
    // every level of the descent.
    std::function<int(int, int)> find = [&](int node, int leaf) -> int {
        const Node& x = nodes[node];
        if (x.left < 0) return x.leaf == leaf ? node : -1;
        return find(x.left, leaf) >= 0 || find(x.right, leaf) >= 0 ? node : -1;
    };
    int node = root();
    for (;;) {
        const Node& x = nodes[node];
        if (x.left < 0) return 0;
        const bool a_left = find(x.left, a) >= 0, b_left = find(x.left, b) >= 0;
        // The first node whose left subtree holds exactly one of the two leaves is their lowest
        // common ancestor. For a == b the walk reaches the leaf and returns 0.
        if (a_left != b_left) return x.height;
        node = a_left ? x.left : x.right;
    }
}

std::vector<int> UpgmaTree::leaf_order(const std::vector<bool>& flips) const {
    std::vector<int> order;
    int internal = 0;
    std::function<void(int)> walk = [&](int node) {
        const Node& x = nodes[node];
        if (x.left < 0) {
            order.push_back(x.leaf);
            return;
        }
        // internal counts internal nodes in walk order, which already follows the earlier flips. A
        // flips vector shorter than that count leaves the remaining nodes unflipped.
        const bool flip = internal < static_cast<int>(flips.size()) && flips[internal];
        ++internal;
        walk(flip ? x.right : x.left);
        walk(flip ? x.left : x.right);
    };
    if (!nodes.empty()) walk(root());
    return order;
}

QImage draw_tree(const UpgmaTree& tree, const std::vector<int>& order) {
    QImage image(tree_width, tree_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    auto hline = [&](int x0, int x1, int y) {
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) image.setPixel(x, y, black);
    };
    auto vline = [&](int x, int y0, int y1) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) image.setPixel(x, y, black);
    };
    const double top = tree.nodes[tree.root()].height;
    // Height 0 maps to x = 220 and the root's height to 33. With top 10, a node at height 5 lands
    // at 220 - int(93.5 + 0.5) = 126. All-zero heights put every node on the leaf line.
    auto x_of = [&](double height) {
        if (top <= 0) return tree_leaf_x;
        return tree_leaf_x - static_cast<int>(height / top * (tree_leaf_x - tree_root_x) + 0.5);
    };
    std::vector<int> box_of(order.size());
    // box_of inverts order: order = {2, 0, 1} puts leaf 2 in box 0 at y 6, leaf 0 at y 67 and leaf
    // 1 at y 128.
    for (std::size_t k = 0; k < order.size(); ++k) box_of[order[k]] = static_cast<int>(k);
    // Returns the y at which the node's parent joins it (the y of its upper child).
    std::function<int(int)> draw = [&](int node) -> int {
        const UpgmaTree::Node& x = tree.nodes[node];
        if (x.left < 0) return tree_box_pitch * box_of[x.leaf] + 6;
        const int xn = x_of(x.height);
        int ya = draw(x.left), yb = draw(x.right);
        auto child_x = [&](int child) {
            return tree.nodes[child].left < 0 ? tree_leaf_x : x_of(tree.nodes[child].height);
        };
        hline(xn, child_x(x.left), ya);
        hline(xn, child_x(x.right), yb);
        vline(xn, ya, yb);
        return std::min(ya, yb);
    };
    // A single leaf draws nothing.
    if (tree.nodes.size() > 1) draw(tree.root());
    return image;
}

QStringList correct_placements(const UpgmaTree& tree, const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    QStringList answers;
    std::vector<int> boxes(static_cast<std::size_t>(n));  // boxes[j] = box (0-based) of name j
    // Starting from the sorted identity, next_permutation visits all n! assignments of names to
    // boxes.
    std::iota(boxes.begin(), boxes.end(), 0);
    do {
        bool same = true;
        for (int a = 0; a < n && same; ++a)
            for (int b = a + 1; b < n && same; ++b)
                same = tree.meeting_height(order[boxes[a]], order[boxes[b]]) ==
                       tree.meeting_height(a, b);
        if (same) {
            std::vector<int> one_based(boxes);
            for (int& v : one_based) ++v;
            answers.append(placement_text(one_based));
        }
    } while (std::next_permutation(boxes.begin(), boxes.end()));
    return answers;
}

QString placement_text(const std::vector<int>& boxes) {
    QString text;
    // Numbers are joined without a separator: {2, 1, 0, 3} gives "2103".
    for (const int b : boxes) text += QString::number(b);
    return text;
}

QString read_tree_answer(const QString& file, const QString& jpeg_path) {
    auto fail = [&](const QString& problem) {
        throw FileError(file.toStdString(), problem.toStdString());
    };
    // A folder is rejected before opening, with its own sentence.
    if (QFileInfo(file).isDir()) fail(QStringLiteral("c'est un dossier, pas une table d'arbres."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("impossible d'ouvrir ce fichier (%1).")
                 .arg(core::french_system_error(f)));
    constexpr int max_line = 1000, max_lines = 1000;
    QString answer;
    int line_number = 0;
    while (!f.atEnd()) {
        // The read allows a few bytes beyond the limit so that a 1000-byte line plus its CR LF
        // fits; a longer line is caught below as cut short or too long.
        QByteArray bytes = f.readLine(max_line + 3);
        if (f.error() != QFileDevice::NoError)
            fail(QStringLiteral("erreur de lecture (%1).").arg(core::french_system_error(f)));
        if (++line_number > max_lines)
            fail(QStringLiteral("plus de %1 lignes : ce n'est pas une table d'arbres.")
                     .arg(max_lines));
        // A line without a newline counts as complete only when it is the last line of the file.
        const bool complete = bytes.endsWith('\n') || f.atEnd();
        while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
        if (!complete || bytes.size() > max_line)
            fail(QStringLiteral("ligne %1 trop longue (plus de %2 caractères).")
                     .arg(line_number)
                     .arg(max_line));
        QString line = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 are decoded again as Windows-1252.
        if (line.contains(QChar::ReplacementCharacter)) line = from_windows_1252(bytes);
        const QString key = line.section(QLatin1Char('.'), 0, 0);
        // The key is the text before the first "." (the whole line when there is none) and is
        // matched as a plain substring of the path; a later match replaces an earlier one.
        if (!key.isEmpty() && jpeg_path.contains(key)) answer = line;
    }
    return answer;
}

}  // namespace tessaline::opsins
