#pragma once
#include <QString>
#include <QStringList>

namespace tessaline::anomaloscope {

// The two results lists of the colour-matching exercise (HSL matches and RGB matches), as the
// page shows them: the matches in the order they were logged, less the lines the pupil has
// removed by hand. They live in memory until saved, so the log also remembers whether a list
// changed since it last reached a file: a class's work must not be lost by closing the program.
class ResultsLog {
public:
    const QStringList& hsl_lines() const { return hsl_.lines; }
    const QStringList& rgb_lines() const { return rgb_.lines; }

    void add_hsl(const QString& line) { hsl_.add(line); }
    void add_rgb(const QString& line) { rgb_.add(line); }
    // The list as the pupil has edited it; a real change is pending until saved.
    void edit_hsl(const QStringList& lines) { hsl_.edit(lines); }
    void edit_rgb(const QStringList& lines) { rgb_.edit(lines); }
    // "Vider les infos": the teacher empties a list on purpose, so nothing of it is pending.
    void clear_hsl() { hsl_ = {}; }
    void clear_rgb() { rgb_ = {}; }

    // True when either list changed since the last successful save.
    bool has_unsaved() const { return hsl_.unsaved || rgb_.unsaved; }
    // Every line now in the lists has been written to a file.
    void mark_saved() { hsl_.unsaved = rgb_.unsaved = false; }

private:
    struct List {
        QStringList lines;
        bool unsaved = false;
        void add(const QString& line) {
            lines.append(line);
            unsaved = true;
        }
        void edit(const QStringList& edited) {
            if (edited == lines) return;
            lines = edited;
            unsaved = true;
        }
    };
    List hsl_;
    List rgb_;
};

// The lines of a list's text as a text file holds them: a final line break ends the last line
// and starts no new one; an empty text has no line.
inline QStringList lines_of_text(QString text) {
    if (text.isEmpty()) return {};
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

}  // namespace tessaline::anomaloscope
