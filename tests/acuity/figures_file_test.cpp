/*
 * Checks the figures file, a text file with one ';'-separated line per rectangle or grid. The
 * fixture writes raw bytes into a temporary folder, and error_of reads a file, checks that any
 * FileError names it and returns its message. The tests cover an exact round trip, lenient parsing
 * of fields and line ends, the wording of each fault with its line number, and failed opens and
 * saves that keep an earlier file.
 */
#include "acuity/figures_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/file_error.h"

namespace tessaline::acuity {
namespace {

using Kind = FigureRecord::Kind;

struct FiguresFileTest : ::testing::Test {
    QTemporaryDir folder;
    QString path(const QString& name = QStringLiteral("figures.fig")) const {
        return QDir(folder.path()).filePath(name);
    }
    QString write(const QByteArray& bytes) {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path();
    }
    // Returns "no error" on success, so a test that expects a fault fails its substring search
    // instead of passing.
    static std::string error_of(const QString& file) {
        try {
            read_figures_file(file);
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), file.toStdString());
            return e.what();
        }
        return "no error";
    }
};

TEST_F(FiguresFileTest, RectanglesAndTwelveGridsComeBackAsWritten) {
    // Rectangles carry step 10 and width 1 in the record, although their file lines hold no such
    // fields.
    std::vector<FigureRecord> figures = {
        {Kind::rectangle, 220, 40, 255, 10, 1},
        {Kind::rectangle, -12, 500, 16777215, 10, 1},
    };
    // Grid g gets step 1 + 3g mod 41 and width 1 + g mod 5, so grid 1 has step 4 and width 2, as
    // its file line shows; every value stays within the ranges checked below.
    for (int g = 1; g <= 12; ++g)
        figures.push_back({Kind::grid, 10 * g, -g, static_cast<colour::ColourValue>(g * 1000),
                           1 + (g * 3) % 41, 1 + g % 5});
    write_figures_file(path(), figures);
    EXPECT_EQ(read_figures_file(path()), figures);

    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Lines end in CR LF, so splitting on LF leaves a CR at the end of each line.
    EXPECT_EQ(lines[0], "carre;left=220;top=40;coul_carre=255;\r");
    EXPECT_EQ(lines[2], "grille;left=10;top=-1;pix_grille=4;coul_grille=1000;taille_trait=2;\r");
}

TEST_F(FiguresFileTest, FieldsAreTakenByPositionWithAnyLineEnd) {
    // Fields are read by position, not by key: the grid line yields left 8, top 9, step 10, colour
    // 11 and width 2, even though two keys are missing or wrong. Blank lines, and a line that
    // starts with neither keyword, are skipped.
    const auto figures =
        read_figures_file(write("vieux commentaire\ncarre;left= 5 ;top=6;coul_carre=7;\r"
                                "grille;8;9;pix_grille=10;x=11;taille_trait=2;reste\r\n\r\n"));
    const std::vector<FigureRecord> expected = {{Kind::rectangle, 5, 6, 7, 10, 1},
                                                {Kind::grid, 8, 9, 11, 10, 2}};
    EXPECT_EQ(figures, expected);
    EXPECT_TRUE(read_figures_file(write("")).empty());
}

TEST_F(FiguresFileTest, FaultsNameTheLineAndWhatWasExpected) {
    // A field counts only when a ';' closes it, so a grid line without the last ';' lacks its
    // width. An overflowing number is reported as not an integer rather than as out of range.
    const struct {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"carre;left=1;top=2;coul_carre=3;\r\ncarre;left=1;top=2;coul_carre=3;\r\n"
         "carre;left=1;top=x;coul_carre=3;\r\n",
         "ligne 3 : la position haute « x » n'est pas un nombre entier"},
        {"carre;left=1;top=2;\r\n", "ligne 1 : il manque la couleur"},
        {"grille;left=1;top=2;pix_grille=10;coul_grille=0;taille_trait=1\r\n",
         "ligne 1 : il manque l'épaisseur du trait"},
        {"carre;left=1;top=2;coul_carre=16777216;\r\n", "(0 à 16777215)"},
        {"carre;left=1;top=2;coul_carre=-1;\r\n", "(0 à 16777215)"},
        {"grille;left=1;top=2;pix_grille=0;coul_grille=0;taille_trait=1;\r\n", "(1 à 41)"},
        {"grille;left=1;top=2;pix_grille=42;coul_grille=0;taille_trait=1;\r\n", "(1 à 41)"},
        {"grille;left=1;top=2;pix_grille=4;coul_grille=0;taille_trait=6;\r\n", "(1 à 5)"},
        {"carre;left=99999999999999999999;top=2;coul_carre=3;\r\n", "n'est pas un nombre entier"},
        {"carre;left=40000;top=2;coul_carre=3;\r\n", "(-32767 à 32767)"},
        {"carre;left=1;top=2;coul_carre=1.5;\r\n", "n'est pas un nombre entier"},
        {QByteArray("carre;left=1;top=2;coul_carre=3;\0\1\2", 36), "données binaires"},
    };
    for (const auto& c : cases) {
        const std::string what = error_of(write(c.bytes));
        EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        EXPECT_NE(what.find("figures.fig"), std::string::npos) << what;
    }
}

TEST_F(FiguresFileTest, UnreadableFilesAndFailedSavesReportAndKeepThePreviousFile) {
    // An absent file, a folder, and a file one byte over figures_file_max_bytes each get their own
    // message.
    EXPECT_NE(error_of(path(QStringLiteral("absent.fig"))).find("impossible d'ouvrir"),
              std::string::npos);
    EXPECT_NE(error_of(folder.path()).find("dossier"), std::string::npos);
    {
        QFile big(path(QStringLiteral("big.fig")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.resize(figures_file_max_bytes + 1);
    }
    EXPECT_NE(error_of(path(QStringLiteral("big.fig"))).find("trop grand"), std::string::npos);

    const QString old_file = path(QStringLiteral("old.fig"));
    write_figures_file(old_file, {{Kind::rectangle, 1, 2, 3, 10, 1}});
    // A folder that is a file fails for everyone, root included.
    const QString under_a_file = old_file + QStringLiteral("/x.fig");
    EXPECT_THROW(write_figures_file(under_a_file, {}), FileError);
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Permission bits need not bind every user, so the failed save is only required when the
    // folder reports itself unwritable.
    const bool read_only =
        !QFileInfo(old_file).dir().isReadable() || !QFileInfo(folder.path()).isWritable();
    if (read_only) {
        try {
            write_figures_file(old_file, {});
            ADD_FAILURE() << "a save into a read-only folder succeeded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), old_file.toStdString());
        }
    }
    // Write permission comes back so the temporary folder can be removed; old.fig must still hold
    // its one record after both failed saves.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(read_figures_file(old_file).size(), 1u) << "the previous file is kept";
}

}  // namespace
}  // namespace tessaline::acuity
