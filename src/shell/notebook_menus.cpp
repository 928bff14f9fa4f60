/*
 * Builds the notebook's pop-up menus as children of the owner widget: the page menu PopupMenu3
 * with its Foucault sub-menu, two hybrid menus and the chromatic-assimilation menu. Each menu goes
 * into menus_ and each item into actions_, which menu() and action() search by object name. Both
 * lookups throw std::logic_error for an unknown name. Items start disabled, hidden or unchecked as
 * set here.
 */
#include "shell/notebook_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <stdexcept>

#include "shell/main_menu.h"

namespace tessaline::shell {

NotebookMenus::NotebookMenus(QWidget* owner) : QObject(owner) {
    QMenu* page = add_menu(owner, QStringLiteral("PopupMenu3"));
    const MenuItemSpec page_items[] = {
        {"Nouvelhexagone1", "Nouvel hexagone", 61},
        {"DiagrammeCIE1", "Diagramme CIE", 62},
        {"Nouveaucarr1", "Nouveau rectangle", 63},
        {"Nouvellegrille1", "Nouvelle grille", 64},
    };
    for (const auto& item : page_items) actions_.append(add_menu_item(page, item));
    QMenu* foucault =
        add_sub_menu(page, {"NouvellegrilledeFoucault1", "Nouvelle grille de Foucault"});
    // The sub-menu goes into menus_ and its title action into actions_, so both can be found by
    // name and the title can be enabled like any item.
    menus_.append(foucault);
    actions_.append(foucault->menuAction());
    actions_.append(add_menu_item(foucault, {"Ligneverticales1", "Ligne verticales"}));
    actions_.append(add_menu_item(foucault, {"Ligneshorizontales1", "Lignes horizontales"}));
    QAction* step = add_menu_item(page, {"Pasgrille1", "Pas de la grille", 65});
    // The grid step is set with its own slider group; the item is kept for the language table.
    step->setVisible(false);
    actions_.append(step);
    actions_.append(add_menu_item(page, {"Cloner2", "Cloner", 66}));
    QAction* faces = add_menu_item(page, {"Voirimagedesvisages1", "Voir image des visages"});
    faces->setVisible(false);
    actions_.append(faces);
    actions_.append(add_menu_item(page, {"Crerpastilles1", "Créer pastilles"}));

    // None of these pages is shown first; page switching enables each on its own page.
    for (const char* name : {"Nouvelhexagone1", "DiagrammeCIE1", "Nouveaucarr1", "Nouvellegrille1",
                             "NouvellegrilledeFoucault1", "Cloner2", "Crerpastilles1"})
        action(QString::fromLatin1(name))->setEnabled(false);

    // Both hybrid menus have "Charger une image" and "Tache aveugle" items; their names end in 1
    // or 2, so lookups by name can tell them apart.
    QMenu* hybrid_page = add_menu(owner, QStringLiteral("PopupMenu_page_hybride"));
    actions_.append(add_menu_item(hybrid_page, {"Chargeruneimage2", "Charger une image"}));
    actions_.append(add_menu_item(hybrid_page, {"acheaveugle2", "Tache aveugle"}));

    QMenu* hybrid_picture = add_menu(owner, QStringLiteral("PopupMenu_hybride"));
    actions_.append(add_menu_item(hybrid_picture, {"Chargeruneimage1", "Charger une image"}));
    QAction* remove = add_menu_item(hybrid_picture, {"Supprimeruneimage1", "Supprimer une image"});
    // Removing needs a picture chosen by a press on it first.
    remove->setEnabled(false);
    actions_.append(remove);
    actions_.append(add_menu_item(hybrid_picture, {"Mettreuneforme1", "Mettre une forme"}));
    actions_.append(add_menu_item(hybrid_picture, {"acheaveugle1", "Tache aveugle"}));

    QMenu* assimilation = add_menu(owner, QStringLiteral("PopupMenu_assimil_chrom"));
    QAction* faces_check =
        add_menu_item(assimilation, {"Voirlimagedesvisages1", "Image des visages"});
    // The check mark tells whether the faces picture is shown; it is hidden at start.
    faces_check->setCheckable(true);
    faces_check->setChecked(false);
    actions_.append(faces_check);
}

QMenu* NotebookMenus::add_menu(QWidget* owner, const QString& name) {
    // Parented to owner, which deletes it; menus_ is only a lookup list.
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    menus_.append(menu);
    return menu;
}

QMenu* NotebookMenus::menu(const QString& name) const {
    // Linear search returning the first menu with that object name.
    for (QMenu* menu : menus_)
        if (menu->objectName() == name) return menu;
    throw std::logic_error("notebook has no pop-up menu named '" + name.toStdString() + "'");
}

QAction* NotebookMenus::action(const QString& name) const {
    for (QAction* action : actions_)
        if (action->objectName() == name) return action;
    throw std::logic_error("notebook pop-up menus have no item named '" + name.toStdString() + "'");
}

}  // namespace tessaline::shell
