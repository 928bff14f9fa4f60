/*
 * Checks the reading and writing of colour model files, which hold the six texts of a
 * RandomColourModel, one per line. Writing keeps each text byte for byte, ends every line with
 * CRLF and throws FileError without touching an existing file when it fails. Reading accepts LF,
 * CR or CRLF, a missing final break, short files, a UTF-8 byte order mark and Windows-1252 bytes,
 * and ignores lines after the sixth. Broken files raise FileError whose message names the path and
 * the problem in French; read_coul_file_if_present turns only a missing file into an empty
 * optional. Each test works in its own QTemporaryDir, removed with the fixture.
 */
#include "contrast/coul_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/file_error.h"
#include "support/test_paths.h"

namespace tessaline::contrast {
namespace {

using B = RandomColourModel::Bound;

class CoulFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The QFile closes when it leaves scope, so the bytes are on disk before the path is returned.
    QString write_bytes(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    static QByteArray bytes_of(const QString& file) {
        QFile f(file);
        // An unreadable file gives an empty array, so the comparison fails rather than the test
        // stopping.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString fixture(const char* name) {
        return test::fixtures_dir() + QStringLiteral("/contrast/") + QLatin1String(name);
    }
    // The FileError message of reading `file`, or an empty text when it reads.
    static QString read_error(const QString& file) {
        try {
            // The model read is thrown away; only the exception matters here.
            read_coul_file(file);
        } catch (const FileError& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    QTemporaryDir dir_;
};

TEST_F(CoulFile, RoundTripKeepsTheSixTextsExactly) {
    // Texts are kept exactly as given: spaces, a decimal comma, an empty text, accents and
    // exponent notation.
    const RandomColourModel m({QStringLiteral("0.25"), QStringLiteral(" 0.5 "),
                               QStringLiteral("0,3"), QString(), QString::fromUtf8("légère"),
                               QStringLiteral("1e-1")});
    const QString file = path(QStringLiteral("model.coul"));
    write_coul_file(m, file);
    EXPECT_EQ(bytes_of(file),
              QByteArray("0.25\r\n 0.5 \r\n0,3\r\n\r\nl\xc3\xa9g\xc3\xa8re\r\n1e-1\r\n"));
    EXPECT_EQ(read_coul_file(file), m);
}

TEST_F(CoulFile, ReadsLineEndingsEncodingsAndShortFiles) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::array<const char*, 6> texts;
    };
    // "extra lines ignored" shows that lines after the sixth are never read, so even control bytes
    // there raise no error; "tab kept" shows the texts are not trimmed.
    const Case cases[] = {
        {"lf", "0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
        {"cr", "0.1\r0.2\r0.3\r0.4\r0.5\r0.6\r", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
        {"no final break",
         "0.1\r\n0.2\r\n0.3\r\n0.4\r\n0.5\r\n0.6",
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
        {"empty lines", "\n\n0.3\n\n\n0.6\n", {"", "", "0.3", "", "", "0.6"}},
        {"short", "0.1\r\n0.2\r\n", {"0.1", "0.2", "", "", "", ""}},
        {"empty", "", {"", "", "", "", "", ""}},
        {"extra lines ignored", "1\n2\n3\n4\n5\n6\n7\n\x01\x02\n", {"1", "2", "3", "4", "5", "6"}},
        {"utf-8 bom",
         "\xEF\xBB\xBF"
         "0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n",
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
        {"tab kept",
         "\t0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n",
         {"\t0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
    };
    for (const Case& c : cases) {
        const QString file = write_bytes(QStringLiteral("case.coul"), c.bytes);
        const RandomColourModel m = read_coul_file(file);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(m.text(static_cast<B>(i)),
                      QString::fromUtf8(c.texts[static_cast<std::size_t>(i)]))
                << c.name << ", line " << i + 1;
    }
}

TEST_F(CoulFile, ByteOrderMarkDoesNotCountAgainstTheLineLimit) {
    QByteArray bytes = "\xEF\xBB\xBF";
    for (char digit = '1'; digit <= '6'; ++digit)
        bytes += QByteArray(coul_max_line_length, digit) + "\r\n";
    const RandomColourModel m = read_coul_file(write_bytes(QStringLiteral("bom.coul"), bytes));
    EXPECT_EQ(m.text(B::h_min), QString(coul_max_line_length, QLatin1Char('1')));
    EXPECT_EQ(m.text(B::l_max), QString(coul_max_line_length, QLatin1Char('6')));
}

TEST_F(CoulFile, FixturesFromOtherMachinesRead) {
    // Typed with a Windows-1252 editor: é and è are single bytes.
    const RandomColourModel accents = read_coul_file(fixture("windows1252.coul"));
    // l_min, the fifth text, reads with its accents from single Windows-1252 bytes.
    EXPECT_EQ(accents.text(B::l_min), QString::fromUtf8("légère"));
    // Written with a decimal comma: the texts come back unchanged and draw as absent bounds.
    const RandomColourModel comma = read_coul_file(fixture("comma_decimal.coul"));
    EXPECT_EQ(comma.text(B::h_min), QStringLiteral("0,25"));
    EXPECT_EQ(comma.text(B::l_max), QStringLiteral("0,5"));
    // A decimal comma does not parse, so the bound falls back to 0 for a minimum and 1 for a
    // maximum.
    EXPECT_EQ(comma.bound_value(B::h_min), 0.0);
    EXPECT_EQ(comma.bound_value(B::l_max), 1.0);
    EXPECT_EQ(comma.bound_value(B::s_max), 1.0);
}

TEST_F(CoulFile, ShippedDefaultModelDrawsVividColours) {
    // The model shipped in the data folder must parse on every line, and 200 draws with seed 1
    // must keep saturation within 0 to 1, lightness strictly between 0 and 1, and never give black
    // or white.
    const RandomColourModel m =
        read_coul_file(test::data_dir() + QStringLiteral("/opt_aleat.coul"));
    for (int i = 0; i < RandomColourModel::bound_count; ++i)
        EXPECT_TRUE(decimal_value(m.text(static_cast<B>(i))).has_value()) << "line " << i + 1;
    std::mt19937 rng(1);
    for (int i = 0; i < 200; ++i) {
        const RandomColour c = m.draw(rng);
        ASSERT_GE(c.hsl.s, 0.0);
        ASSERT_LE(c.hsl.s, 1.0);
        ASSERT_GT(c.hsl.l, 0.0);
        ASSERT_LT(c.hsl.l, 1.0);
        ASSERT_NE(c.colour, colour::black);
        ASSERT_NE(c.colour, colour::white);
    }
}

TEST_F(CoulFile, MissingFileIsNothingOnlyWhenAbsenceIsAllowed) {
    const QString file = path(QStringLiteral("absent.coul"));
    // A missing file is no model when absence is allowed, and an error naming the path when it is
    // not.
    EXPECT_FALSE(read_coul_file_if_present(file).has_value());
    const QString message = read_error(file);
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("n'existe pas"))) << message.toStdString();
}

TEST_F(CoulFile, BrokenFilesFailWithAClearMessage) {
    // One byte over the limit.
    QByteArray long_line(coul_max_line_length + 1, '5');
    QByteArray huge(4 * 1024 * 1024, '7');  // one endless line, as from a wrong file type
    struct Case {
        QString file;
        const char* problem;
    };
    const Case cases[] = {
        {fixture("binary.coul"), "pas un fichier texte"},
        {write_bytes(QStringLiteral("nul.coul"), QByteArray("0.1\n0.\0002\n", 9)), "ligne 2"},
        {write_bytes(QStringLiteral("long.coul"), "0\n1\n" + long_line + "\n1\n0\n1\n"),
         "ligne 3 est trop longue"},
        {write_bytes(QStringLiteral("huge.coul"), huge), "ligne 1 est trop longue"},
        {dir_.path(), "dossier"},
    };
    for (const Case& c : cases) {
        const QString message = read_error(c.file);
        EXPECT_TRUE(message.contains(c.file)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.problem))) << message.toStdString();
        // The same errors are reported when absence is allowed.
        EXPECT_THROW(read_coul_file_if_present(c.file), FileError);
    }
}

TEST_F(CoulFile, LargeFileWithAGoodModelFirstReadsOnlyItsStart) {
    QByteArray bytes = "0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n";
    // 4 MiB of NULs after six good lines are never reached, so neither the binary check nor the
    // line limit fires.
    bytes += QByteArray(4 * 1024 * 1024, '\0');
    const RandomColourModel m = read_coul_file(write_bytes(QStringLiteral("big.coul"), bytes));
    EXPECT_EQ(m.text(B::l_max), QStringLiteral("0.6"));
}

TEST_F(CoulFile, FailedWritesLeaveNoPartialFile) {
    const QString file = path(QStringLiteral("kept.coul"));
    write_coul_file(RandomColourModel(), file);
    const QByteArray before = bytes_of(file);

    RandomColourModel with_break;
    with_break.set_text(B::s_min, QStringLiteral("0.1\n0.2"));
    // A text containing a line break cannot be written as one line; the write throws and the
    // earlier file keeps its bytes.
    EXPECT_THROW(write_coul_file(with_break, file), FileError);
    EXPECT_EQ(bytes_of(file), before);

    const QString unwritable = path(QStringLiteral("no/such/folder/model.coul"));
    try {
        write_coul_file(RandomColourModel(), unwritable);
        ADD_FAILURE() << "writing into a missing folder succeeded";
    } catch (const FileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(unwritable));
    }
    // Only kept.coul remains: neither failed write left a file behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.coul")});
}

}  // namespace
}  // namespace tessaline::contrast
