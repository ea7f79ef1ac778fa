#pragma once

#include "runtime/host/control.h"
#include "runtime/host/dispatch.h"
#include "runtime/host/twips.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;
class QPushButton;

namespace rt {

class CommandButton;
class GraphicalControl;

// A form: one top-level window that hosts controls and runs its program's handlers.
//
// A program derives Form1 from it. Form1's constructor is the form description: it creates
// each control with add<>() and connects each handled event with on(). Then start() runs
// Initialize; the first touch of the form or a control (within Initialize, or right after
// it) runs Load; then the form is shown. Unloading it ends the program.
// The font in which a form description's twips fit: the desktop font's family at the largest
// whole pixel size, from 8 points at 96 dpi (10 px) down to 6 px, at which a line takes at
// most 12.5 px, two lines at most 25 px (a 375-twip label holds two) and the 33 lower-case
// Russian letters average at most 7 px; 6 px where none does.
QFont formFont(const QFont& desktop);

class Form : public QWidget {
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
    // The distance between tab stops, in pixels.
    double tabStopWidth() const;

    // Maps the client area's top-left corner to (x1, y1) and its bottom-right to (x2, y2);
    // shapes and lines are then placed in these units, and the units follow the client
    // area when the window changes size. Shapes and lines placed before keep their place.
    // Without a scale the units are twips.
    void Scale(double x1, double y1, double x2, double y2);
    // The form's units and the twips of its client area, as the window is now.
    double unitsToTwipsX(double x) const;
    double unitsToTwipsY(double y) const;
    double twipsToUnitsX(double twips) const;
    double twipsToUnitsY(double twips) const;
    double unitsToTwipsWidth(double width) const;
    double unitsToTwipsHeight(double height) const;
    double twipsToUnitsWidth(double twips) const;
    double twipsToUnitsHeight(double twips) const;

    // The control that the focus goes to from `control` by Tab: the next in tab order that
    // can take it, round to the first; null when none can.
    QWidget* nextInTabOrder(const QWidget* control) const;

    bool isLoaded() const { return loaded_; }
    bool isUnloaded() const { return unloaded_; }
    // Loads the form if the description is over and it has not loaded yet. Every property
    // read or write and every method of the form and its controls calls it first; reads
    // are const, so the load state is mutable and Load is a const signal.
    void touch() const;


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
        auto* control = new Windowed(container ? container : this);
        control->setObjectName(QLatin1String(name));
        control->describe(QRectF(left, top, width, height), tabIndex);
        control->describeDefaults();
        tabControls_.push_back(control);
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

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PrintedText {
        QPointF position;  // pixels
        QString text;
    };
    struct UserScale {
        double left, top, width, height;  // in the user's units
    };
    static double toTwips(const std::optional<UserScale>& scale, double units, bool across, double client);
    static double fromTwips(const std::optional<UserScale>& scale, double twips, bool across, double client);

    void load() const;
    void applyTabOrder();
    void focusFirstControl();
    void applyOuterSize();
    QMargins currentFrame() const;
    void followFrame();
    void paintPrintedText(QPainter& painter) const;
    // The first enabled, shown command button whose setting (Default or Cancel) is on.
    QPushButton* buttonWith(bool (CommandButton::*setting)() const) const;
    // The shapes and lines, children of the form, in the order added: the form paints them.
    QList<GraphicalControl*> graphicalControls() const;

    QString caption_;
    // Pixels, for the form's font; measured at the first print, as most forms print nothing.
    mutable std::optional<double> tabStop_;
    bool described_ = false;
    mutable bool loading_ = false;
    mutable bool loaded_ = false;
    bool unloaded_ = false;
    bool shownOnce_ = false;
    std::optional<double> outerWidth_, outerHeight_;  // twips, when set by code
    QMargins appliedFrame_;                            // the frame the outer size was applied for
    QPointF printPosition_;                            // twips
    QList<PrintedText> printed_;
    std::optional<UserScale> scale_;
    std::vector<Control*> tabControls_;
};

} // namespace rt
