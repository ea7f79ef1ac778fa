#pragma once

#include "components/spreadsheet/automation/server.h"
#include "runtime/automation/registry.h"
#include "runtime/lib/error.h"

#include <QLocale>
#include <QTest>

#include <functional>

namespace testsupport {

// The worksheet of a new workbook, reached as the marginal-rate program reaches it.
inline rt::Object newWorksheet()
{
    rt::Object sheet = rt::createObject(spreadsheet::progId);
    sheet = sheet.get("Application");
    sheet = sheet.get("ActiveWorkbook");
    sheet = sheet.get("ActiveSheet");
    return sheet;
}

// The error of a call that must fail; number 0 when it did not.
inline rt::RuntimeError failure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::RuntimeError& error) {
        return error;
    }
    return rt::RuntimeError(0, QStringLiteral("no error"));
}

// Every test runs on a Russian and on an English desktop.
inline void addDesktops()
{
    QTest::addColumn<QString>("desktop");
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU");
    QTest::newRow("en_US") << QStringLiteral("en_US");
}

inline QString currentDesktop()
{
    return QLocale().name();
}

} // namespace testsupport
