#pragma once
#include <QWidget>

#include "retina/image_views.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tessaline::retina {

// The "Options" tool window of the recoloured cone sheets: "Auto" keeps each pixel's
// saturation and lightness, "User" imposes those of the two scroll bars. The ambiguity
// brightness group is shown for reference only and stays disabled.
class ConeSheetOptionsWindow : public QWidget {
public:
    explicit ConeSheetOptionsWindow(QWidget* parent = nullptr);

    SheetOptions options() const;

    void RadioGroup1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void BitBtn1Click();

private:
    QGroupBox* RadioGroup1;
    QRadioButton* radio_auto;
    QRadioButton* radio_user;
    QScrollBar* ScrollBar2;
    QScrollBar* ScrollBar3;
    QLabel* Lab_sat;
    QLabel* Lab_lum;
    QGroupBox* Group_luminosite;
    QScrollBar* ScrollBar1;
    QLabel* Lab_luminosite;
    QGroupBox* Radio_sup;
    QPushButton* BitBtn1;
};

}  // namespace tessaline::retina
