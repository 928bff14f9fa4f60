/*
 * Turns the two results lists into one Windows-1252 file with CRLF line ends: the HSL header and
 * lines, then the RGB header and lines. The file is written through QSaveFile, so the target is
 * replaced only on commit. Every failing step throws FileError with a French message that includes
 * the system error text.
 */
#include "anomaloscope/results_file.h"

#include <QSaveFile>

#include "anomaloscope/matching_log.h"
#include "core/file_error.h"
#include "core/system_error_text.h"
#include "core/windows_1252.h"

namespace tessaline::anomaloscope {

QByteArray results_file_bytes(const QStringList& hsl_lines, const QStringList& rgb_lines) {
    QByteArray out;
    const auto line = [&out](const QString& text) {
        // Each line is encoded on its own and ended with \r\n, the last one included; an empty
        // list still gives its header line.
        out.append(to_windows_1252(text));
        out.append("\r\n");
    };
    line(hsl_header());
    for (const QString& l : hsl_lines) line(l);
    line(rgb_header());
    for (const QString& l : rgb_lines) line(l);
    return out;
}

void write_results_file(const QString& file, const QStringList& hsl_lines,
                        const QStringList& rgb_lines) {
    const QByteArray bytes = results_file_bytes(hsl_lines, rgb_lines);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw FileError(file.toStdString(), "le fichier ne peut pas être créé (" +
                                                core::french_system_error(out).toStdString() +
                                                ").");
    // A short write counts as a failure. The error text is read before cancelWriting discards the
    // temporary file.
    if (out.write(bytes) != bytes.size()) {
        const std::string why = core::french_system_error(out).toStdString();
        out.cancelWriting();
        throw FileError(file.toStdString(),
                        "l'écriture a échoué (" + why + ") ; aucun fichier n'a été modifié.");
    }
    // Until commit succeeds, an existing file of that name is left untouched.
    if (!out.commit())
        throw FileError(file.toStdString(), "l'enregistrement n'a pas pu être terminé (" +
                                                core::french_system_error(out).toStdString() +
                                                ") ; aucun fichier n'a été modifié.");
}

}  // namespace tessaline::anomaloscope
