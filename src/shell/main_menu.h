#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessaline::shell {

// One entry of a menu as the program builds it: the item's name (its objectName, by which
// page switching and the language table find it), its French caption and its numeric tag.
struct MenuItemSpec {
    const char* name;
    const char* caption;  // UTF-8
    int tag = 0;
};

// Adds a command to `menu` with its name, caption and the "tag" property the language table
// matches. Shared by the menu bar and the notebook's pop-up menus so every item is made alike.
QAction* add_menu_item(QMenu* menu, const MenuItemSpec& item);
// Adds a separator that the language table must never match (tag -1).
QAction* add_menu_separator(QMenu* menu, const QString& name);
// Adds a sub-menu whose title action carries the same name and tag as the menu itself.
QMenu* add_sub_menu(QMenu* menu, const MenuItemSpec& item);

// The main window's menu bar `MainMenu1`: "Fichier", "Options" (with "Langue"), "Aide" and
// the two direct commands "Doc Word" and "A propos". Items that belong to a single notebook
// page start disabled as they would be on the first page; page switching enables them.
class MainMenu : public QObject {
    Q_OBJECT
public:
    // Fills `bar` (which owns the menus and their actions); `owner` owns this lookup object.
    MainMenu(QMenuBar* bar, QObject* owner);

    // The item (or the title action of a sub-menu) of that name. Throws std::logic_error
    // naming the item when there is none, so that a misspelt name fails at once.
    QAction* action(const QString& name) const;
    // The sub-menu of that name (`Fichier1`, `Options1`, `Langue1`, `Aide1`); throws likewise.
    QMenu* menu(const QString& name) const;
    // Every item, sub-menu title and separator, in menu order.
    QList<QAction*> all_actions() const;

private:
    QMenu* add_top_menu(const MenuItemSpec& item);
    void add_top_command(const MenuItemSpec& item);
    void remember(QAction* action);

    QMenuBar* bar_;
    QList<QAction*> actions_;
    QList<QMenu*> menus_;
};

}  // namespace tessaline::shell
