#pragma once
#include <QList>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>

namespace tessaline::shell {

// Shares tabs of the given widths (pixels, in order) out onto the fewest rows whose widths fit
// `available`, the same number of tabs on each row give or take one, earlier rows taking the
// extra ones. Each row lists its tab indexes. A tab wider than `available` gets a row of its own.
QList<QList<int>> tab_rows(const QList<int>& widths, int available);

// Tab bar whose tabs wrap onto several rows, each row stretched to the full width, instead of
// hiding the last pages behind scroll arrows; the row of the current tab is the one next to the
// page. Captions are always read from the bar itself, so renaming a page (the language table)
// re-lays the rows.
class MultiRowTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    // Where tab `index` is drawn and clicked; empty for an index out of range.
    QRect row_tab_rect(int index) const;
    int row_count() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Layout {
        QList<QList<int>> rows;
        QList<QRect> rects;  // by tab index
        int height = 0;
    };
    // The width the rows are laid out for: the notebook's, which the bar itself may not have yet.
    int available_width() const;
    Layout layout_for(int width) const;
    int index_at(QPoint at) const;

    int hovered_ = -1;
};

// The notebook `TabbedNotebook1`: twelve pages do not fit one row of tabs on a classroom
// screen, so its tabs wrap onto rows and every caption stays visible and one click away.
class Notebook : public QTabWidget {
    Q_OBJECT
public:
    explicit Notebook(QWidget* parent = nullptr);
    MultiRowTabBar* rows() const { return bar_; }

private:
    MultiRowTabBar* bar_;
};

}  // namespace tessaline::shell
