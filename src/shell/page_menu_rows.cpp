/*
 * Holds the tables that page switching reads to set up the notebook: the tab captions in Page
 * order, the menu items every page change disables, the items each page then enables, and the one
 * page that shows the faces item. Items are named by their object names.
 */
#include "shell/page_menu_rows.h"

namespace tessaline::shell {

// The list has page_count entries, so the caption at index i belongs to the tab whose Page value
// is i.
QStringList page_captions() {
    return {QStringLiteral("La rétine"),
            QStringLiteral("Contraste chromatique"),
            QStringLiteral("Assimilation chromatique"),
            QStringLiteral("Anomaloscope"),
            QStringLiteral("Centre périphérie"),
            QStringLiteral("Taille cellules"),
            QStringLiteral("Contrastes successifs"),
            QStringLiteral("Champ récepteur"),
            QStringLiteral("Opsines"),
            QStringLiteral("Génétique"),
            QStringLiteral("Farnsworth-Munsell "),
            QStringLiteral("Images hybrides")};
}

QStringList menu_items_reset_on_page_change() {
    return {"Nouvelhexagone1",
            "Couleurfond1",
            "Couleurforme1",
            "Nouvellecouleuralatoire1",
            "Sauverlesrsultats1",
            "Lecturemodlealatoire1",
            "Imageproduite1",
            "Sauve1",
            "Lireuneimagebitmap1",
            "Lecture1",
            "Nouveau1",
            "Rasmol1",
            "Gntique1",
            "Sauvercesfigures1",
            "Liredesfigures1",
            "Nouvellegrille1",
            "Nouveaucarr1",
            "Cloner2",
            "NouvellegrilledeFoucault1",
            "Crerpastilles1"};
}

// Pages with no items of their own (centre périphérie, contrastes successifs, champ récepteur,
// hybrides) and any index outside the enum reach the default, so the caller enables nothing after
// the reset.
QStringList menu_items_enabled_on_page(int index) {
    switch (index) {
        case page_retine:
            return {"Imageproduite1", "Sauve1", "Lireuneimagebitmap1", "Lecture1", "Nouveau1"};
        case page_contraste:
            return {"Nouvelhexagone1", "Cloner2"};
        case page_assimilation:
            return {"Cloner2", "Sauvercesfigures1", "Liredesfigures1", "Nouvellegrille1",
                    "Nouveaucarr1"};
        case page_anomaloscope:
            return {"Couleurfond1", "Couleurforme1", "Nouvellecouleuralatoire1",
                    "Sauverlesrsultats1", "Lecturemodlealatoire1"};
        case page_taille_cellules:
            return {"NouvellegrilledeFoucault1"};
        case page_opsines:
            return {"Rasmol1"};
        case page_genetique:
            return {"Gntique1"};
        case page_farnsworth:
            return {"DiagrammeCIE1", "Crerpastilles1"};
        default:
            return {};
    }
}

// Only the assimilation page (index 2) returns true.
bool shows_faces_item(int index) {
    return index == page_assimilation;
}

}  // namespace tessaline::shell
