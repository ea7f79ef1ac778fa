#pragma once

#include <QObject>

class QWidget;

namespace rt {

// What the accelerator ("&" in a caption) of `control` does, on a form and in the runtime's
// message and input boxes alike. A button's presses it (selects an option button) and leaves
// the focus where it is, whichever layout the chord was matched in; a label's or a frame's
// sends the focus on to the next control in the form's tab order that can take it, as the
// form stands at that moment.
void fireAccelerator(QWidget* control);

// The Alt chords of every form and box of the application. Qt matches the accelerators
// against the active keyboard layout only; a chord that matched none there is tried against
// the key's letters in the other layouts of the desktop's keyboard. An Alt chord that fires no
// accelerator types nothing. Installed on the application once (rt::installApplicationHooks).
class AltChords : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace rt
