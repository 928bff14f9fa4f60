/*
 * Checks the shell's menu bar, the notebook's pop-up menus and a set of small fixed windows, each
 * built bare on the stack with no main window behind them. A Menus fixture builds both menu sets
 * on one QMainWindow, and its lookup asks the main menu first, falling back to the notebook menus
 * when the main menu throws std::logic_error for a name it lacks. The menu tests cover captions,
 * tags, order, separators, unique names, the start-up enabled state and failing lookups. The
 * window tests cover titles, sizes, window flags, static controls and the colour chooser's grid of
 * squares and its choices.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <stdexcept>

#include "mixing/colour_chooser_palette.h"
#include "opsins/comparison_message_window.h"
#include "opsins/cursor_label_window.h"
#include "shell/about_box.h"
#include "shell/guidance_arrow_window.h"
#include "shell/help_palette_window.h"
#include "shell/help_viewer_window.h"
#include "shell/main_menu.h"
#include "shell/notebook_menus.h"

namespace tessaline::shell {
namespace {

// Both menu objects are parented to `window`, so they are destroyed with it; `window` is declared
// first, so it already exists when the two member initializers below use it.
struct Menus {
    QMainWindow window;
    MainMenu* main = new MainMenu(window.menuBar(), &window);
    NotebookMenus* notebook = new NotebookMenus(&window);

    // A name unknown to both menu sets throws out of the notebook lookup too, so a wrong name
    // fails the test with an exception rather than with a null pointer.
    QAction* find(const QString& name) const {
        try {
            return main->action(name);
        } catch (const std::logic_error&) {
            return notebook->action(name);
        }
    }
};

// `name` is the action's objectName, `caption` its expected French text and `tag` the value of its
// "tag" property (0 for untagged items).
struct Item {
    const char* name;
    const char* caption;
    int tag;
};

// Every menu item that the language table addresses by tag, with its French caption.
const Item translated_items[] = {
    {"Fichier1", "Fichier", 1},
    {"Sauve1", "Sauver un modèle de cônes", 11},
    {"Lireuneimagebitmap1", "Lire une image", 12},
    {"Lecture1", "Lecture d'un modèle de cônes", 13},
    {"Nouveau1", "Nouveau modèle de cône", 14},
    {"Lecturemodlealatoire1", "Lecture modèle aléatoire", 15},
    {"Sauverlesrsultats1", "Sauver les résultats", 16},
    {"Lecturemolculesaa1", "Lecture molécules (ADN pro)", 17},
    {"Rasmol1", "Rasmol", 18},
    {"Gntique1", "Génétique", 19},
    {"Sauvercesfigures1", "Sauver ces figures", 111},
    {"Liredesfigures1", "Lire des figures", 112},
    {"Quitter1", "Quitter", 190},
    {"Aide1", "Aide", 2},
    {"Surlelogiciel1", "Sur le logiciel", 21},
    {"Soutien_scientifique", "Aide  en ligne", 22},
    {"Options1", "Options", 3},
    {"Imageproduite1", "Image produite", 31},
    {"Couleurfond1", "Couleur fond", 32},
    {"Couleurforme1", "Couleur forme", 33},
    {"Nouvellecouleuralatoire1", "Nouvelle couleur aléatoire", 34},
    {"Langue1", "Langue", 35},
    {"Franais1", "Français", 351},
    {"Anglais1", "Anglais", 352},
    {"DocWord1", "Doc Word", 4},
    {"Apropos1", "A propos", 5},
    {"Nouvelhexagone1", "Nouvel hexagone", 61},
    {"DiagrammeCIE1", "Diagramme CIE", 62},
    {"Nouveaucarr1", "Nouveau rectangle", 63},
    {"Nouvellegrille1", "Nouvelle grille", 64},
    {"Pasgrille1", "Pas de la grille", 65},
    {"Cloner2", "Cloner", 66},
};

// Items without a tag of their own.
const Item untagged_items[] = {
    {"Soutienscientifique1", "Soutien scientifique", 0},
    {"Activitslves1", "Activités élèves", 0},
    {"Anomaloscope1", "Anomaloscope", 0},
    {"NouvellegrilledeFoucault1", "Nouvelle grille de Foucault", 0},
    {"Ligneverticales1", "Ligne verticales", 0},
    {"Ligneshorizontales1", "Lignes horizontales", 0},
    {"Voirimagedesvisages1", "Voir image des visages", 0},
    {"Crerpastilles1", "Créer pastilles", 0},
    {"Chargeruneimage2", "Charger une image", 0},
    {"acheaveugle2", "Tache aveugle", 0},
    {"Chargeruneimage1", "Charger une image", 0},
    {"Supprimeruneimage1", "Supprimer une image", 0},
    {"Mettreuneforme1", "Mettre une forme", 0},
    {"acheaveugle1", "Tache aveugle", 0},
    {"Voirlimagedesvisages1", "Image des visages", 0},
};

// Runs the same checks over both tables, so untagged items must still be reachable by name and
// carry the property.
TEST(MenusTest, EveryItemHasItsCaptionAndTag) {
    Menus menus;
    // The language table searches the main window's children by class and tag, so every
    // translated item must be reachable from the window, not only through our lookup.
    const QList<QAction*> owned = menus.window.findChildren<QAction*>();
    auto check = [&](const Item& item) {
        SCOPED_TRACE(item.name);
        QAction* action = menus.find(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        // toInt() gives 0 for a missing property too, so only the isValid() check below tells an
        // explicit tag of 0 from no tag at all.
        EXPECT_EQ(action->property("tag").toInt(), item.tag);
        EXPECT_TRUE(action->property("tag").isValid());
        // An action built without the window as an ancestor would pass the lookups above but fail
        // here.
        EXPECT_TRUE(owned.contains(action));
    };
    for (const Item& item : translated_items) check(item);
    for (const Item& item : untagged_items) check(item);
}

// Object names are compared rather than captions, so the order check does not depend on the
// current language.
TEST(MenusTest, MenuBarLayout) {
    Menus menus;
    QStringList top;
    for (QAction* action : menus.window.menuBar()->actions()) top << action->objectName();
    EXPECT_EQ(top, (QStringList{"Fichier1", "Options1", "Aide1", "DocWord1", "Apropos1"}));

    QStringList fichier;
    for (QAction* action : menus.main->menu("Fichier1")->actions()) fichier << action->objectName();
    EXPECT_EQ(fichier,
              (QStringList{"Sauve1", "Lireuneimagebitmap1", "Lecture1", "Nouveau1", "barre_sep1",
                           "Lecturemodlealatoire1", "Sauverlesrsultats1", "Lecturemolculesaa1",
                           "Rasmol1", "Gntique1", "Sauvercesfigures1", "Liredesfigures1",
                           "barre_sep2", "Quitter1"}));
    // Separators are named actions with tag -1; every translated tag in the table is positive, so
    // a search by tag never lands on a separator.
    for (const char* separator : {"barre_sep1", "barre_sep2"}) {
        QAction* action = menus.main->action(QString::fromLatin1(separator));
        EXPECT_TRUE(action->isSeparator());
        EXPECT_EQ(action->property("tag").toInt(), -1);
    }

    // Translating a menu's title goes through its item, as for any other item.
    menus.main->action("Fichier1")->setText("File");
    // In Qt a menu's title is the text of its menuAction, so renaming the item renames the menu.
    EXPECT_EQ(menus.main->menu("Fichier1")->title(), "File");

    QMenu* langue = menus.main->menu("Langue1");
    // "Langue1" is both a sub-menu and an item: the sub-menu's own action is the item listed in
    // Options, and it holds exactly the two language items in that order.
    EXPECT_EQ(langue->menuAction(), menus.main->action("Langue1"));
    EXPECT_TRUE(menus.main->menu("Options1")->actions().contains(langue->menuAction()));
    EXPECT_EQ(langue->actions(),
              (QList<QAction*>{menus.main->action("Franais1"), menus.main->action("Anglais1")}));
    EXPECT_EQ(menus.main->menu("Aide1")->objectName(), "Aide1");
    // all_actions() holds one entry for each bar entry plus every entry of the three bar menus and
    // of Langue; a duplicate or a missed menu would change this count.
    EXPECT_EQ(menus.main->all_actions().size(), menus.window.menuBar()->actions().size() +
                                                    menus.main->menu("Fichier1")->actions().size() +
                                                    menus.main->menu("Options1")->actions().size() +
                                                    langue->actions().size() +
                                                    menus.main->menu("Aide1")->actions().size());
}

// Lookups go by objectName across both menu sets at once (see Menus::find), so an empty or
// repeated name would make an item unreachable or ambiguous.
TEST(MenusTest, NamesAreUniqueAcrossAllMenus) {
    Menus menus;
    QSet<QString> seen;
    for (const auto& list : {menus.main->all_actions(), menus.notebook->all_actions()}) {
        for (QAction* action : list) {
            EXPECT_FALSE(action->objectName().isEmpty());
            EXPECT_FALSE(seen.contains(action->objectName())) << action->objectName().toStdString();
            seen.insert(action->objectName());
        }
    }
}

// A fresh set of menus matches the retina page, the notebook's first page: its file items and the
// hybrid page's pop-up items are enabled, and the other pages' items start disabled.
TEST(MenusTest, StartsAsOnTheRetinaPage) {
    Menus menus;
    for (const char* name :
         {"Sauve1", "Lireuneimagebitmap1", "Lecture1", "Nouveau1", "Imageproduite1", "Quitter1",
          "Franais1", "Anglais1", "Apropos1", "Chargeruneimage2", "acheaveugle2"})
        EXPECT_TRUE(menus.find(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name :
         {"Nouvelhexagone1", "Couleurfond1", "Couleurforme1", "Nouvellecouleuralatoire1",
          "Sauverlesrsultats1", "Lecturemodlealatoire1", "Rasmol1", "Gntique1", "Sauvercesfigures1",
          "Liredesfigures1", "Nouvellegrille1", "Nouveaucarr1", "Cloner2",
          "NouvellegrilledeFoucault1", "Crerpastilles1", "DiagrammeCIE1", "Supprimeruneimage1"})
        EXPECT_FALSE(menus.find(QString::fromLatin1(name))->isEnabled()) << name;
    // These two items start hidden rather than merely disabled.
    EXPECT_FALSE(menus.notebook->action("Voirimagedesvisages1")->isVisible());
    EXPECT_FALSE(menus.notebook->action("Pasgrille1")->isVisible());
    // The faces item is a toggle and starts unchecked.
    QAction* faces = menus.notebook->action("Voirlimagedesvisages1");
    EXPECT_TRUE(faces->isCheckable());
    EXPECT_FALSE(faces->isChecked());
}

// Compares the child lists by object name, and the Foucault item is itself a sub-menu holding the
// two line items.
TEST(MenusTest, NotebookMenusHoldTheirItems) {
    Menus menus;
    auto names = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions()) list << action->objectName();
        return list;
    };
    EXPECT_EQ(names(menus.notebook->menu("PopupMenu3")),
              (QStringList{"Nouvelhexagone1", "DiagrammeCIE1", "Nouveaucarr1", "Nouvellegrille1",
                           "NouvellegrilledeFoucault1", "Pasgrille1", "Cloner2",
                           "Voirimagedesvisages1", "Crerpastilles1"}));
    EXPECT_EQ(names(menus.notebook->menu("NouvellegrilledeFoucault1")),
              (QStringList{"Ligneverticales1", "Ligneshorizontales1"}));
    EXPECT_EQ(names(menus.notebook->menu("PopupMenu_page_hybride")),
              (QStringList{"Chargeruneimage2", "acheaveugle2"}));
    EXPECT_EQ(
        names(menus.notebook->menu("PopupMenu_hybride")),
        (QStringList{"Chargeruneimage1", "Supprimeruneimage1", "Mettreuneforme1", "acheaveugle1"}));
    EXPECT_EQ(names(menus.notebook->menu("PopupMenu_assimil_chrom")),
              (QStringList{"Voirlimagedesvisages1"}));
    // The main pop-up is parented to the window rather than to a page, so findChildren on the
    // window reaches it.
    EXPECT_EQ(menus.notebook->menu("PopupMenu3")->parent(), &menus.window);
}

// Each of the four lookups rejects an unknown name with std::logic_error instead of returning
// null.
TEST(MenusTest, UnknownNamesFailLoudly) {
    Menus menus;
    EXPECT_THROW(menus.main->action("Nope"), std::logic_error);
    EXPECT_THROW(menus.main->menu("Nope"), std::logic_error);
    EXPECT_THROW(menus.notebook->action("Nope"), std::logic_error);
    EXPECT_THROW(menus.notebook->menu("Nope"), std::logic_error);
    // "Sauve2" is a near miss of the real "Sauve1"; the message must name the requested item so a
    // typo can be found.
    try {
        menus.main->action("Sauve2");
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Sauve2"), std::string::npos);
    }
    // A sub-menu title is an item, but an item is not a sub-menu.
    EXPECT_THROW(menus.main->menu("Quitter1"), std::logic_error);
}

// Every window must be a hidden top-level window when built, so nothing appears until a caller
// shows it.
TEST(WindowsTest, TitlesSizesAndFlags) {
    struct Case {
        std::unique_ptr<QWidget> window;
        const char* name;
        const char* title;
        // An empty QSize skips the size check below, as for windows whose size follows their
        // contents.
        QSize size;  // empty when the window sizes itself
        bool frameless;
        bool on_top;
    };
    Case cases[] = {
        {std::make_unique<HelpViewerWindow>(),
         "TForm_aide",
         "Aide pour le logiciel cônes",
         {},
         false,
         false},
        {std::make_unique<AboutBox>(), "TAboutBox", "A propos", {}, false, false},
        {std::make_unique<HelpPaletteWindow>(), "TForm_hlp", "", {}, true, true},
        {std::make_unique<GuidanceArrowWindow>(), "TForm_fleche", "", {}, true, true},
        {std::make_unique<mixing::ColourChooserPalette>(),
         "TForm_coul",
         "Choix couleur",
         {172, 61},
         true,
         false},
        {std::make_unique<opsins::CursorLabelWindow>(), "TForm_curseur", "", {117, 17}, true, true},
        {std::make_unique<opsins::ComparisonMessageWindow>(),
         "TForm_message",
         "Comparaison de...",
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.window->objectName(), c.name);
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(c.window->isWindow());
        EXPECT_FALSE(c.window->isVisible());
        // A default QSize is (-1, -1), which isEmpty() reports as empty, so those cases compare no
        // size.
        if (!c.size.isEmpty()) {
            EXPECT_EQ(c.window->size(), c.size);
        }
        EXPECT_EQ(c.window->windowFlags().testFlag(Qt::FramelessWindowHint), c.frameless);
        EXPECT_EQ(c.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.on_top);
    }
}

// Windows are shown only where a click or a resize needs a visible widget to act on.
TEST(WindowsTest, StaticControls) {
    HelpViewerWindow viewer;
    EXPECT_TRUE(viewer.RichEdit1()->isReadOnly());
    EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::Tool));
    viewer.resize(600, 500);
    viewer.show();
    // The rich edit has no margin: once shown it takes the window's full size.
    EXPECT_EQ(viewer.RichEdit1()->size(), viewer.size());  // follows the window

    AboutBox about;
    EXPECT_EQ(about.ProductName()->text(), "TESSALINE");
    EXPECT_EQ(about.Version()->text(), "2.0");
    EXPECT_NE(about.findChild<QLabel*>("Label_produit"), nullptr);
    EXPECT_EQ(about.findChild<QLabel*>("Label_produit")->text(), "Nom du  produit:");
    about.show();
    QTest::mouseClick(about.OKButton(), Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());

    HelpPaletteWindow palette;
    // The help panel starts hidden, and its window colour is checked through its palette.
    EXPECT_TRUE(palette.Pan_aide()->isHidden());
    EXPECT_EQ(palette.Pan_aide()->palette().color(QPalette::Window), QColor(213, 213, 255));
    const QStringList captions{"Util", "Peda", "Sci", "Eleve"};
    // Starts from the right edge of SpeedButton25, so the first document button must also lie to
    // the right of that button.
    int previous_right = palette.SpeedButton25()->geometry().right();
    for (int row = 1; row <= 4; ++row) {
        QToolButton* button = palette.document_button(row);
        EXPECT_EQ(button->text(), captions[row - 1]);
        EXPECT_GT(button->x(), previous_right);  // left to right in row order
        previous_right = button->geometry().right();
        // Rows 1 to 3 are enabled; row 4 ("Eleve") starts disabled.
        EXPECT_EQ(button->isEnabled(), row != 4);
    }
    // Rows outside 1..4 give nullptr rather than a button.
    EXPECT_EQ(palette.document_button(0), nullptr);
    EXPECT_EQ(palette.document_button(5), nullptr);
    EXPECT_EQ(palette.Speed_sci()->objectName(), "Speed_sci");
    EXPECT_FALSE(palette.SpeedButton25()->icon().isNull());

    GuidanceArrowWindow arrow;
    EXPECT_EQ(arrow.Image2()->pos(), QPoint(0, 0));
    EXPECT_TRUE(arrow.Label1()->wordWrap());
    EXPECT_GE(arrow.Label1()->y(), arrow.Image2()->height());

    opsins::ComparisonMessageWindow message;
    EXPECT_EQ(message.Label1()->text(), "OK pour capturer ce nombre au bout de la souris.");
    EXPECT_EQ(message.OKButton()->text(), "OK");
    message.show();
    QTest::mouseClick(message.OKButton(), Qt::LeftButton);
    EXPECT_EQ(message.result(), QDialog::Accepted);

    opsins::CursorLabelWindow cursor;
    EXPECT_EQ(cursor.lab_curseur_grille()->objectName(), "lab_curseur_grille");
    EXPECT_EQ(cursor.lab_curseur_grille()->geometry(), QRect(0, 0, 117, 17));
    cursor.show();
    // Resizing after show must carry the label along, here from width 117 down to 20.
    cursor.resize(20, 17);
    EXPECT_EQ(cursor.lab_curseur_grille()->width(), 20);
}

// The chooser is a grid of 8 columns by 2 rows with a modal result, tested through clicks on real
// squares.
TEST(ColourChooserTest, SquaresAndChoices) {
    using colour::colour_value;
    using mixing::ColourChooserPalette;
    ColourChooserPalette chooser;
    // Square left edges are not evenly spaced: steps of 20, 20, 20, 19, 20, 19, 20 pixels; row 1
    // sits at y 17 and row 2 at y 36, each square 16 by 16.
    const int lefts[] = {8, 28, 48, 68, 87, 107, 126, 146};
    for (int column = 1; column <= 8; ++column) {
        EXPECT_EQ(chooser.square(column, 1)->geometry(), QRect(lefts[column - 1], 17, 16, 16));
        EXPECT_EQ(chooser.square(column, 2)->geometry(), QRect(lefts[column - 1], 36, 16, 16));
    }
    // Columns outside 1..8 and rows outside 1..2 give nullptr.
    EXPECT_EQ(chooser.square(0, 1), nullptr);
    EXPECT_EQ(chooser.square(9, 1), nullptr);
    EXPECT_EQ(chooser.square(1, 3), nullptr);
    // The after-image answers the questionnaire expects, by palette column.
    EXPECT_EQ(ColourChooserPalette::upper_colour(4), colour_value(184, 255, 179));
    EXPECT_EQ(ColourChooserPalette::upper_colour(3), colour_value(179, 205, 255));
    EXPECT_EQ(ColourChooserPalette::upper_colour(8), colour_value(163, 163, 163));
    // This lower orange is the same value the main-window test expects on the mixing page's square
    // "coul16".
    EXPECT_EQ(ColourChooserPalette::lower_colour(5), colour_value(240, 191, 125));

    // The lower, saturated square hands out the pale colour above it.
    chooser.set_couleur_choisie(ColourChooserPalette::none);
    chooser.show();
    QTest::mouseClick(chooser.square(6, 2), Qt::LeftButton);
    // couleur_choisie() holds the colour as an int, hence the cast on the expected value.
    EXPECT_EQ(chooser.couleur_choisie(), static_cast<int>(colour_value(209, 179, 255)));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_FALSE(chooser.isVisible());

    // "x" closes without touching the choice; a right press chooses nothing.
    chooser.set_couleur_choisie(ColourChooserPalette::none);
    chooser.show();
    // A right click is ignored: the window stays open and no choice is made.
    QTest::mouseClick(chooser.square(1, 1), Qt::RightButton);
    EXPECT_TRUE(chooser.isVisible());
    QTest::mouseClick(chooser.close_button(), Qt::LeftButton);
    // Closing with "x" rejects the dialog and leaves the `none` value set just before.
    EXPECT_EQ(chooser.couleur_choisie(), ColourChooserPalette::none);
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_FALSE(chooser.isVisible());
}

}  // namespace
}  // namespace tessaline::shell
