#pragma once
#include <QStringList>

namespace tessaline::shell {

// The notebook pages, in tab order.
enum Page : int {
    page_retine = 0,
    page_contraste = 1,
    page_assimilation = 2,
    page_anomaloscope = 3,
    page_centre_peripherie = 4,
    page_taille_cellules = 5,
    page_contrastes_successifs = 6,
    page_champ_recepteur = 7,
    page_opsines = 8,
    page_genetique = 9,
    page_farnsworth = 10,
    page_hybrides = 11,
};
inline constexpr int page_count = 12;

// Captions of the notebook tabs (the trailing blank of the Farnsworth-Munsell tab is kept).
QStringList page_captions();

// Menu items that every page change disables before the new page enables its own.
QStringList menu_items_reset_on_page_change();

// Menu items the page at `index` enables; empty for pages with none or an index out of range.
QStringList menu_items_enabled_on_page(int index);

// Whether "Voir image des visages" is shown on the page (it is hidden everywhere else).
bool shows_faces_item(int index);

}  // namespace tessaline::shell
