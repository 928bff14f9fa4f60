/*
 * Reads and writes cone curve files, which hold, for each cone in turn, a little-endian 32-bit
 * point count followed by that many x, y pairs of the same width. Reading loads at most
 * largest_file bytes and checks each count before trusting it. Any open, read, count or truncation
 * problem throws FileError with a French message. Writing builds the whole buffer first and then
 * commits it through QSaveFile.
 */
#include "retina/con_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include "core/file_error.h"
#include "core/system_error_text.h"

namespace tessaline::retina {

namespace {

// Counts and points of the three curves at their largest; anything after is not read.
constexpr qint64 largest_file = 4 * (cone_count + 2 * cone_count * ConeModel::max_points);

// Every failure ends in this throw, so read_con_file never returns a partly built model.
[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

// Reads little-endian signed 32-bit fields from a byte buffer.
class FieldReader {
public:
    explicit FieldReader(const QByteArray& bytes) : bytes_(bytes) {}
    // Returns false, leaving value untouched, once fewer than 4 bytes remain; the caller turns
    // that into a truncation error.
    bool next(std::int32_t& value) {
        if (pos_ + 4 > bytes_.size()) return false;
        value = qFromLittleEndian<qint32>(bytes_.constData() + pos_);
        pos_ += 4;
        return true;
    }

private:
    // Holds a reference, so the byte buffer must outlive the reader.
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

}  // namespace

ConeModel read_con_file(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        fail(file, QString::fromUtf8("impossible d'ouvrir le fichier (%1)")
                       .arg(core::french_system_error(in)));
    // Bytes beyond largest_file are never read, so a longer file is accepted and its tail ignored.
    const QByteArray bytes = in.read(largest_file);
    if (in.error() != QFileDevice::NoError)
        fail(file, QString::fromUtf8("erreur de lecture (%1)").arg(core::french_system_error(in)));
    // An empty file fails here instead of as a missing count for curve 1.
    if (bytes.isEmpty()) fail(file, QString::fromUtf8("le fichier est vide"));

    ConeModel model;
    FieldReader reader(bytes);
    for (int c = 0; c < cone_count; ++c) {
        const int curve = c + 1;
        std::int32_t count = 0;
        if (!reader.next(count))
            fail(file, QString::fromUtf8("le fichier s'arrête avant le nombre de points de la "
                                         "courbe %1")
                           .arg(curve));
        // The count is checked before any point is read, so a negative or oversized value cannot
        // drive the loop; a valid curve of 2 points takes 4 + 2 * 8 = 20 bytes.
        if (count < 0)
            fail(file, QString::fromUtf8("la courbe %1 annonce %2 points (0 au moins)")
                           .arg(curve)
                           .arg(count));
        if (count > ConeModel::max_points)
            fail(file, QString::fromUtf8("la courbe %1 annonce %2 points (%3 au plus)")
                           .arg(curve)
                           .arg(count)
                           .arg(ConeModel::max_points));
        for (int i = 0; i < count; ++i) {
            ConePoint p;
            if (!reader.next(p.x) || !reader.next(p.y))
                fail(file, QString::fromUtf8("le fichier s'arrête avant la fin de la courbe %1")
                               .arg(curve));
            model.add_point(c, p);
        }
    }
    return model;
}

void write_con_file(const ConeModel& model, const QString& file) {
    QByteArray bytes;
    // Same layout as the reader; qToLittleEndian fixes the byte order whatever the machine's own.
    auto put = [&bytes](std::int32_t v) {
        char field[4];
        qToLittleEndian<qint32>(v, field);
        bytes.append(field, 4);
    };
    for (int c = 0; c < cone_count; ++c) {
        put(model.nb_points(c));
        for (const ConePoint& p : model.points(c)) {
            put(p.x);
            put(p.y);
        }
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        fail(file, QString::fromUtf8("impossible de créer le fichier (%1)")
                       .arg(core::french_system_error(out)));
    // A short write counts as an error, the same as a failed one.
    if (out.write(bytes) != bytes.size())
        fail(file, QString::fromUtf8("erreur d'écriture (%1)").arg(core::french_system_error(out)));
    if (!out.commit())
        fail(file, QString::fromUtf8("erreur d'écriture (%1)").arg(core::french_system_error(out)));
}

}  // namespace tessaline::retina
