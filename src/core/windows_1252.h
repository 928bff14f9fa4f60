#pragma once
#include <QByteArray>
#include <QString>

namespace tessaline {

// Windows-1252, the 8-bit encoding of French text files made on Windows, in both directions
// with one table, whatever codecs the system's Qt carries.
// Characters the encoding lacks are written as "?" (a character outside the basic plane is one
// "?"); the five bytes it leaves undefined read as the control characters of the same value.
QByteArray to_windows_1252(const QString& text);
QString from_windows_1252(const QByteArray& bytes);

}  // namespace tessaline
