/*
 * Reads and writes the figures text files. Each line holds one figure: "carre" lines carry left,
 * top and colour, and "grille" lines carry left, top, step, colour and width, each field ending in
 * ";". Reading refuses folders, oversized files and binary bytes, then parse_figures walks the
 * lines and take_field checks each number against its Field range. Any problem throws FileError
 * with a French message that names the line. Writing builds all the bytes first and goes through
 * QSaveFile, so the existing file is replaced only when commit succeeds.
 */
#include "acuity/figures_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "acuity/figure_slots.h"
#include "core/file_error.h"
#include "core/system_error_text.h"

namespace tessaline::acuity {
namespace {

// Every failure goes through here, so the FileError always carries the file name with the message.
[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

struct Field {
    const char* name;  // as the message names it
    long long min;
    long long max;
};

// Bounds are long long and are checked before the cast to int, so an oversized number is refused
// rather than wrapped.
constexpr Field left_field{"la position gauche", -figure_position_limit, figure_position_limit};
constexpr Field top_field{"la position haute", -figure_position_limit, figure_position_limit};
constexpr Field colour_field{"la couleur", 0, 16777215};
constexpr Field step_field{"le pas", min_grid_step, max_grid_step};
constexpr Field width_field{"l'épaisseur du trait", min_line_width, max_line_width};

// Reads the next field of `line` from `pos` (up to its ";"), which moves past it.
int take_field(const QString& file, int line_number, const QByteArray& line, qsizetype& pos,
               const Field& field) {
    // A missing ";" means the field is absent: "carre;left=5;top=7" fails on the colour.
    const qsizetype end = line.indexOf(';', pos);
    if (end < 0)
        fail(file, QString::fromUtf8("ligne %1 : il manque %2 (un nombre suivi de « ; »).")
                       .arg(line_number)
                       .arg(QString::fromUtf8(field.name)));
    QByteArray text = line.mid(pos, end - pos);
    pos = end + 1;
    // Text up to "=" is dropped unread, so "left=12", "x=12" and "12" all give 12; the field's
    // position decides its meaning, not its name.
    const qsizetype equals = text.indexOf('=');
    if (equals >= 0) text.remove(0, equals + 1);
    text = text.trimmed();
    bool ok = false;
    // Base 10 with ok checked makes "0x10" or "12px" fail as not a whole number.
    const long long value = text.toLongLong(&ok, 10);
    if (!ok)
        fail(file, QString::fromUtf8("ligne %1 : %2 « %3 » n'est pas un nombre entier.")
                       .arg(line_number)
                       .arg(QString::fromUtf8(field.name), QString::fromLatin1(text.left(20))));
    if (value < field.min || value > field.max)
        fail(file, QString::fromUtf8("ligne %1 : %2 vaut %3, hors des valeurs permises (%4 à %5).")
                       .arg(line_number)
                       .arg(QString::fromUtf8(field.name))
                       .arg(value)
                       .arg(field.min)
                       .arg(field.max));
    return static_cast<int>(value);
}

// Text files of this program hold tabs and line ends but no other control bytes.
bool looks_binary(const QByteArray& bytes) {
    // A NUL byte or 0x7f marks the file as binary; tab, CR and LF are allowed.
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f) return true;
    }
    return false;
}

}  // namespace

std::vector<FigureRecord> parse_figures(const QString& file, const QByteArray& bytes) {
    if (looks_binary(bytes))
        fail(file, QString::fromUtf8("ce n'est pas un fichier de figures (il contient des "
                                     "données binaires)."));
    std::vector<FigureRecord> figures;
    int line_number = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const QByteArray line = bytes.mid(start, end - start);
        ++line_number;
        // CR LF is one line end.
        start =
            end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);

        // A line is matched by these words anywhere in it, with "carre" tested first; lines
        // holding neither are skipped without error.
        const bool rectangle = line.contains("carre");
        if (!rectangle && !line.contains("grille")) continue;
        // The kind is the text before the first ";".
        qsizetype pos = line.indexOf(';') + 1;
        FigureRecord f;
        f.kind = rectangle ? FigureRecord::Kind::rectangle : FigureRecord::Kind::grid;
        f.left = take_field(file, line_number, line, pos, left_field);
        f.top = take_field(file, line_number, line, pos, top_field);
        if (rectangle) {
            f.colour = static_cast<colour::ColourValue>(
                take_field(file, line_number, line, pos, colour_field));
        } else {
            // The order step, colour, width must stay the same as the one figures_file_bytes
            // writes.
            f.step = take_field(file, line_number, line, pos, step_field);
            f.colour = static_cast<colour::ColourValue>(
                take_field(file, line_number, line, pos, colour_field));
            f.line_width = take_field(file, line_number, line, pos, width_field);
        }
        // Text after the last expected field is ignored.
        figures.push_back(f);
    }
    return figures;
}

std::vector<FigureRecord> read_figures_file(const QString& file) {
    const QFileInfo info(file);
    if (info.isDir()) fail(file, QString::fromUtf8("c'est un dossier, pas un fichier de figures."));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        fail(file, QString::fromUtf8("impossible d'ouvrir ce fichier (%1).")
                       .arg(core::french_system_error(in)));
    // One byte over the limit tells a file that is too large from one that fits.
    const QByteArray bytes = in.read(figures_file_max_bytes + 1);
    if (in.error() != QFileDevice::NoError)
        fail(file, QString::fromUtf8("erreur de lecture (%1).").arg(core::french_system_error(in)));
    if (bytes.size() > figures_file_max_bytes)
        fail(file, QString::fromUtf8("fichier trop grand pour un fichier de figures (plus de "
                                     "%1 Mo).")
                       .arg(figures_file_max_bytes / (1024 * 1024)));
    return parse_figures(file, bytes);
}

// The writer puts names before "=" that the reader skips, and ends lines with CR LF, which the
// reader accepts.
QByteArray figures_file_bytes(const std::vector<FigureRecord>& figures) {
    QByteArray out;
    for (const FigureRecord& f : figures) {
        if (f.kind == FigureRecord::Kind::rectangle) {
            out += "carre;left=" + QByteArray::number(f.left) +
                   ";top=" + QByteArray::number(f.top) +
                   ";coul_carre=" + QByteArray::number(f.colour) + ";\r\n";
        } else {
            out += "grille;left=" + QByteArray::number(f.left) +
                   ";top=" + QByteArray::number(f.top) +
                   ";pix_grille=" + QByteArray::number(f.step) +
                   ";coul_grille=" + QByteArray::number(f.colour) +
                   ";taille_trait=" + QByteArray::number(f.line_width) + ";\r\n";
        }
    }
    return out;
}

void write_figures_file(const QString& file, const std::vector<FigureRecord>& figures) {
    const QByteArray bytes = figures_file_bytes(figures);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        fail(file, QString::fromUtf8("le fichier ne peut pas être créé (%1).")
                       .arg(core::french_system_error(out)));
    // A short write is cancelled, which leaves the existing file untouched.
    if (out.write(bytes) != bytes.size()) {
        const QString why = core::french_system_error(out);
        out.cancelWriting();
        fail(file, QString::fromUtf8("l'écriture a échoué (%1) ; aucun fichier n'a été modifié.")
                       .arg(why));
    }
    // The target file is replaced only here; if commit fails it keeps its old contents.
    if (!out.commit())
        fail(file, QString::fromUtf8("l'enregistrement n'a pas pu être terminé (%1) ; aucun "
                                     "fichier n'a été modifié.")
                       .arg(core::french_system_error(out)));
}

}  // namespace tessaline::acuity
