/*
 * Parses a CLUSTAL alignment line by line into an Alignment, throwing FileError with a French
 * message at the first problem. Each line is bounded in length, decoded as UTF-8 or Windows-1252,
 * then split into a name and a residue chunk appended to that name's sequence, names kept in
 * first-appearance order. Afterwards gaps become '_', named sequences are listed as shown, and
 * these must share one non-zero length.
 */
#include "opsins/clustal_alignment.h"

#include <QFile>
#include <QFileInfo>

#include "core/file_error.h"
#include "core/system_error_text.h"
#include "core/windows_1252.h"

namespace tessaline::opsins {
namespace {

[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

QString decode(const QByteArray& bytes) {
    // Valid UTF-8 is taken as such; anything else is an 8-bit French file.
    QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter)) return from_windows_1252(bytes);
    return text;
}

}  // namespace

bool is_blank_name(const QString& name) {
    return name.trimmed().isEmpty();
}

Alignment read_clustal(const QString& file) {
    if (QFileInfo(file).isDir())
        fail(file, QStringLiteral("c'est un dossier, pas un alignement CLUSTAL."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fail(file, QStringLiteral("impossible d'ouvrir ce fichier (%1).")
                       .arg(core::french_system_error(f)));
    Alignment a;
    a.file = file;
    int line_number = 0;
    while (!f.atEnd()) {
        // The read limit leaves room beyond clustal_max_line_length for the line ending, so a line
        // at the limit is read whole; a longer one stops before its newline and fails as
        // incomplete.
        QByteArray bytes = f.readLine(clustal_max_line_length + 3);
        if (f.error() != QFileDevice::NoError)
            fail(file, QStringLiteral("erreur de lecture (%1).").arg(core::french_system_error(f)));
        ++line_number;
        // A line is complete when its newline was read, or when it is the file's last line and has
        // none.
        const bool complete = bytes.endsWith('\n') || f.atEnd();
        while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
        if (!complete || bytes.size() > clustal_max_line_length)
            fail(file, QStringLiteral("ligne %1 trop longue (plus de %2 caractères) : ce n'est pas "
                                      "un alignement CLUSTAL.")
                           .arg(line_number)
                           .arg(clustal_max_line_length));
        QString line = decode(bytes);
        if (line.contains(QLatin1String("CLUSTAL"))) continue;  // the header names the program
        if (line.isEmpty()) continue;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // The name keeps its trailing space; a conservation line starting with a space gets the
        // name " ", which is blank.
        const QString name = space < 0 ? QString() : line.left(space + 1);
        // The residues are the second field: a block may end its lines with a residue count.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString chunk;
        // A line without a space is all residues under the empty name; a named line takes its
        // second field, dropping any count; a blank-named line keeps everything after its first
        // space. A named line with one field adds nothing.
        if (space < 0)
            chunk = line;
        else if (!is_blank_name(name) && fields.size() >= 2)
            chunk = fields[1];
        else if (is_blank_name(name))
            chunk = line.mid(space + 1);  // conservation marks, kept but never compared
        qsizetype k = a.names.indexOf(name);
        if (k < 0) {
            // The limit is checked only when a new name appears, so later blocks of known names
            // never count against it.
            if (a.names.size() >= clustal_max_names)
                fail(file, QStringLiteral("ligne %1 : plus de %2 noms de séquences (ligne de "
                                          "conservation comprise), la limite du programme.")
                               .arg(line_number)
                               .arg(clustal_max_names));
            a.names.append(name);
            a.sequences.append(QString());
            k = a.names.size() - 1;
        }
        QString& sequence = a.sequences[k];
        if (!is_blank_name(name) && sequence.size() + chunk.size() > clustal_max_columns)
            fail(file, QStringLiteral("ligne %1 : la séquence « %2 » dépasse %3 positions.")
                           .arg(line_number)
                           .arg(name.trimmed())
                           .arg(clustal_max_columns));
        if (is_blank_name(name) && sequence.size() > clustal_max_columns) continue;
        sequence += chunk;
    }
    for (int k = 0; k < a.names.size(); ++k) {
        a.sequences[k].replace(QLatin1Char('-'), QLatin1Char('_'));
        // Only non-blank names are shown, so both the conservation line and lines without a space,
        // stored under the empty name, stay hidden.
        if (!is_blank_name(a.names[k])) a.shown.append(k);
    }
    if (a.shown.isEmpty())
        fail(file, QStringLiteral("aucune séquence nommée : ce n'est pas un alignement CLUSTAL."));
    // Every shown sequence is compared with the first one, and a mismatch message names both with
    // their lengths.
    const int length = a.length();
    for (const int k : a.shown) {
        if (a.sequences[k].size() != length)
            fail(file, QStringLiteral("les séquences n'ont pas la même longueur : « %1 » a %2 "
                                      "positions, « %3 » en a %4.")
                           .arg(a.names[a.shown[0]].trimmed())
                           .arg(length)
                           .arg(a.names[k].trimmed())
                           .arg(a.sequences[k].size()));
    }
    if (length == 0) fail(file, QStringLiteral("les séquences sont vides."));
    return a;
}

}  // namespace tessaline::opsins
