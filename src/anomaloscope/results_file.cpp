#include "anomaloscope/results_file.h"

#include <QSaveFile>
#include <array>

#include "anomaloscope/matching_log.h"
#include "core/file_error.h"

namespace tessaline::anomaloscope {

namespace {

// Unicode characters of the bytes 0x80..0x9F in Windows-1252; 0 where the byte is undefined.
constexpr std::array<char16_t, 32> windows_1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char windows_1252_byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < windows_1252_high.size(); ++i)
        if (windows_1252_high[i] != 0 && windows_1252_high[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray to_windows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one unmappable character, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        out.append(c.isSurrogate() ? '?' : windows_1252_byte(c.unicode()));
    }
    return out;
}

QByteArray results_file_bytes(const QStringList& hsl_lines, const QStringList& rgb_lines) {
    QByteArray out;
    const auto line = [&out](const QString& text) {
        out.append(to_windows1252(text));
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
                                                out.errorString().toStdString() + ").");
    if (out.write(bytes) != bytes.size()) {
        const std::string why = out.errorString().toStdString();
        out.cancelWriting();
        throw FileError(file.toStdString(),
                        "l'écriture a échoué (" + why + ") ; aucun fichier n'a été modifié.");
    }
    if (!out.commit())
        throw FileError(file.toStdString(), "l'enregistrement n'a pas pu être terminé (" +
                                                out.errorString().toStdString() +
                                                ") ; aucun fichier n'a été modifié.");
}

}  // namespace tessaline::anomaloscope
