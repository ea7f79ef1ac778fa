#pragma once

#include <QMargins>
#include <QObject>
#include <optional>

class QWidget;

namespace rt {

// The outer size of a window as code sets it, in twips: the client area is what is left
// inside the frame that the window manager draws. That frame becomes known some time after
// the window is shown (with _NET_FRAME_EXTENTS on X11), and may change later; until then
// the client area takes the whole outer size, and the size is applied again whenever the
// frame is seen to differ from the one it was applied for. The window owns it as a child.
class OuterSize : public QObject {
    Q_OBJECT
public:
    explicit OuterSize(QWidget* window);

    // The size set by code reads back as set while the window shows it; otherwise what
    // the window measures, frame included when it shows.
    double width() const;
    double height() const;
    void setWidth(double twips);
    void setHeight(double twips);

    // Follows the frames that the window manager announces for every window, from the
    // event loop; once for the application.
    static void watchFrames();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    QMargins currentFrame() const;
    void follow();

    QWidget* window_;
    std::optional<double> width_, height_;  // twips, when set by code
    QMargins appliedFrame_;                 // the frame the size was applied for
};

} // namespace rt
