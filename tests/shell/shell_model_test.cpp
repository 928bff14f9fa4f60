/*
 * Tests the shell's helpers that need no window: how the data folder path is built from a working
 * directory and a separator, which folder is chosen when data is looked for, and the page captions
 * and the menu items each page enables.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/data_location.h"
#include "shell/page_menu_rows.h"

namespace tessaline::shell {
namespace {

// Each case adds the separator once, so a directory that already ends in it, such as "/" or "C:\",
// comes back unchanged.
TEST(DataFolder, OneSeparatorAfterTheWorkingDirectory) {
    const struct {
        const char* cwd;
        char sep;
        const char* expected;
    } cases[] = {
        {"/home/pupil/tessaline", '/', "/home/pupil/tessaline/"},
        {"/", '/', "/"},
        {"C:\\", '\\', "C:\\"},
        {"C:\\Tessaline", '\\', "C:\\Tessaline\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data_folder_from(QString::fromLatin1(c.cwd), QLatin1Char(c.sep)),
                  QString::fromLatin1(c.expected))
            << c.cwd;
}

// Each temporary folder gets one empty marker file. An empty working directory gives way to a
// listed folder that holds data, skipping a path that does not exist. A working directory with its
// own data keeps it, and when no listed folder holds data the working directory is returned.
TEST(DataFolder, InstalledDataIsChosenOnlyWhenTheWorkingDirectoryHasNone) {
    QTemporaryDir empty, installed, own;
    QFile(installed.filePath("trois_reels2.con")).open(QIODevice::WriteOnly);
    QFile(own.filePath("opt_aleat.coul")).open(QIODevice::WriteOnly);
    EXPECT_EQ(choose_data_folder(empty.path(), {"/nonexistent", installed.path()}),
              installed.path());
    EXPECT_EQ(choose_data_folder(own.path(), {installed.path()}), own.path());
    EXPECT_EQ(choose_data_folder(empty.path(), {"/nonexistent"}), empty.path());
}

TEST(PageRows, CaptionsAndMenuItems) {
    const QStringList captions = page_captions();
    ASSERT_EQ(captions.size(), page_count);
    EXPECT_EQ(captions[0], QStringLiteral("La rétine"));
    EXPECT_EQ(captions[10], QStringLiteral("Farnsworth-Munsell "));
    EXPECT_EQ(captions[11], QStringLiteral("Images hybrides"));
    // Every item a page enables is reset on the next change, except the CIE diagram item.
    const QStringList reset = menu_items_reset_on_page_change();
    // Every page from 0 to page_count - 1 is checked, so an item enabled by a page but missing
    // from the reset list fails here.
    for (int page = 0; page < page_count; ++page)
        for (const QString& item : menu_items_enabled_on_page(page))
            EXPECT_TRUE(reset.contains(item) || item == "DiagrammeCIE1") << qPrintable(item);
    EXPECT_TRUE(menu_items_enabled_on_page(-1).isEmpty());
    EXPECT_TRUE(menu_items_enabled_on_page(12).isEmpty());
    EXPECT_TRUE(shows_faces_item(page_assimilation));
    EXPECT_FALSE(shows_faces_item(page_retine));
}

}  // namespace
}  // namespace tessaline::shell
