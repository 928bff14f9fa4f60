/*
 * Checks reading and writing of the caps colour file, a header line followed by one "R;V;B;"
 * record per cap. The fixture gives each cap a distinct starting colour and rewrites one file in a
 * temporary folder on each call. Each read then shows which caps a file replaced and which kept
 * their colour, and each fault must throw a FileError naming the file.
 */
#include "farnsworth/caps_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/file_error.h"

namespace tessaline::farnsworth {
namespace {

using colour::colour_value;

struct CapsFileTest : ::testing::Test {
    QTemporaryDir folder;
    CapColours before{};
    CapsFileTest() {
        // Cap i starts as (i, 100+i, 200+i), unlike any record records() writes, so a kept colour
        // can be told apart from a read one.
        for (int i = 0; i < cap_count; ++i) before[i] = colour_value(i, 100 + i, 200 + i);
    }
    QString write(const QByteArray& bytes) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("pastilles2.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Header plus count records numbered from 1, so record n, for cap n-1, reads (n, 2, 3).
    static QByteArray records(int count) {
        QByteArray text = "R;V;B;\r\n";
        for (int i = 0; i < count; ++i) text += QByteArray::number(i + 1) + ";2;3;\r\n";
        return text;
    }
};

TEST_F(CapsFileTest, RecordsReplaceCapsInOrderAndTheRestKeepTheirColours) {
    // The record past the last cap is ignored rather than rejected.
    const CapColours seventeen = read_caps_file(write(records(17)), before);
    for (int i = 0; i < cap_count; ++i) EXPECT_EQ(seventeen[i], colour_value(i + 1, 2, 3));

    const CapColours ten = read_caps_file(write(records(10)), before);
    for (int i = 0; i < cap_count; ++i)
        EXPECT_EQ(ten[i], i < 10 ? colour_value(i + 1, 2, 3) : before[i]) << "cap " << i + 1;

    // LF alone, spaces round a number, a comment after the third ";" and a blank line.
    const CapColours loose =
        read_caps_file(write("R;V;B;\n 200 ;30; 30;pilote\n\n0;0;0;\n"), before);
    EXPECT_EQ(loose[0], colour_value(200, 30, 30));
    EXPECT_EQ(loose[1], colour_value(0, 0, 0));
    // The blank line is skipped, so the third cap has no record and keeps its colour.
    EXPECT_EQ(loose[2], before[2]);
}

// A bad record names the file and its line, and nothing read before it is kept.
TEST_F(CapsFileTest, AFaultyFileNamesTheLineAndChangesNothing) {
    const struct {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"R;V;B;\r\n1;2;3;\r\n4;x;6;\r\n", "ligne 3"},
        {"R;V;B;\r\n1;2;3;\r\n4;5;6\r\n", "ligne 3"},
        {"R;V;B;\r\n256;0;0;\r\n", "entre 0 et 255"},
        {"R;V;B;\r\n-1;0;0;\r\n", "entre 0 et 255"},
        {"R;V;B;\r\n1;2;3;\r\n" + QByteArray(5000, '7') + "\r\n", "ligne 3 trop longue"},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "ligne 2"},
    };
    // Each case must throw, and the message must hold both the file name and the words naming the
    // fault.
    for (const auto& c : cases) {
        const QString file = write(c.bytes);
        try {
            read_caps_file(file, before);
            ADD_FAILURE() << "accepted: " << c.bytes.left(40).toStdString();
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("pastilles2.txt"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(read_caps_file(folder.filePath(QStringLiteral("absent.txt")), before), FileError);
}

// Only the lines that count are read: a huge file after sixteen records costs nothing.
TEST_F(CapsFileTest, AHugeTailIsNeverRead) {
    QByteArray text = records(16);
    text += QByteArray(50 * 1024 * 1024, 'z');
    // The tail would fail as a record, at least on length, so this read succeeds only if reading
    // stops once every cap has its record.
    const CapColours colours = read_caps_file(write(text), before);
    EXPECT_EQ(colours[15], colour_value(16, 2, 3));
}

TEST_F(CapsFileTest, WrittenCapsReadBackAsCrLfLines) {
    const QString file = folder.filePath(QStringLiteral("saved.txt"));
    write_caps_file(file, before);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("R;V;B;\r\n0;100;200;\r\n1;101;201;\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 17);
    // Reading the written file back must give exactly the colours that were written.
    EXPECT_EQ(read_caps_file(file, CapColours{}), before);
}

}  // namespace
}  // namespace tessaline::farnsworth
