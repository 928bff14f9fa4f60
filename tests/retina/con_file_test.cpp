/*
 * Checks the binary cone-model file. Each of three curves is stored as its point count followed by
 * that many x, y pairs, all as little-endian 32-bit integers. Reading rejects short files and
 * out-of-range counts with a FileError naming the file and the problem, and ignores bytes after
 * the third curve. A failed read leaves the caller's model alone, and a failed save leaves what is
 * at the path untouched.
 */
#include "retina/con_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <vector>

#include "core/file_error.h"

using tessaline::FileError;
using tessaline::retina::ConeModel;
using tessaline::retina::ConePoint;
using tessaline::retina::read_con_file;
using tessaline::retina::write_con_file;

namespace {

// Packs each value as four little-endian bytes, the file's field format.
QByteArray fields(std::initializer_list<std::int32_t> values) {
    QByteArray out;
    for (std::int32_t v : values) {
        char f[4];
        qToLittleEndian<qint32>(v, f);
        out.append(f, 4);
    }
    return out;
}

// Returns the path even if opening failed; the EXPECT only marks the test failed.
QString write_bytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Curve 0 is deliberately out of order and curve 1 is empty, to show that reading keeps points
// exactly as stored.
ConeModel sample_model() {
    ConeModel m;
    m.set_points(0, std::vector<ConePoint>{{300, 10}, {10, 290}, {-5, 400}});  // out of order
    m.set_points(2, std::vector<ConePoint>{{0, 0}, {480, 300}});
    return m;
}

}  // namespace

TEST(ConFile, RoundTripKeepsPointsAsStored) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modèle.con"));
    write_con_file(sample_model(), path);
    // Three counts plus five points of two fields each: 13 fields of 4 bytes, 52 bytes.
    EXPECT_EQ(QFile(path).size(), 4 * (3 + 2 * 5));
    EXPECT_EQ(read_con_file(path), sample_model());
}

TEST(ConFile, EmptyModelIsTwelveBytesOfZerosAndTrailingBytesAreIgnored) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("vide.con"));
    write_con_file(ConeModel{}, saved);
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An empty model is just three zero counts.
    EXPECT_EQ(f.readAll(), QByteArray(12, '\0'));
    EXPECT_EQ(read_con_file(saved), ConeModel{});

    const QString trailing =
        write_bytes(dir, QStringLiteral("suite.con"), fields({1, 5, 6, 0, 0, 99, 99}));
    const ConeModel m = read_con_file(trailing);
    EXPECT_EQ(m.nb_points(0), 1);
    EXPECT_EQ(m.point(0, 0), (ConePoint{5, 6}));
}

TEST(ConFile, FullModelIsReadWholeDespiteTrailingBytes) {
    // Three curves of 100 points are the most the reader takes in: its read limit must hold
    // all of them, and nothing after them.
    ConeModel full;
    for (int c = 0; c < 3; ++c) {
        std::vector<ConePoint> points;
        // ConeModel::max_points points per curve, the largest count a reader accepts.
        for (int i = 0; i < ConeModel::max_points; ++i) points.push_back({i, c * 100 + i});
        full.set_points(c, points);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plein.con"));
    write_con_file(full, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    // 64 bytes after the last curve, which the read must not take in.
    f.write(QByteArray(64, '\x7f'));
    f.close();
    EXPECT_EQ(read_con_file(path), full);
}

TEST(ConFile, BadFilesAreRejectedAndLeaveTheModelAlone) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"zero_bytes.con", {}, "le fichier est vide"},
        {"three_bytes.con", QByteArray(3, '\0'), "avant le nombre de points de la courbe 1"},
        {"no_third_count.con", fields({0, 0}), "avant le nombre de points de la courbe 3"},
        {"count_101.con", fields({0, 101}), "la courbe 2 annonce 101 points (100 au plus)"},
        {"count_minus_1.con", fields({-1, 0, 0}), "la courbe 1 annonce -1 points"},
        {"huge_count.con", fields({0x7fffffff}), "annonce 2147483647 points"},
        {"short_curve_3.con", fields({0, 0, 2, 1, 2, 3}), "avant la fin de la courbe 3"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = write_bytes(dir, QString::fromLatin1(c.name), c.bytes);
        // Set beforehand so a throwing read can be seen to leave it unchanged.
        ConeModel model = sample_model();
        try {
            model = read_con_file(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const FileError& e) {
            // The message must name both the file and the particular problem.
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
        EXPECT_EQ(model, sample_model()) << c.name;
    }
    // A file that does not exist throws too.
    EXPECT_THROW(read_con_file(dir.filePath(QStringLiteral("absent.con"))), FileError);
}

TEST(ConFile, FailedSaveThrowsAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    // A missing directory makes the save throw.
    EXPECT_THROW(write_con_file(sample_model(), dir.filePath(QStringLiteral("no/such/dir.con"))),
                 FileError);
    // A folder in the way of the file: nothing is written and the folder is untouched.
    const QString blocked = dir.filePath(QStringLiteral("dossier.con"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier.con")));
    EXPECT_THROW(write_con_file(sample_model(), blocked), FileError);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}
