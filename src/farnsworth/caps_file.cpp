/*
 * Reads and writes the sixteen cap colours as semicolon-separated text. Reading takes the file
 * line by line with a bounded readLine, skips the first line and blank lines, and parses three
 * 0..255 components per record. Every problem goes through fail, which throws FileError, and since
 * records fill a copy of current, the caller's colours stay as they were. Writing builds the whole
 * text first and hands it to QSaveFile.
 */
#include "farnsworth/caps_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/file_error.h"
#include "core/system_error_text.h"

namespace tessaline::farnsworth {
namespace {

[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

// One component: the text before the next ";" of `line`, from `pos`, which moves past it.
int take_component(const QString& file, int line_number, const QByteArray& line, qsizetype& pos,
                   const char* name) {
    // pos is shared by the three calls, each starting after the previous ';'. With "200;30;30;x"
    // the calls read 200, 30 and 30, and the "x" is never looked at.
    const qsizetype end = line.indexOf(';', pos);
    if (end < 0)
        fail(file, QStringLiteral("ligne %1 : il manque le « ; » après le %2.")
                       .arg(line_number)
                       .arg(QString::fromUtf8(name)));
    const QByteArray text = line.mid(pos, end - pos).trimmed();
    pos = end + 1;
    bool ok = false;
    // An empty field (";;") or a field with letters fails here. A negative number parses and is
    // caught by the range test below.
    const int value = text.toInt(&ok, 10);
    if (!ok)
        fail(file, QStringLiteral("ligne %1 : le %2 « %3 » n'est pas un nombre entier.")
                       .arg(line_number)
                       .arg(QString::fromUtf8(name), QString::fromLatin1(text.left(20))));
    if (value < 0 || value > 255)
        fail(file, QStringLiteral("ligne %1 : le %2 vaut %3, il doit être entre 0 et 255.")
                       .arg(line_number)
                       .arg(QString::fromUtf8(name))
                       .arg(value));
    return value;
}

colour::ColourValue parse_record(const QString& file, int line_number, const QByteArray& line) {
    qsizetype pos = 0;
    const int r = take_component(file, line_number, line, pos, "rouge");
    const int g = take_component(file, line_number, line, pos, "vert");
    const int b = take_component(file, line_number, line, pos, "bleu");
    return colour::colour_value(r, g, b);
}

}  // namespace

CapColours read_caps_file(const QString& file, const CapColours& current) {
    if (QFileInfo(file).isDir())
        fail(file, QStringLiteral("c'est un dossier, pas un fichier de pastilles."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fail(file, QStringLiteral("impossible d'ouvrir ce fichier (%1).")
                       .arg(core::french_system_error(f)));
    CapColours colours = current;
    int caps_read = 0;
    int line_number = 0;
    while (caps_read < cap_count && !f.atEnd()) {
        // One byte more than the limit tells a line that is too long from one that fits.
        QByteArray line = f.readLine(caps_max_line_length + 3);
        if (f.error() != QFileDevice::NoError)
            fail(file, QStringLiteral("erreur de lecture (%1).").arg(core::french_system_error(f)));
        ++line_number;
        // readLine(203) returns at most 202 bytes. For a 201-character line ending in CR LF it
        // stops before the '\n', and since the file is not at its end, the line counts as
        // incomplete and is rejected. A 201-character line ending in LF alone fits, but fails the
        // length test after chopping.
        const bool complete = line.endsWith('\n') || f.atEnd();
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        if (!complete || line.size() > caps_max_line_length)
            fail(file, QStringLiteral("ligne %1 trop longue (plus de %2 caractères) : ce n'est "
                                      "pas un fichier de pastilles.")
                           .arg(line_number)
                           .arg(caps_max_line_length));
        // line_number counts blank lines too, so messages name the real line. The first line is
        // skipped without checking that it is the header.
        if (line_number == 1 || line.trimmed().isEmpty()) continue;  // header, blank line
        colours[caps_read++] = parse_record(file, line_number, line);
    }
    return colours;
}

void write_caps_file(const QString& file, const CapColours& colours) {
    QByteArray text = "R;V;B;\r\n";
    for (const colour::ColourValue c : colours)
        text += QByteArray::number(colour::red_of(c)) + ';' +
                QByteArray::number(colour::green_of(c)) + ';' +
                QByteArray::number(colour::blue_of(c)) + ";\r\n";
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        fail(file, QStringLiteral("impossible de créer ce fichier (%1).")
                       .arg(core::french_system_error(out)));
    // A short write or a failed commit both throw. Without commit, QSaveFile discards its
    // temporary and the existing file is left unchanged.
    if (out.write(text) != text.size() || !out.commit())
        fail(file, QStringLiteral("impossible d'écrire ce fichier (%1).")
                       .arg(core::french_system_error(out)));
}

}  // namespace tessaline::farnsworth
