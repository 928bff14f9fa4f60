#pragma once
#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <vector>

#include "canvas/painter.h"
#include "colour/colour_value.h"
#include "core/app_state.h"

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;

namespace tessaline::ui {
class ShapeWidget;
}

namespace tessaline::anomaloscope {

// The window "Form_cie" that shows the CIE chromaticity diagram. The diagram is an editable
// bitmap decoded from a JPEG file; the confusion axes and the cap-test results are drawn on it
// in the picture's own pixel coordinates. Sixteen markers can be laid on it at the caps'
// colours, dragged to pick new colours and saved as a caps file.
class CieWindow : public QWidget {
    Q_OBJECT
public:
    // parent window, title, text
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;
    // parent window, title, starting folder; the chosen path, empty when cancelled
    using SaveDialogHook = std::function<QString(QWidget*, const QString&, const QString&)>;

    // natural: the picture at its own size, the client area made exactly that size;
    // stretched: the picture stretched over the whole client area.
    enum class DisplayMode { natural, stretched };

    static constexpr int design_width = 654;
    static constexpr int design_height = 627;
    static constexpr int marker_count = 16;

    explicit CieWindow(QWidget* parent = nullptr);
    ~CieWindow() override;

    // Decodes `jpeg_file` into the diagram bitmap, shows it in natural mode and sizes the
    // client area to it. A missing or damaged file is reported through the message hook and
    // changes nothing (the previous diagram, if any, stays). Returns whether it was loaded.
    // The file is remembered for lec_ima_cie.
    bool load_diagram(const QString& jpeg_file);
    // Reloads the remembered diagram file, erasing every drawing; a missing or damaged file is
    // reported and the picture kept.
    bool lec_ima_cie();
    // The file lec_ima_cie reads, remembered without reading it (start-up leaves a missing
    // diagram to be reported when the window is first opened).
    void set_diagram_file(const QString& jpeg_file) { diagram_file_ = jpeg_file; }

    bool has_diagram() const { return !diagram_.isNull(); }
    const QImage& diagram() const { return diagram_; }

    DisplayMode display_mode() const { return mode_; }
    void set_display_mode(DisplayMode mode);

    // Shows the window: at the picture's own size from the cap-test page, stretched over the
    // window's current size from any other page. A diagram not yet read is read first.
    void DiagrammeCIE1Click(bool from_cap_test_page);

    // Draws on the diagram through the picture's canvas, whose pen, brush and font last from
    // one drawing to the next (the result line takes the pen of the last axis drawn), then
    // shows the new picture. Nothing happens without a diagram.
    void paint(const std::function<void(canvas::Canvas&)>& draw);

    // Confusion axes: a clean picture (the cap test's result redrawn when one is shown), then
    // the ticked axes in the order deuteranope, protanope, tritanope, two pixels wide.
    void Check_protClick() { Check_anomalclick(); }
    void Check_deutClick() { Check_anomalclick(); }
    void Check_tritClick() { Check_anomalclick(); }
    void Check_anomalclick();
    // Unticks the three boxes; a box that was ticked redraws the diagram without its axis.
    void untick_axes();
    // Redraws the cap test's result on a reloaded picture when one is shown; returns false
    // when there is none, and the window then reloads the clean picture itself.
    void set_result_redrawer(std::function<bool()> redraw) { result_redrawer_ = std::move(redraw); }

    // Markers: sixteen small discs in `colours` (caps 1..16), each placed where the picture
    // last shows its colour, with its number beside it; earlier markers are removed first.
    void creation_pastilles_cie(const std::vector<colour::ColourValue>& colours);
    // Mouse handlers of every marker; (x, y) is the mouse point inside marker `k` (1..16).
    void shape6mousedown(int k, int x, int y);
    void Shape6MouseMove(int k, int x, int y);
    void shape6mouseup(int k);
    QList<ui::ShapeWidget*> markers() const { return markers_; }
    QList<QLabel*> marker_labels() const { return labels_; }

    // "Sauver": the markers' colours as a caps file, chosen in a save dialog that opens in the
    // data folder. A file that cannot be written is reported.
    void Sauver1Click();

    QLabel* image_label() const { return Image1; }
    QMenu* popup_menu() const { return PopupMenu1; }
    void set_data_folder(const QString& folder) { data_folder_ = folder; }
    // The shared drag state of the program (markers drag like every other item).
    void set_drag_state(core::DragState& drag) { drag_ = &drag; }
    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }
    void set_save_dialog_hook(SaveDialogHook hook) { save_dialog_hook_ = std::move(hook); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_axes_panel();
    void show_diagram();
    void draw_axes(canvas::Canvas& canvas);
    void remove_markers();
    void report(const QString& title, const QString& text);

    QImage diagram_;
    QString diagram_file_;
    QString data_folder_;
    DisplayMode mode_ = DisplayMode::natural;
    canvas::Canvas::Pen pen_;
    canvas::Canvas::Brush brush_;
    QFont font_;
    QLabel* Image1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QFrame* Pan_axes = nullptr;
    QCheckBox* Check_prot = nullptr;
    QCheckBox* Check_deut = nullptr;
    QCheckBox* Check_trit = nullptr;
    QList<ui::ShapeWidget*> markers_;
    QList<QLabel*> labels_;
    core::DragState own_drag_;
    core::DragState* drag_ = &own_drag_;
    std::function<bool()> result_redrawer_;
    MessageHook message_hook_;
    SaveDialogHook save_dialog_hook_;
};

}  // namespace tessaline::anomaloscope
