/*
 * Lays notebook tabs out on several rows. tab_rows chooses how tabs are split into rows.
 * MultiRowTabBar::layout_for rebuilds the full layout from the tabs' natural sizes at every size
 * query, paint, hit test and rect query, so no layout is stored and a renamed caption shows at the
 * next repaint. Painting, hovering and clicking all use those rectangles rather than QTabBar's
 * single-row ones. Notebook only installs the bar.
 */
#include "shell/notebook.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

namespace tessaline::shell {

QList<QList<int>> tab_rows(const QList<int>& widths, int available) {
    const auto count = static_cast<int>(widths.size());
    // Tries one row, then two, and so on, returning the first split that fits. With row_count
    // equal to count each row holds a single tab, which always fits, so only an empty list reaches
    // the empty result at the end.
    for (int row_count = 1; row_count <= count; ++row_count) {
        QList<QList<int>> rows;
        bool fits = true;
        int next = 0;
        for (int r = 0; r < row_count; ++r) {
            // 12 tabs on 5 rows: 12 / 5 = 2 each, plus one for rows 0 and 1 since 12 % 5 = 2,
            // giving 3, 3, 2, 2, 2.
            const int in_row = count / row_count + (r < count % row_count ? 1 : 0);
            QList<int> row;
            int used = 0;
            for (int k = 0; k < in_row; ++k, ++next) {
                row.append(next);
                used += widths[next];
            }
            // A row of one tab is accepted even when that tab is wider than available.
            if (used > available && in_row > 1) fits = false;
            rows.append(row);
        }
        if (fits) return rows;
    }
    return {};
}

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QTabBar(parent) {
    // The bar lays its tabs out itself: Qt's single row must neither scroll nor elide captions.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
    setMouseTracking(true);
}

int MultiRowTabBar::available_width() const {
    return parentWidget() ? parentWidget()->width() : width();
}

MultiRowTabBar::Layout MultiRowTabBar::layout_for(int width) const {
    Layout layout;
    QList<int> widths;
    int tab_height = 0;
    for (int i = 0; i < count(); ++i) {
        const QSize natural = tabSizeHint(i);
        widths.append(natural.width());
        // Every row takes the height of the tallest tab.
        tab_height = std::max(tab_height, natural.height());
    }
    layout.rows = tab_rows(widths, width);
    // The row of the current tab sits next to the page, as on every multi-row notebook, so the
    // current tab opens onto its page.
    for (int r = 0; r + 1 < layout.rows.size(); ++r) {
        if (layout.rows[r].contains(currentIndex())) {
            layout.rows.append(layout.rows.takeAt(r));
            break;
        }
    }
    layout.rects.resize(count());
    const bool stretch = layout.rows.size() > 1;
    for (int r = 0; r < layout.rows.size(); ++r) {
        const QList<int>& row = layout.rows[r];
        int used = 0;
        for (const int i : row) used += widths[i];
        // Rows of a wrapped bar fill the width, as the rows of a paper index would.
        const int spare = stretch ? std::max(0, width - used) : 0;
        int x = 0;
        for (int k = 0; k < row.size(); ++k) {
            const auto n = static_cast<int>(row.size());
            // The spare pixels are shared evenly, the last spare % n tabs getting one more: 10
            // spare on 4 tabs gives 2, 2, 3, 3.
            const int share = spare / n + (k >= n - spare % n ? 1 : 0);
            const int w = widths[row[k]] + share;
            // Row r sits r tab heights down, so the current tab's row, moved last, is the lowest.
            layout.rects[row[k]] = QRect(x, r * tab_height, w, tab_height);
            x += w;
        }
    }
    layout.height = static_cast<int>(layout.rows.size()) * tab_height;
    return layout;
}

QRect MultiRowTabBar::row_tab_rect(int index) const {
    if (index < 0 || index >= count()) return {};
    return layout_for(available_width()).rects[index];
}

int MultiRowTabBar::row_count() const {
    return static_cast<int>(layout_for(available_width()).rows.size());
}

QSize MultiRowTabBar::sizeHint() const {
    const int width = available_width();
    return {width, layout_for(width).height};
}

QSize MultiRowTabBar::minimumSizeHint() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, tabSizeHint(i).width());
    return {widest, sizeHint().height()};
}

int MultiRowTabBar::index_at(QPoint at) const {
    const Layout layout = layout_for(available_width());
    for (int i = 0; i < count(); ++i)
        if (layout.rects[i].contains(at)) return i;
    // -1 when the point is in no tab, e.g. past the end of an unstretched single row.
    return -1;
}

void MultiRowTabBar::paintEvent(QPaintEvent*) {
    const Layout layout = layout_for(available_width());
    QStylePainter painter(this);
    const int current = currentIndex();
    auto draw = [&](int row_index, int k) {
        const QList<int>& row = layout.rows[row_index];
        const int i = row[k];
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = layout.rects[i];
        const auto n = static_cast<int>(row.size());
        option.position = n == 1       ? QStyleOptionTab::OnlyOneTab
                          : k == 0     ? QStyleOptionTab::Beginning
                          : k == n - 1 ? QStyleOptionTab::End
                                       : QStyleOptionTab::Middle;
        // Only neighbours in the tab's own row count as adjacent to the selected tab.
        option.selectedPosition =
            k > 0 && row[k - 1] == current       ? QStyleOptionTab::PreviousIsSelected
            : k + 1 < n && row[k + 1] == current ? QStyleOptionTab::NextIsSelected
                                                 : QStyleOptionTab::NotAdjacent;
        // The hover highlight shows only while the bar is enabled.
        option.state.setFlag(QStyle::State_MouseOver, i == hovered_ && isEnabled());
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    // The current tab is drawn last so that its raised edges overlap its neighbours.
    int current_row = -1, current_k = -1;
    for (int r = 0; r < layout.rows.size(); ++r) {
        for (int k = 0; k < layout.rows[r].size(); ++k) {
            if (layout.rows[r][k] == current) {
                current_row = r;
                current_k = k;
            } else {
                draw(r, k);
            }
        }
    }
    if (current_row >= 0) draw(current_row, current_k);
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();  // the notebook's pop-up menu is the parent's to show
        return;
    }
    const int index = index_at(event->position().toPoint());
    // A press on a disabled tab or outside every tab changes nothing, but the event is still
    // accepted.
    if (index >= 0 && isTabEnabled(index)) setCurrentIndex(index);
    event->accept();
}

void MultiRowTabBar::mouseMoveEvent(QMouseEvent* event) {
    // QTabBar's own handler is not called, so its single-row tab rectangles play no part in
    // hovering.
    const int index = index_at(event->position().toPoint());
    if (index != hovered_) {
        hovered_ = index;
        update();
    }
    event->accept();
}

void MultiRowTabBar::mouseReleaseEvent(QMouseEvent* event) {
    // Accepted without calling QTabBar's handler, so the base class's click handling, built on its
    // single-row geometry, never runs.
    event->accept();
}

void MultiRowTabBar::leaveEvent(QEvent* event) {
    // Clears the hover so that no tab stays highlighted after the pointer leaves the bar.
    hovered_ = -1;
    update();
    QTabBar::leaveEvent(event);
}

Notebook::Notebook(QWidget* parent) : QTabWidget(parent), bar_(new MultiRowTabBar(this)) {
    // Installed in the constructor, before any tab is added, since setTabBar is meant to be called
    // while the notebook has no tabs.
    setTabBar(bar_);
}

}  // namespace tessaline::shell
