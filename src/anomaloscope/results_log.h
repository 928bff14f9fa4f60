#pragma once
#include <QStringList>

namespace tessaline::anomaloscope {

// The two results lists of the colour-matching exercise (HSL matches and RGB matches), in the
// order the matches were logged. They live in memory until saved, so the log also remembers
// which lines have not reached a file yet: a class's work must not be lost by closing the
// program.
class ResultsLog {
public:
    const QStringList& hsl_lines() const { return hsl_.lines; }
    const QStringList& rgb_lines() const { return rgb_.lines; }

    void add_hsl(const QString& line) { hsl_.lines.append(line); }
    void add_rgb(const QString& line) { rgb_.lines.append(line); }
    // "Vider les infos": the teacher empties a list on purpose, so nothing of it is pending.
    void clear_hsl() { hsl_ = {}; }
    void clear_rgb() { rgb_ = {}; }

    // True when either list holds lines added since the last successful save.
    bool has_unsaved() const { return hsl_.has_unsaved() || rgb_.has_unsaved(); }
    // Every line now in the lists has been written to a file.
    void mark_saved() {
        hsl_.saved = hsl_.lines.size();
        rgb_.saved = rgb_.lines.size();
    }

private:
    struct List {
        QStringList lines;
        qsizetype saved = 0;  // lines at the front of the list that are in the last saved file
        bool has_unsaved() const { return lines.size() > saved; }
    };
    List hsl_;
    List rgb_;
};

}  // namespace tessaline::anomaloscope
