/*
 * Converts between QString and Windows-1252 with one 32-entry table for bytes 0x80..0x9F. Every
 * other byte equals the code point of the same value. Decoding indexes the table directly, and
 * encoding searches it.
 */
#include "core/windows_1252.h"

#include <array>

namespace tessaline {
namespace {

// Unicode characters of the bytes 0x80..0x9F; 0 where the byte is undefined.
constexpr std::array<char16_t, 32> high_bytes = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char byte_of(char16_t c) {
    // Only characters outside 0..0x7F and 0xA0..0xFF reach the table search. A character found
    // nowhere, including U+0080..U+009F, becomes '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < high_bytes.size(); ++i)
        if (high_bytes[i] != 0 && high_bytes[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray to_windows_1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is consumed as one unit: i skips the low half while c, the high half, is
        // still a surrogate, so the pair gives a single '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        out.append(c.isSurrogate() ? '?' : byte_of(c.unicode()));
    }
    return out;
}

QString from_windows_1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const bool mapped = u >= 0x80 && u < 0xA0 && high_bytes[u - 0x80] != 0;
        out.append(QChar(mapped ? high_bytes[u - 0x80] : char16_t(u)));
    }
    return out;
}

}  // namespace tessaline
