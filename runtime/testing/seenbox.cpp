/*
 * Copies a message box's contents into a value that outlives the box. Without a form, formVisible
 * comes out false, although the member's default is true.
 */
#include "runtime/testing/seenbox.h"

#include <QAbstractButton>
#include <algorithm>

namespace rt::testing {

SeenBox readBox(const QMessageBox* box, const QWidget* form)
{
    SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, form && form->isVisible()};
    for (QAbstractButton* button : box->buttons())
        seen.buttons << box->standardButton(button);
    std::sort(seen.buttons.begin(), seen.buttons.end());
    return seen;
}

} // namespace rt::testing
