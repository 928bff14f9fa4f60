#include "retina/ambiguity.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "colour/rounding.h"

namespace tessaline::retina {

namespace {

// Hues are decimal texts: 0.5050 - 0.5000 comes out a hair above 0.005 in binary, so the
// threshold carries a tolerance far below the lists' 0.0001 resolution.
constexpr double minimum_hue_difference = 0.005 + 1e-9;
constexpr int key_length = 20;

// A number as the list writes it: decimal point, optional sign and exponent, surrounding
// blanks allowed; infinities and NaN are not numbers here.
std::optional<double> read_number(QStringView text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

QString pas_d_ambiguites() {
    return QString::fromUtf8("Pas d'ambiguités");
}

QStringList find_ambiguities(const QStringList& memo_lines) {
    struct Line {
        QStringView hue_text;
        QStringView key;
        std::optional<double> hue;
    };
    const QStringView zero_key = u"[0 0 0]";

    // The lines with the same key, in list order: comparing only within a group gives the
    // pairs of the all-pairs comparison, in the same order, without its 115 000 string tests.
    std::vector<Line> lines(memo_lines.size());
    QHash<QStringView, std::vector<int>> groups;
    groups.reserve(memo_lines.size());
    for (qsizetype i = 0; i < memo_lines.size(); ++i) {
        const QString& text = memo_lines[i];
        const qsizetype bracket = text.indexOf(QLatin1Char('['));
        if (bracket < 0) continue;
        Line& line = lines[i];
        line.hue_text = QStringView(text).left(bracket);
        line.key = QStringView(text).mid(bracket, key_length);
        if (line.key == zero_key) continue;
        line.hue = read_number(line.hue_text);
        if (!line.hue) continue;
        groups[line.key].push_back(static_cast<int>(i));
    }

    // Position of each line within its group, so pairs are listed as (i, later j).
    QStringList out;
    std::vector<int> rank(memo_lines.size(), 0);
    for (const auto& members : groups)
        for (std::size_t k = 0; k < members.size(); ++k) rank[members[k]] = static_cast<int>(k);
    for (qsizetype i = 0; i < memo_lines.size(); ++i) {
        const Line& a = lines[i];
        if (!a.hue) continue;
        const auto& members = *groups.constFind(a.key);
        if (members.size() < 2) continue;
        for (std::size_t k = rank[i] + 1; k < members.size(); ++k) {
            const Line& b = lines[members[k]];
            if (std::abs(*a.hue - *b.hue) > minimum_hue_difference) {
                QString pair;
                pair.reserve(a.hue_text.size() + b.hue_text.size() + a.key.size() + 2);
                pair.append(a.hue_text).append(QLatin1Char(' ')).append(b.hue_text);
                pair.append(QLatin1Char(' ')).append(a.key);
                out.append(pair);
            }
        }
    }
    if (out.isEmpty()) out.append(pas_d_ambiguites());
    return out;
}

std::optional<int> column_of_hue_text(const QString& hue_text) {
    const auto h = read_number(hue_text);
    if (!h || std::abs(*h) > 1e6) return std::nullopt;
    int c = colour::round_int((0.937 - *h) * 480);
    if (c < 0) c += 480;
    if (c < 0 || c > 480) return std::nullopt;
    return c;
}

std::optional<AmbiguityMarks> ambiguity_marks(const QString& line, double global_gain,
                                              int cone_image_top) {
    const QString head = line.left(30);
    const qsizetype space1 = head.indexOf(QLatin1Char(' '));
    if (space1 < 0) return std::nullopt;
    qsizetype space2 = head.indexOf(QLatin1Char(' '), space1 + 1);
    if (space2 < 0) space2 = head.size();
    const auto c1 = column_of_hue_text(head.left(space1));
    const auto c2 = column_of_hue_text(head.mid(space1 + 1, space2 - space1 - 1));
    if (!c1 || !c2) return std::nullopt;

    AmbiguityMarks marks{*c1, *c2, std::nullopt};
    const qsizetype open = head.indexOf(QLatin1Char('['));
    const qsizetype close = head.indexOf(QLatin1Char(']'), open + 1);
    if (open < 0 || close < 0) return marks;
    const auto parts = QStringView(head).mid(open + 1, close - open - 1).split(QLatin1Char(' '));
    if (parts.size() != 3) return marks;
    int rmax = 0;
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        const int r = parts[k].toInt(&ok);
        if (!ok) return marks;
        if (k == 0 || r > rmax) rmax = r;
    }
    const double g = global_gain;
    // Responses of a far-off curve come near the 32-bit limits; such a row lies off the page
    // anyway, and clamping it keeps the geometry arithmetic of the line from overflowing.
    const double row = (1 - g) * 300 + cone_image_top + (300.0 - rmax) * g - 5;
    marks.horiz_top = colour::round_to_pixel(row);
    return marks;
}

std::optional<int> memo_selection_column(const QString& selected_text) {
    const qsizetype bracket = selected_text.indexOf(QLatin1Char('['));
    return column_of_hue_text(bracket < 0 ? selected_text : selected_text.left(bracket));
}

}  // namespace tessaline::retina
