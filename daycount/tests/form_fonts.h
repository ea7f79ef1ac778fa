// What the form-font test (runtime/testing/tst_formfonts.cpp) lays out of daycount's form:
// its label with the widest day count, once the first tick has narrowed it to fit.
#pragma once

#include "daycount/daycountlabel.h"
#include "runtime/testing/formfonts.h"
#include "runtime/testing/waits.h"

#include <QTest>

struct FormFonts : rt::testing::FormFontsDefaults {
    // The day-count label is fitted at the first tick, which gives it its first count.
    static bool settle(rt::Form& form)
    {
        const auto* count = form.findChild<rt::Label*>(QStringLiteral("Label1"));
        return QTest::qWaitFor([&] { return count->Caption() != QStringLiteral("Label1"); },
                               rt::testing::waitBoundMs);
    }
    static QStringList captionsOf(rt::Form&, rt::Label*) { return {daycount::widestDayCount()}; }
    static double narrowingOf(const rt::Label* label)
    {
        return static_cast<const daycount::DayCountLabel*>(label)->narrowing();
    }
};
