#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;

namespace tessaline::anomaloscope {

// The window "Form_cie" that shows the CIE chromaticity diagram. The diagram is an editable
// bitmap decoded from a JPEG file; the confusion axes and the cap-test results are drawn on it
// in the picture's own pixel coordinates.
class CieWindow : public QWidget {
    Q_OBJECT
public:
    // parent window, title, text
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;

    // natural: the picture at its own size, the client area made exactly that size;
    // stretched: the picture stretched over the whole client area.
    enum class DisplayMode { natural, stretched };

    static constexpr int design_width = 654;
    static constexpr int design_height = 627;

    explicit CieWindow(QWidget* parent = nullptr);

    // Decodes `jpeg_file` into the diagram bitmap, shows it in natural mode and sizes the
    // client area to it. A missing or damaged file is reported through the message hook and
    // changes nothing (the previous diagram, if any, stays). Returns whether it was loaded.
    bool load_diagram(const QString& jpeg_file);

    bool has_diagram() const { return !diagram_.isNull(); }
    const QImage& diagram() const { return diagram_; }

    DisplayMode display_mode() const { return mode_; }
    void set_display_mode(DisplayMode mode);

    QLabel* image_label() const { return Image1; }
    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_diagram();

    QImage diagram_;
    DisplayMode mode_ = DisplayMode::natural;
    QLabel* Image1 = nullptr;
    MessageHook message_hook_;
};

}  // namespace tessaline::anomaloscope
