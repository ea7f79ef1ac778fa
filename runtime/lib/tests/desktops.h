#pragma once

#include <QLocale>
#include <QTest>

// Runs a locale-dependent test object once for each desktop the programs serve: a Russian
// one (decimal comma, day.month.year) and an English one. The object pins its locale with
// QLocale::setDefault in init().
template <typename Test>
int runOnDesktops(int argc, char** argv)
{
    int failures = 0;
    for (const char* name : {"ru_RU", "en_US"}) {
        Test test{QLocale(QString::fromLatin1(name))};
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}
