#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace rt::testing {

// What a real message box showed, read while it was on screen.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;  // sorted: their order on screen is the platform's
    bool formVisible = true;                      // whether `form` was on screen meanwhile
};

SeenBox readBox(const QMessageBox* box, const QWidget* form = nullptr);

} // namespace rt::testing
