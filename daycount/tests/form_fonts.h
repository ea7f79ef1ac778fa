// What the form-font test (runtime/testing/tst_formfonts.cpp) lays out of daycount's form:
// its labels with the widest day count, once the first tick has given the count its font.
#pragma once

#include "daycount/labelfit.h"
#include "runtime/testing/formfonts.h"
#include "runtime/testing/waits.h"

#include <QTest>

struct FormFonts : rt::testing::FormFontsDefaults {
    // The day-count label takes its font at the first tick, which gives it its first count.
    static bool settle(rt::Form& form)
    {
        const auto* count = form.findChild<rt::Label*>(QStringLiteral("Label1"));
        return QTest::qWaitFor([&] { return count->Caption() != QStringLiteral("Label1"); },
                               rt::testing::waitBoundMs);
    }
    static QStringList captionsOf(rt::Form&, rt::Label*) { return {daycount::widestDayCount()}; }
};
