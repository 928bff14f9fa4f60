/*
 * Tests the Windows-1252 conversion, the layout of the saved results file, saving with replacement
 * and failure, the ResultsLog count of unsaved lines, and the splitting of list text. The file
 * holds the HSL header and lines, then the RGB header and lines, each ending in CR LF. A write
 * that fails throws a FileError naming the file and must leave the earlier file untouched with no
 * temporary file left. The failure is forced by a file-size limit and an ignored SIGXFSZ, both
 * restored afterwards.
 */
#include "anomaloscope/results_file.h"

#include <gtest/gtest.h>

#include "core/windows_1252.h"
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "anomaloscope/matching_log.h"
#include "anomaloscope/results_log.h"
#include "core/file_error.h"

namespace an = tessaline::anomaloscope;

namespace {

// Returning a marker rather than empty bytes keeps a missing file from matching an expected empty
// content.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(Windows1252, LatinAndWindowsCharactersMapOthersBecomeQuestionMarks) {
    // Characters in the code page convert both ways without loss.
    EXPECT_EQ(tessaline::to_windows_1252(QString::fromUtf8("aé€’Œ")),
              QByteArray("a\xE9\x80\x92\x8C"));
    EXPECT_EQ(tessaline::from_windows_1252(QByteArray("a\xE9\x80\x92\x8C")),
              QString::fromUtf8("aé€’Œ"));
    // Outside the code page: a Latin Extended letter, a C1 control, an emoji (one "?" for its
    // two UTF-16 units).
    EXPECT_EQ(tessaline::to_windows_1252(QString::fromUtf8("ā\u0081😀x")), QByteArray("???x"));
}

TEST(ResultsFile, EmptyListsGiveExactlyTheTwoHeaders) {
    // Both headers are plain ASCII, so toLatin1 gives the exact bytes expected.
    EXPECT_EQ(an::results_file_bytes({}, {}),
              (an::hsl_header() + "\r\n" + an::rgb_header() + "\r\n").toLatin1());
}

TEST(ResultsFile, SectionsInOrderWithCrLfAndLinesKeptAsLogged) {
    // 12632256 is 192 × 65793 (silver) and 16777215 is 255 × 65793 (white), so this is the
    // white-reference line on the design background.
    const QString h1 = an::hsl_log_line(16, 12632256, 16777215, "0.804", "0.804", "0.804");
    const QStringList hsl{h1, "2\tb", "3\tc"};
    const QStringList rgb{"16\t192\t192\t192\t255\t255\t255\t0\t0\t0"};
    QTemporaryDir dir;
    const QString path = dir.filePath("classe.resultats");
    an::write_results_file(path, hsl, rgb);
    const QByteArray bytes = read_all(path);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Removing the final CR LF and splitting on LF leaves six lines: header, three HSL lines,
    // header, one RGB line. All but the last still end in CR.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 6);
    for (const QByteArray& l : lines.first(5)) EXPECT_TRUE(l.endsWith('\r'));
    EXPECT_EQ(lines[0].chopped(1), an::hsl_header().toLatin1());
    EXPECT_EQ(lines[1].chopped(1),
              "16\t0,000\t0,000\t0,753\t0,000 \t0,000 \t1,000 \t0,804\t0,804\t0,804");
    EXPECT_EQ(lines[3].chopped(1), "3\tc");
    EXPECT_EQ(lines[4].chopped(1), an::rgb_header().toLatin1());
    EXPECT_EQ(lines[5], rgb[0].toLatin1());

    // Saving again under the same name replaces the first file.
    an::write_results_file(path, {}, {});
    EXPECT_EQ(read_all(path), an::results_file_bytes({}, {}));
}

TEST(ResultsFile, UnwritablePlaceThrowsNamingTheFile) {
    QTemporaryDir dir;
    // A regular file stands where a folder is needed, so no file can be created under it.
    const QString not_a_folder = dir.filePath("notes.txt");
    {
        QFile f(not_a_folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString path = not_a_folder + "/classe.resultats";
    try {
        an::write_results_file(path, {"x"}, {});
        FAIL() << "no error";
    } catch (const tessaline::FileError& e) {
        // The error carries the full path, and its message names the file.
        EXPECT_EQ(e.file(), path.toStdString());
        EXPECT_NE(std::string(e.what()).find("classe.resultats"), std::string::npos);
    }
}

TEST(ResultsFile, FailedWriteLeavesThePreviousFileIntact) {
    // Tests run as root, so permissions cannot make the write fail; a file-size limit can.
    QTemporaryDir dir;
    const QString path = dir.filePath("classe.resultats");
    an::write_results_file(path, {"ancien"}, {});
    const QByteArray before = read_all(path);

    // 5000 lines of about 45 bytes are far beyond the 4096-byte limit set below.
    const QStringList many(5000,
                           QStringLiteral("16\t0,000\t0,000\t0,753\t0,1 \t0,2 \t0,3 \t1\t2\t3"));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, going over the limit makes the write fail instead of ending the
    // process.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        an::write_results_file(path, many, {});
    } catch (const tessaline::FileError&) {
        threw = true;
    }
    // The limit and handler are restored before the checks, so later writes are not capped.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(read_all(path), before);
    // Only the results file may remain in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"classe.resultats"})
        << "no temporary file left behind";
}

TEST(ResultsLog, TracksLinesNotYetSaved) {
    an::ResultsLog log;
    // A new log has nothing pending.
    EXPECT_FALSE(log.has_unsaved());
    log.add_hsl("a");
    EXPECT_TRUE(log.has_unsaved());
    log.mark_saved();
    EXPECT_FALSE(log.has_unsaved());
    log.add_rgb("b");
    EXPECT_TRUE(log.has_unsaved());
    log.clear_rgb();  // emptied on purpose: nothing pending
    EXPECT_FALSE(log.has_unsaved());
    // Emptying a saved list and logging again leaves the new line pending.
    log.clear_hsl();
    log.add_hsl("c");
    EXPECT_TRUE(log.has_unsaved());
    EXPECT_EQ(log.hsl_lines(), QStringList{"c"});

    // A hand edit is pending until saved; the same lines handed back are no edit.
    log.add_rgb("d");
    log.mark_saved();
    // Handing back lines identical to the saved ones does not count as an edit.
    log.edit_rgb({"d"});
    EXPECT_FALSE(log.has_unsaved());
    log.edit_rgb({});
    // Clearing the saved line by hand is an edit and stays pending.
    EXPECT_TRUE(log.has_unsaved());
    EXPECT_TRUE(log.rgb_lines().isEmpty());
}

TEST(ResultsLog, ListTextSplitsIntoLinesAsAFileWould) {
    // Each text is split as a file's lines would be: empty text gives no lines, and only a final
    // break is dropped.
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\n", {"a"}},  // a final line break starts no line
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(an::lines_of_text(text), lines) << text.toStdString();
}
