#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessaline::anomaloscope {

// The whole content of a results file for the two lists.
QByteArray results_file_bytes(const QStringList& hsl_lines, const QStringList& rgb_lines);

// Writes the results file atomically: when writing fails, an existing file of that name is
// left as it was. Throws tessaline::FileError naming the file and what went wrong.
void write_results_file(const QString& file, const QStringList& hsl_lines,
                        const QStringList& rgb_lines);

}  // namespace tessaline::anomaloscope
