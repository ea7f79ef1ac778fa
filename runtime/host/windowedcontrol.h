#pragma once

#include "runtime/host/control.h"
#include "runtime/host/twips.h"

#include <QWidget>

// The Qt properties of WindowedControl's members, for a control class's declaration; moc
// expands it from this header.
#define RT_WINDOWED_CONTROL_PROPERTIES                                                           \
    Q_PROPERTY(double Left READ Left WRITE setLeft)                                              \
    Q_PROPERTY(double Top READ Top WRITE setTop)                                                 \
    Q_PROPERTY(double Width READ Width WRITE setWidth)                                           \
    Q_PROPERTY(double Height READ Height WRITE setHeight)                                        \
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)                                       \
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)                                       \
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)

namespace rt {

// What every windowed control shares: its place and size in twips within its container,
// Visible, Enabled, its tab index (from Control) and SetFocus. moc does not read this
// template: each control class declares these as its properties with
// RT_WINDOWED_CONTROL_PROPERTIES, after its own.
template <class Base>
class WindowedControl : public Base, public Control {
public:
    explicit WindowedControl(QWidget* container) : Base(container), Control(this) {}

    double Left() const { touch(); return twips_.left(); }
    double Top() const { touch(); return twips_.top(); }
    double Width() const { touch(); return twips_.width(); }
    double Height() const { touch(); return twips_.height(); }
    void setLeft(double twips) { touch(); twips_.moveLeft(twips); applyGeometry(); }
    void setTop(double twips) { touch(); twips_.moveTop(twips); applyGeometry(); }
    void setWidth(double twips) { touch(); twips_.setWidth(twips); applyGeometry(); }
    void setHeight(double twips) { touch(); twips_.setHeight(twips); applyGeometry(); }

    bool Visible() const { touch(); return !this->isHidden(); }
    void setVisible(bool visible) override { touch(); Base::setVisible(visible); }

    // A control's own setting, whatever its container's.
    bool Enabled() const { touch(); return !this->testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool enabled) { touch(); Base::setEnabled(enabled); }

    void SetFocus() { touch(); this->setFocus(Qt::OtherFocusReason); }

    // Used by the form description only: places the control without loading the form.
    void describe(const QRectF& twips, int tabIndex)
    {
        twips_ = twips;
        describeTabIndex(tabIndex);
        applyGeometry();
    }

protected:
    using Control::touch;

private:
    void applyGeometry() { this->setGeometry(twipsToPixels(twips_)); }

    QRectF twips_;
};

} // namespace rt
