#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "canvas/jpeg_codec.h"
#include "canvas/pixels.h"
#include "caps_file_generator.h"
#include "cie_diagram_generator.h"
#include "core/file_error.h"
#include "generator_paths.h"
#include "support/test_paths.h"

namespace tessaline::tools {
namespace {

QByteArray file_bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString committed(const char* name) {
    return QDir(test::data_dir()).filePath(QString::fromLatin1(name));
}

QImage committed_diagram() {
    return canvas::decode_jpeg(committed(cie_diagram_file_name));
}

TEST(CapsFile, CommittedFileHoldsTheSixteenColoursOfTheCommittedDiagram) {
    const QByteArray text = file_bytes(committed(caps_file_name));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(text.endsWith("\r\n"));
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();  // empty, after the last line's end
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "R;V;B;\r");
    const QImage diagram = committed_diagram();
    const QRegularExpression record(QStringLiteral("^(\\d{1,3});(\\d{1,3});(\\d{1,3});\\r$"));
    for (int k = 1; k < 17; ++k) {
        const auto m = record.match(QString::fromLatin1(lines[k]));
        ASSERT_TRUE(m.hasMatch()) << "line " << k + 1 << ": " << lines[k].toStdString();
        const QPoint p = cap_pixel(static_cast<std::size_t>(k - 1));
        EXPECT_EQ(colour::colour_value(m.captured(1).toInt(), m.captured(2).toInt(),
                                       m.captured(3).toInt()),
                  canvas::pixel(diagram, p.x(), p.y()))
            << "line " << k + 1;
    }
}

// What the cap test relies on when it draws a result on the committed picture.
TEST(CapsFile, ScanFindsEveryCapNextToItsOwnPointInTheCommittedDiagram) {
    const QImage diagram = committed_diagram();
    const std::vector<CapPlacement> placement = place_caps(diagram);
    ASSERT_EQ(placement.size(), 16u);
    for (std::size_t k = 0; k < placement.size(); ++k) {
        ASSERT_TRUE(placement[k].found.has_value()) << "cap " << k + 1;
        const QPoint d = *placement[k].found - placement[k].point;
        EXPECT_LE(std::hypot(d.x(), d.y()), cap_match_distance) << "cap " << k + 1;
    }
    EXPECT_EQ(cap_problems(diagram, placement).join(u'\n').toStdString(), "");
}

// The committed files are exactly what `make data` writes: a change to the drawing, the
// encoding or the caps that was not followed by regenerating the data shows here.
TEST(CapsFile, CommittedFilesAreWhatTheGeneratorsWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    generate_cie_diagram(sources_dir_or_default(QString()), dir.path());
    generate_caps_file(dir.path());
    for (const char* name : {cie_diagram_file_name, caps_file_name})
        EXPECT_TRUE(file_bytes(dir.filePath(QString::fromLatin1(name))) ==
                    file_bytes(committed(name)))
            << name << " differs from what the generator writes: run make data";
}

// Nothing but the fill lies near a cap: exactly the colour of each pixel's chromaticity
// within a few pixels of every cap's point, before any JPEG noise.
TEST(CapsFile, DiagramDrawsNothingNearTheCaps) {
    const QImage drawn = draw_cie_diagram(read_cgats_cmf(
        QDir(sources_dir_or_default(QString())).filePath(QStringLiteral("CIE1931-2deg-XYZ.cmf"))));
    constexpr int clear = 8;
    for (std::size_t k = 0; k < d15_caps.size(); ++k) {
        const QPoint c = cap_pixel(k);
        int touched = 0;
        for (int x = c.x() - clear; x <= c.x() + clear; ++x)
            for (int y = c.y() - clear; y <= c.y() + clear; ++y) {
                const QPointF xy = pixel_to_chromaticity(QPointF(x + 0.5, y + 0.5));
                touched += canvas::pixel(drawn, x, y) != chromaticity_colour(xy.x(), xy.y());
            }
        EXPECT_EQ(touched, 0) << "cap " << k + 1 << " at " << c.x() << ", " << c.y();
    }
}

// Pictures the caps cannot be taken from: each fault names the cap it concerns.
TEST(CapsFile, ProblemsNameTheCapsAtFault) {
    const QImage good = committed_diagram();
    const QPoint cap4 = cap_pixel(3), cap5 = cap_pixel(4);

    QImage text_over_cap5 = good;  // a label over cap 5's point, as the D65 label once was
    for (int x = cap5.x() - 4; x <= cap5.x() + 4; ++x)
        for (int y = cap5.y() - 3; y <= cap5.y() + 3; ++y)
            canvas::set_pixel(text_over_cap5, x, y, colour::colour_value(46, 112, 102));

    QImage cap3_near_cap4 = good;  // cap 3's colour a few pixels from cap 4's point
    const QPoint p3 = cap_pixel(2);
    canvas::set_pixel(cap3_near_cap4, cap4.x() + 3, cap4.y() - 2,
                      canvas::pixel(good, p3.x(), p3.y()));

    const QImage flat = canvas::make_image(good.width(), good.height(), 0x808080);

    struct Case {
        const char* name;
        const QImage& picture;
        std::vector<const char*> expected;
        int count;
    };
    const Case cases[] = {
        {"text over cap 5", text_over_cap5, {"pastille 5 (D-15 n° 4) : couleur (46, 112, 102)"}, 1},
        {"cap 3 near cap 4",
         cap3_near_cap4,
         {"pastille 3 (D-15 n° 2) : sa couleur se trouve près du point de la pastille 4 "
          "(D-15 n° 3)"},
         -1},
        {"flat grey", flat, {"pastille 1 (pilote) : trouvée en", "pastille 16 (D-15 n° 15)"}, -1},
    };
    for (const Case& t : cases) {
        const QStringList problems = cap_problems(t.picture, place_caps(t.picture));
        const QString all = problems.join(u'\n');
        for (const char* e : t.expected)
            EXPECT_TRUE(all.contains(QString::fromUtf8(e))) << t.name << ":\n" << all.toStdString();
        if (t.count >= 0) {
            EXPECT_EQ(problems.size(), t.count) << t.name << ":\n" << all.toStdString();
        }
    }
}

// A diagram that does not serve is refused by name and the previous caps file is kept.
TEST(CapsFile, GeneratorRefusesABadDiagramAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QString::fromLatin1(cie_diagram_file_name));
    const QString caps = dir.filePath(QString::fromLatin1(caps_file_name));
    {
        QFile previous(caps);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("R;V;B;\r\n1;2;3;\r\n");
    }
    try {
        generate_caps_file(dir.path());
        ADD_FAILURE() << "missing picture accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(QString::fromStdString(e.file()), picture);
    }

    canvas::encode_jpeg(canvas::make_image(cie_diagram_width, cie_diagram_height, 0x808080),
                        picture, 92);
    try {
        generate_caps_file(dir.path());
        ADD_FAILURE() << "flat picture accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(QString::fromStdString(e.file()), picture);
        EXPECT_NE(e.problem().find("pastille 1 (pilote)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(file_bytes(caps), QByteArray("R;V;B;\r\n1;2;3;\r\n"));
}

}  // namespace
}  // namespace tessaline::tools
