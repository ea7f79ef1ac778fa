// What the form-font test (runtime/testing/tst_formfonts.cpp) lays out of weekspin's form:
// its label with every weekday name the form gives it, as the spin control is set to each
// value of its range.
#pragma once

#include "components/updown/updown.h"
#include "runtime/testing/formfonts.h"

struct FormFonts : rt::testing::FormFontsDefaults {
    static QStringList captionsOf(rt::Form& form, rt::Label* label)
    {
        auto* spin = form.findChild<rt::UpDown*>(QStringLiteral("UpDown1"));
        const int start = spin->Value();
        QStringList captions;
        for (int value = spin->Min(); value <= spin->Max(); ++value) {
            spin->chooseValue(value);
            captions.append(label->Caption());
        }
        spin->chooseValue(start);
        captions.removeDuplicates();
        return captions;
    }
};
