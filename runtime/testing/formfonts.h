// What the form-font test (runtime/testing/tst_formfonts.cpp) asks of a program's form. Each
// program it checks defines FormFonts in its tests/form_fonts.h, derived from
// rt::testing::FormFontsDefaults, and hides there the members in which its form differs.
#pragma once

#include "runtime/host/form.h"
#include "runtime/host/label.h"

#include <QStringList>

namespace rt::testing {

struct FormFontsDefaults {
    // Waits, once the form is shown, for what it shows later than its Load; false when that
    // never comes.
    static bool settle(rt::Form&) { return true; }
    // Every caption `label` can show, the widest among them.
    static QStringList captionsOf(rt::Form&, rt::Label* label) { return {label->Caption()}; }
    // The horizontal scale at which `label` draws its text in its font: 1 unless the form
    // narrows it.
    static double narrowingOf(const rt::Label*) { return 1; }
};

} // namespace rt::testing
