#pragma once

#include "runtime/host/formhost.h"

#include <QWidget>

namespace rt {

// What the form knows of each of its windowed controls, whatever their widget: the widget
// itself and its tab index. WindowedControl<Base> derives from it, so the form keeps a list
// of typed controls.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }

    int TabIndex() const { touch(); return tabIndex_; }
    void setTabIndex(int index) { touch(); tabIndex_ = index; }

protected:
    explicit Control(QWidget* widget) : widget_(widget) {}
    ~Control() = default;

    // Loads the hosting form on the first touch after its description.
    void touch() const { touchForm(widget_); }
    // Used by the form description only: sets the tab index without loading the form.
    void describeTabIndex(int index) { tabIndex_ = index; }

private:
    QWidget* widget_;
    int tabIndex_ = -1;
};

} // namespace rt
