#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessaline::anomaloscope {

// A ".resultats" file is 8-bit text in the Windows-1252 code page that classroom spreadsheets
// open directly, every line ended by CR LF: the HSL header, every HSL line, the RGB header,
// every RGB line. There is no other framing; readers find the sections by their headers.

// `text` in Windows-1252. Characters the code page lacks (which the exercise never writes)
// become "?", so the file stays readable instead of the save failing.
QByteArray to_windows1252(const QString& text);

// The whole content of a results file for the two lists.
QByteArray results_file_bytes(const QStringList& hsl_lines, const QStringList& rgb_lines);

// Writes the results file atomically: when writing fails, an existing file of that name is
// left as it was. Throws tessaline::FileError naming the file and what went wrong.
void write_results_file(const QString& file, const QStringList& hsl_lines,
                        const QStringList& rgb_lines);

}  // namespace tessaline::anomaloscope
