/*
 * Builds the main window's menu bar from name, caption and tag triples: three drop-down menus
 * (file, options with a language sub-menu, help) and two commands placed straight on the bar.
 * Every action that is remembered, including each menu's own action and the separators, is
 * recorded in order, and menus are recorded separately, so action() and menu() can find them by
 * object name later. A name that is not found throws std::logic_error.
 */
#include "shell/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace tessaline::shell {

namespace {

void name_and_tag(QAction* action, const MenuItemSpec& item) {
    action->setObjectName(QString::fromLatin1(item.name));
    // Stores the tag as a dynamic property, which whatever handles the action can read back with
    // property("tag").
    action->setProperty("tag", item.tag);
}

// Commands that only make sense on one notebook page. The program opens on "La rétine", so
// only that page's commands are available at first; page switching takes over from there.
constexpr const char* disabled_at_start[] = {
    "Lecturemodlealatoire1",    "Sauverlesrsultats1", "Rasmol1",      "Gntique1",
    "Sauvercesfigures1",        "Liredesfigures1",    "Couleurfond1", "Couleurforme1",
    "Nouvellecouleuralatoire1",
};

}  // namespace

QAction* add_menu_item(QMenu* menu, const MenuItemSpec& item) {
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    name_and_tag(action, item);
    return action;
}

QAction* add_menu_separator(QMenu* menu, const QString& name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    // Separators get tag -1, which no item here uses.
    action->setProperty("tag", -1);
    return action;
}

QMenu* add_sub_menu(QMenu* menu, const MenuItemSpec& item) {
    QMenu* sub = menu->addMenu(QString::fromUtf8(item.caption));
    sub->setObjectName(QString::fromLatin1(item.name));
    // Both the QMenu and its menu action carry the name, so menu() and action() can each find it
    // once it has been recorded.
    name_and_tag(sub->menuAction(), item);
    return sub;
}

MainMenu::MainMenu(QMenuBar* bar, QObject* owner) : QObject(owner), bar_(bar) {
    bar_->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* fichier = add_top_menu({"Fichier1", "Fichier", 1});
    const MenuItemSpec retina_files[] = {
        {"Sauve1", "Sauver un modèle de cônes", 11},
        {"Lireuneimagebitmap1", "Lire une image", 12},
        {"Lecture1", "Lecture d'un modèle de cônes", 13},
        {"Nouveau1", "Nouveau modèle de cône", 14},
    };
    // Each item's tag begins with its menu's tag, 1 for this menu.
    for (const auto& item : retina_files) remember(add_menu_item(fichier, item));
    remember(add_menu_separator(fichier, QStringLiteral("barre_sep1")));
    const MenuItemSpec page_files[] = {
        {"Lecturemodlealatoire1", "Lecture modèle aléatoire", 15},
        {"Sauverlesrsultats1", "Sauver les résultats", 16},
        {"Lecturemolculesaa1", "Lecture molécules (ADN pro)", 17},
        {"Rasmol1", "Rasmol", 18},
        {"Gntique1", "Génétique", 19},
        {"Sauvercesfigures1", "Sauver ces figures", 111},
        {"Liredesfigures1", "Lire des figures", 112},
    };
    for (const auto& item : page_files) remember(add_menu_item(fichier, item));
    remember(add_menu_separator(fichier, QStringLiteral("barre_sep2")));
    remember(add_menu_item(fichier, {"Quitter1", "Quitter", 190}));

    QMenu* options = add_top_menu({"Options1", "Options", 3});
    const MenuItemSpec option_items[] = {
        {"Imageproduite1", "Image produite", 31},
        {"Couleurfond1", "Couleur fond", 32},
        {"Couleurforme1", "Couleur forme", 33},
        {"Nouvellecouleuralatoire1", "Nouvelle couleur aléatoire", 34},
    };
    for (const auto& item : option_items) remember(add_menu_item(options, item));
    QMenu* langue = add_sub_menu(options, {"Langue1", "Langue", 35});
    // Added to menus_ by hand because add_sub_menu, unlike add_top_menu, records nothing.
    menus_.append(langue);
    remember(langue->menuAction());
    remember(add_menu_item(langue, {"Franais1", "Français", 351}));
    remember(add_menu_item(langue, {"Anglais1", "Anglais", 352}));

    QMenu* aide = add_top_menu({"Aide1", "Aide", 2});
    const MenuItemSpec help_items[] = {
        {"Surlelogiciel1", "Sur le logiciel", 21},
        // The double blank is the caption the language table expects to replace.
        {"Soutien_scientifique", "Aide  en ligne", 22},
        {"Soutienscientifique1", "Soutien scientifique", 0},
        {"Activitslves1", "Activités élèves", 0},
        {"Anomaloscope1", "Anomaloscope", 0},
    };
    for (const auto& item : help_items) remember(add_menu_item(aide, item));

    add_top_command({"DocWord1", "Doc Word", 4});
    add_top_command({"Apropos1", "A propos", 5});

    // Runs last, after every item exists; action() would throw for a name not yet added.
    for (const char* name : disabled_at_start) action(QString::fromLatin1(name))->setEnabled(false);
}

QMenu* MainMenu::add_top_menu(const MenuItemSpec& item) {
    auto* menu = new QMenu(QString::fromUtf8(item.caption), bar_);
    menu->setObjectName(QString::fromLatin1(item.name));
    bar_->addMenu(menu);
    name_and_tag(menu->menuAction(), item);
    // Recorded both as a menu and as an action, so either lookup finds it.
    menus_.append(menu);
    remember(menu->menuAction());
    return menu;
}

void MainMenu::add_top_command(const MenuItemSpec& item) {
    // A bare action on the bar, with no drop-down menu.
    QAction* action = bar_->addAction(QString::fromUtf8(item.caption));
    name_and_tag(action, item);
    remember(action);
}

void MainMenu::remember(QAction* action) {
    actions_.append(action);
}

QAction* MainMenu::action(const QString& name) const {
    // Linear search in insertion order; if two items share a name, the first one wins.
    for (QAction* action : actions_)
        if (action->objectName() == name) return action;
    // Throwing instead of returning null makes a misspelt name fail at once rather than later.
    throw std::logic_error("main menu has no item named '" + name.toStdString() + "'");
}

QMenu* MainMenu::menu(const QString& name) const {
    for (QMenu* menu : menus_)
        if (menu->objectName() == name) return menu;
    throw std::logic_error("main menu has no sub-menu named '" + name.toStdString() + "'");
}

QList<QAction*> MainMenu::all_actions() const {
    // Returns a copy of the list in creation order, so callers can iterate without touching the
    // menu's own record.
    return actions_;
}

}  // namespace tessaline::shell
