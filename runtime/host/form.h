#pragma once

#include "runtime/host/control.h"
#include "runtime/host/dispatch.h"
#include "runtime/host/formhost.h"
#include "runtime/host/formkeys.h"
#include "runtime/host/formscale.h"
#include "runtime/host/printsurface.h"
#include "runtime/host/twips.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace rt {

class GraphicalControl;
class OuterSize;

// A form: one top-level window that hosts controls and runs its program's handlers.
//
// A program derives Form1 from it. Form1's constructor is the form description: it creates
// each control with add<>() and connects each handled event with on(). Then start() runs
// Initialize; the first touch of the form or a control (within Initialize, or right after
// it) runs Load; then the form is shown. Unloading it ends the program.
class Form : public QWidget, public FormHost {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool MaxButton READ MaxButton WRITE setMaxButton)
    Q_PROPERTY(int StartUpPosition READ StartUpPosition WRITE setStartUpPosition)
    Q_PROPERTY(double CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(QStringList printedLines READ printedLines)

public:
    // clientWidth, clientHeight: the client area of the description, in twips.
    Form(double clientWidth, double clientHeight);

    // Runs Initialize, loads the form if Initialize did not touch it, and shows it.
    void start();

    QString Caption() const;
    void setCaption(const QString& caption);
    // The outer size of the window, in twips.
    double Width() const;
    double Height() const;
    void setWidth(double twips);
    void setHeight(double twips);
    QColor BackColor() const;
    void setBackColor(const QColor& color);
    bool MaxButton() const;
    void setMaxButton(bool shown);
    // 3: where the window manager puts new windows; the only placement offered.
    int StartUpPosition() const;
    void setStartUpPosition(int position);

    void Show();
    void Unload();

    // Writes a line at the print position and moves to the start of the next line. A tab
    // moves to the next tab stop. What is printed is kept and repainted.
    void Print(const QString& text);
    double CurrentX() const;
    double CurrentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);
    QStringList printedLines() const;
    // What Print has written, where: a screen reader reads it (rt::accessibleForm).
    const PrintSurface& printSurface() const { return print_; }
    // The distance between tab stops, in pixels.
    double tabStopWidth() const;

    // Maps the client area's top-left corner to (x1, y1) and its bottom-right to (x2, y2);
    // shapes and lines are then placed in these units, and the units follow the client
    // area when the window changes size. Shapes and lines placed before keep their place.
    // Without a scale the units are twips.
    void Scale(double x1, double y1, double x2, double y2);
    // The form's units and the twips of its client area, as the window is now.
    FormScale scale() const final;

    // What the keys do on this form.
    const FormKeys& keys() const final { return keys_; }

    bool isLoaded() const { return loaded_; }
    bool isUnloaded() const { return unloaded_; }
    // Loads the form if the description is over and it has not loaded yet. Every property
    // read or write and every method of the form and its controls calls it first; reads
    // are const, so the load state is mutable and Load is a const signal.
    void touch() const final;


signals:
    void Initialize();
    void Load() const;
    // Emitted once when the form unloads; the application ends the program on it.
    void unloaded();

protected:
    // The form description's helpers.
    template <class Windowed>
    Windowed* add(const char* name, QWidget* container, double left, double top, double width,
                  double height, int tabIndex = -1)
    {
        // A control takes its container's font as it is made, and a text box lays its text
        // out at once: in the form's font, so that no other font is loaded for it.
        useFormFont();
        auto* control = new Windowed(container ? container : this);
        control->setObjectName(QLatin1String(name));
        control->describe(QRectF(left, top, width, height), tabIndex);
        control->describeDefaults();
        keys_.add(control);
        return control;
    }
    template <class Windowed>
    Windowed* add(const char* name, double left, double top, double width, double height,
                  int tabIndex = -1)
    {
        return add<Windowed>(name, nullptr, left, top, width, height, tabIndex);
    }
    // A control without a place (a timer) or one placed in the form's units (a shape or a
    // line), whose constructor takes the form and its description.
    template <class Unplaced, class... Args>
    Unplaced* addUnplaced(const char* name, Args... description)
    {
        auto* control = new Unplaced(this, description...);
        control->setObjectName(QLatin1String(name));
        return control;
    }

    // Connects a control's event to a handler of the derived form, through the dispatch guard.
    template <class Sender, class Signal, class Derived>
    void on(Sender* sender, Signal signal, void (Derived::*handler)())
    {
        Derived* self = static_cast<Derived*>(this);
        connect(sender, signal, this, [self, handler, sender] {
            dispatch(sender, [self, handler] { (self->*handler)(); });
        });
    }

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void load() const;
    void useFormFont();
    // The shapes and lines, children of the form, in the order added: the form paints them.
    QList<GraphicalControl*> graphicalControls() const;

    QString caption_;
    bool described_ = false;
    mutable bool loading_ = false;
    mutable bool loaded_ = false;
    bool unloaded_ = false;
    bool shownOnce_ = false;
    bool fontChosen_ = false;
    OuterSize* outerSize_;
    PrintSurface print_;
    FormScale scale_;  // over the client area it was set for; scale() follows the window
    FormKeys keys_;
};

} // namespace rt
