/*
 * Reads and writes the six bound texts of a RandomColourModel as the lines of a small text file.
 * Reading checks the path, reads at most six maximal lines with their line ends, and splits them
 * on CR LF, lone CR or lone LF. It rejects over-long lines and control bytes, then decodes all six
 * lines with one encoding chosen from their concatenation. Writing builds the whole content in
 * memory before a QSaveFile commits it. Every failure throws FileError through fail, so a caller
 * gets either a complete model or an exception.
 */
#include "contrast/coul_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/file_error.h"
#include "core/system_error_text.h"
#include "core/windows_1252.h"

namespace tessaline::contrast {

namespace {

// Never returns, so the lines after each call run only when the check passed.
[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

// Lines as bytes, all in UTF-8 or all in Windows-1252 (older files typed on Windows).
QString decode(const QByteArray& bytes, bool utf8) {
    if (utf8) return QString::fromUtf8(bytes);
    return from_windows_1252(bytes);
}

// Decodes only to learn whether an invalid sequence was met; the decoded text itself is discarded.
bool valid_utf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    (void)decoded;
    return !utf8.hasError();
}

}  // namespace

RandomColourModel read_coul_file(const QString& file) {
    const QFileInfo info(file);
    if (info.isDir()) fail(file, QStringLiteral("c'est un dossier, pas un modèle de couleur."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        // An open failure is reported as a missing file only when the path does not exist;
        // otherwise the system's reason is given.
        if (!info.exists()) fail(file, QStringLiteral("ce fichier n'existe pas."));
        fail(file, QStringLiteral("impossible d'ouvrir ce fichier (%1).")
                       .arg(core::french_system_error(f)));
    }

    // A UTF-8 byte-order mark is skipped first, so that it does not count against the limit.
    if (f.peek(3) == "\xEF\xBB\xBF") f.skip(3);
    // Only six short lines matter, so a huge file is never read whole: six maximal lines with
    // their CR LF are enough to see whether any of them is too long.
    constexpr int lines = RandomColourModel::bound_count;
    // With six lines of 1000 characters this is 6 x 1002 = 6012 bytes.
    const qint64 limit = qint64(lines) * (coul_max_line_length + 2);
    const QByteArray bytes = f.read(limit);
    if (f.error() != QFileDevice::NoError)
        fail(file, QStringLiteral("erreur de lecture (%1).").arg(core::french_system_error(f)));
    // True when bytes remain beyond the limit; an unterminated last line in the read part is then
    // a cut-off long line, not the file's end.
    const bool more_in_file = !f.atEnd();

    std::array<QByteArray, lines> raw;
    qsizetype pos = 0;
    // Stops after six lines or when the bytes run out; lines never reached keep an empty array and
    // give empty texts.
    for (int i = 0; i < lines && pos < bytes.size(); ++i) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const bool terminated = end < bytes.size();
        // A 1000-byte line passes and a 1001-byte one fails; a line without an end passes only
        // when the file really ended there.
        if (end - pos > coul_max_line_length || (!terminated && more_in_file))
            fail(file, QStringLiteral("la ligne %1 est trop longue (plus de %2 caractères) : "
                                      "ce n'est pas un modèle de couleur.")
                           .arg(i + 1)
                           .arg(coul_max_line_length));
        raw[static_cast<std::size_t>(i)] = bytes.mid(pos, end - pos);
        for (const char c : raw[static_cast<std::size_t>(i)]) {
            const auto byte = static_cast<unsigned char>(c);
            // Tab is the only control byte allowed; CR and LF never get here because they end the
            // line.
            if (byte < 0x20 && byte != '\t')
                fail(file, QStringLiteral("la ligne %1 contient des caractères de contrôle : ce "
                                          "n'est pas un fichier texte.")
                               .arg(i + 1));
        }
        pos = end;
        // Consumes exactly one line end, so "a\r\n", "a\r" and "a\n" each give the single line
        // "a".
        if (pos < bytes.size() && bytes[pos] == '\r') {
            ++pos;
            if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        } else if (pos < bytes.size()) {
            ++pos;  // '\n'
        }
    }

    QByteArray all;
    for (const auto& line : raw) all += line;
    // One encoding for all lines: a single invalid UTF-8 line makes every line read as
    // Windows-1252, never a mix of both.
    const bool utf8 = valid_utf8(all);
    std::array<QString, lines> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = decode(raw[i], utf8);
    return RandomColourModel(texts);
}

std::optional<RandomColourModel> read_coul_file_if_present(const QString& file) {
    const QFileInfo info(file);
    // Only existence is tested; a directory or an unreadable file still goes on to read_coul_file
    // and throws there.
    if (!info.exists()) return std::nullopt;
    return read_coul_file(file);
}

void write_coul_file(const RandomColourModel& model, const QString& file) {
    QByteArray bytes;
    for (int i = 0; i < RandomColourModel::bound_count; ++i) {
        const QString& text = model.text(static_cast<RandomColourModel::Bound>(i));
        // A line break would split this text into two lines on reading and shift every later bound
        // by one line.
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            fail(file, QStringLiteral("la borne n° %1 contient un saut de ligne et ne pourrait "
                                      "pas être relue.")
                           .arg(i + 1));
        // Always UTF-8, whatever encoding the file was read in, and CR LF follows the last line as
        // well.
        bytes += text.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        fail(file, QStringLiteral("impossible de créer ce fichier (%1).")
                       .arg(core::french_system_error(f)));
    // Throwing before commit leaves the commit undone, so the target file keeps its old content.
    if (f.write(bytes) != bytes.size() || !f.commit())
        fail(file, QStringLiteral("impossible d'écrire ce fichier (%1).")
                       .arg(core::french_system_error(f)));
}

}  // namespace tessaline::contrast
