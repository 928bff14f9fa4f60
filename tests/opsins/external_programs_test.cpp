/*
 * Tests ExternalPrograms, which starts outside programs, counts running genetics programs, closes
 * outside windows and opens a local page, all through the fakes that FakeDesktop provides. Each
 * start returns an empty string on success and a message otherwise, and launches are recorded
 * rather than run. The fixture gives a temporary root holding a data folder and a user folder, and
 * a find_executable that knows only the viewer.
 */
#include "opsins/external_programs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/app_state.h"
#include "fake_desktop.h"

namespace tessaline::opsins {
namespace {

// Parent folders are made first; the executable flag adds only the owner's execute bit.
void touch(const QString& file, bool executable = false) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// state, externals and the fakes named below (starter, processes, windows and opener) come from
// FakeDesktop.
struct Externals : ::testing::Test, FakeDesktop {
    QTemporaryDir root;

    Externals() {
        state.data_folder = root.filePath(QStringLiteral("data")) + QLatin1Char('/');
        QDir().mkpath(state.data_folder);
        externals.user_data_folder = root.filePath(QStringLiteral("user"));
        externals.find_executable = [](const QString& name) {
            return name == QLatin1String("rasmol") ? QStringLiteral("/usr/bin/rasmol") : QString();
        };
    }
};

TEST_F(Externals, ViewerGetsItsScriptAndTheStructureInAnyCase) {
    // Without the script and the structure, no launch happens and the message points to the page
    // file instead.
    EXPECT_NE(externals.start_viewer().indexOf(QStringLiteral("1GZM.htm")), -1);
    EXPECT_TRUE(starter.launches.isEmpty());
    touch(state.data_folder + QStringLiteral("1GZM.spt"));
    touch(externals.user_data_folder + QStringLiteral("/1gzm.PDB"));
    // The launch gets its working directory without the test process changing its own.
    const QString cwd = QDir::currentPath();
    EXPECT_TRUE(externals.start_viewer().isEmpty());
    ASSERT_EQ(starter.launches.size(), 1);
    const platform::ProgramLaunch& l = starter.launches[0];
    EXPECT_EQ(l.program, QStringLiteral("/usr/bin/rasmol"));
    EXPECT_EQ(l.arguments, (QStringList{"-script", state.data_folder + "1GZM.spt",
                                        QDir(externals.user_data_folder).filePath("1gzm.PDB")}));
    EXPECT_EQ(l.working_directory, QDir(externals.user_data_folder).absolutePath());
    EXPECT_EQ(l.environment.value(QStringLiteral("GDK_BACKEND")), QStringLiteral("x11"));
    EXPECT_EQ(QDir::currentPath(), cwd);

    // With no executable found, the answer is an install hint and nothing more is launched.
    externals.find_executable = [](const QString&) { return QString(); };
    EXPECT_NE(externals.start_viewer().indexOf(QStringLiteral("apt-get install rasmol")), -1);
    EXPECT_EQ(starter.launches.size(), 1);
}

TEST_F(Externals, GeneticsAndSiblingsStartInTheirOwnFolders) {
    // The current language is passed to each program as its only argument.
    state.langue_courante = 2;
    EXPECT_NE(externals.start_genetics().indexOf(QStringLiteral("lignee")), -1);
    EXPECT_NE(externals.start_sibling(ExternalPrograms::Sibling::capteur).indexOf("capteur"), -1);
    EXPECT_TRUE(starter.launches.isEmpty());
    // The genetics program lives in the data folder; the sibling programs live in folders of the
    // same name under the root.
    touch(state.data_folder + QStringLiteral("lignee"), true);
    touch(root.filePath(QStringLiteral("cortex/capteur")), true);
    touch(root.filePath(QStringLiteral("reflexe/reflexe")), true);
    const QString cwd = QDir::currentPath();
    EXPECT_TRUE(externals.start_genetics().isEmpty());
    EXPECT_TRUE(externals.start_sibling(ExternalPrograms::Sibling::capteur).isEmpty());
    EXPECT_TRUE(externals.start_sibling(ExternalPrograms::Sibling::reflexe).isEmpty());
    ASSERT_EQ(starter.launches.size(), 3);
    const struct {
        QString program, folder;
    } expected[] = {
        {QDir(state.data_folder).filePath("lignee"), QDir::cleanPath(state.data_folder)},
        {root.filePath("cortex/capteur"), root.filePath("cortex")},
        {root.filePath("reflexe/reflexe"), root.filePath("reflexe")},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(starter.launches[i].program, expected[i].program);
        EXPECT_EQ(starter.launches[i].working_directory, expected[i].folder);
        EXPECT_EQ(starter.launches[i].arguments, QStringList{"2"});
    }
    EXPECT_EQ(QDir::currentPath(), cwd);  // ours never moves, so data files stay found
    // A launch the starter refuses gives a refusal message.
    starter.accept = false;
    EXPECT_NE(externals.start_genetics().indexOf(QStringLiteral("refusé")), -1);
}

// A process counts when its name equals the genetics program's name ignoring case, so a name with
// ".exe" added is not counted.
TEST_F(Externals, CountsGeneticsProgramsWithoutRegardToCase) {
    const struct {
        QStringList names;
        int count;
    } cases[] = {{{"bash", "tessaline"}, 0},
                 {{"bash", "LIGNEE"}, 1},
                 {{"lignee", "Lignee", "lignee.exe"}, 2}};
    for (const auto& c : cases) {
        processes.names = c.names;
        EXPECT_EQ(externals.genetics_count(), c.count);
    }
}

TEST_F(Externals, ClosesHelperWindowsThenViewerWindows) {
    // Window 4 matches both the helper test and the viewer test, so it is closed in each pass,
    // while windows 3 and 5 are left alone.
    windows.list = {{1, "RasMol - 1GZM.pdb ", "rasmol", 0},
                    {2, "Dizururozo - lignée", "lignee", 0},
                    {3, "Notes sur RasMol", "gedit", 0},
                    {4, "Dizururozo RasMol", "rasmol", 0},
                    {5, "Tessaline", "tessaline", 0}};
    // The result is the number of close requests, 4, and each close is preceded by a restore and a
    // raise.
    EXPECT_EQ(externals.close_external_windows(), 4);
    EXPECT_EQ(windows.requests,
              (QStringList{"restore 2", "raise 2", "close 2", "restore 4", "raise 4", "close 4",
                           "restore 1", "raise 1", "close 1", "restore 4", "raise 4", "close 4"}));
    windows.list.clear();
    EXPECT_EQ(externals.close_external_windows(), 0);
}

TEST_F(Externals, RhodopsinPageOpensAsALocalFile) {
    // Until the page file exists, the message says it cannot be found.
    EXPECT_NE(externals.open_rhodopsin_page().indexOf(QStringLiteral("introuvable")), -1);
    touch(state.data_folder + QStringLiteral("1GZM.htm"));
    EXPECT_TRUE(externals.open_rhodopsin_page().isEmpty());
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].startsWith(QStringLiteral("file:///")));
    opener.accept = false;
    EXPECT_FALSE(externals.open_rhodopsin_page().isEmpty());
}

}  // namespace
}  // namespace tessaline::opsins
