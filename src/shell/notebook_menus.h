#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace tessaline::shell {

// The right-click menus of the notebook, which page switching swaps as pages change:
// `PopupMenu3` (the page menu: hexagons, figures, gratings, CIE diagram, caps),
// `PopupMenu_page_hybride` (the hybrid-image page), `PopupMenu_hybride` (also shown on each
// hybrid picture) and `PopupMenu_assimil_chrom` (the faces picture of "Assimilation
// chromatique"). Items belonging to one page start disabled or hidden as on the first page.
class NotebookMenus : public QObject {
    Q_OBJECT
public:
    // The menus are children of `owner` (the main window), which the language table searches.
    explicit NotebookMenus(QWidget* owner);

    // Throw std::logic_error naming what is missing, so that a misspelt name fails at once.
    QMenu* menu(const QString& name) const;
    QAction* action(const QString& name) const;

    QList<QMenu*> all_menus() const { return menus_; }
    // Every item and sub-menu title of every menu, in menu order.
    QList<QAction*> all_actions() const { return actions_; }

private:
    QMenu* add_menu(QWidget* owner, const QString& name);

    QList<QMenu*> menus_;
    QList<QAction*> actions_;
};

}  // namespace tessaline::shell
