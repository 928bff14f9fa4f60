#pragma once
#include <QString>
#include <QStringList>

namespace tessaline::opsins {

// The sequences of one CLUSTAL alignment, in the order their names first appear.
// Names are kept as cut from the file: the text up to and including the first space, so
// "RHO         MNGT..." gives "RHO ". The conservation line under each block starts with a
// space; its name is blank and it is kept as a hidden sequence, never shown or compared.
struct Alignment {
    QString file;           // the file it was read from, for messages and tree pictures
    QStringList names;      // every name collected, the blank one included
    QStringList sequences;  // one text per name; gaps are stored as "_"
    QList<int> shown;       // indexes into names of the sequences that are shown, file order

    int shown_count() const { return static_cast<int>(shown.size()); }
    // Alignment columns: the common length of the shown sequences.
    int length() const {
        return shown.isEmpty() ? 0 : static_cast<int>(sequences[shown[0]].size());
    }
    const QString& shown_name(int i) const { return names[shown[i]]; }
    const QString& shown_sequence(int i) const { return sequences[shown[i]]; }
};

inline constexpr int clustal_max_names = 20;       // conservation line included
inline constexpr int clustal_max_columns = 20000;  // the grid shows one column per residue
inline constexpr int clustal_max_line_length = 10000;

// True for the name of a conservation line (or of a line without any name).
bool is_blank_name(const QString& name);

// Reads a CLUSTAL alignment (.aln): an optional "CLUSTAL ..." header whose following line is
// read in its place, then blocks of "name residues [count]" lines, the blocks joined per name.
// The residues are the line's second field, so a trailing residue count is ignored. Lines may
// end in LF or CR LF; text is UTF-8 or Windows-1252. Reading is all-or-nothing: a file that
// cannot be read, more than clustal_max_names names, no sequence, shown sequences of unequal
// lengths or longer than clustal_max_columns, or an over-long line throw tessaline::FileError
// naming the file and the problem.
Alignment read_clustal(const QString& file);

}  // namespace tessaline::opsins
