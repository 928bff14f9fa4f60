#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace tessaline::shell {

// `TForm_fleche`: the arrow that flies from the main window to the help palette, naming each
// document button as it passes. It holds the arrow picture `Image2` at its top-left and the
// word-wrapped label `Label1` below it; the main window moves it and sets the label.
class GuidanceArrowWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuidanceArrowWindow(QWidget* parent = nullptr);

    QLabel* Image2() const { return image_; }
    QLabel* Label1() const { return label_; }

    // An upward arrow (towards the palette's buttons), drawn so that it needs no data file.
    static QPixmap arrow_picture(int size);

    static constexpr int picture_size = 32;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_label();

    QLabel* image_;
    QLabel* label_;
};

}  // namespace tessaline::shell
