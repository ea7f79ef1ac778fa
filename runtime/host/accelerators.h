#pragma once

#include <QObject>

namespace rt {

// Alt chords on a form, whatever keyboard layout is active. An accelerator ("&" in a
// caption) fires from its physical key: the key's letter in the active layout or in any
// other layout of the desktop's keyboard. An Alt chord that fires none types nothing.
class AcceleratorKeys : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of every form of the application, once.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace rt
