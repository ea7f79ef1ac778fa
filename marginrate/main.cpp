/*
 * Registers the spreadsheet server before the form runs, since a calculation creates its object by
 * name.
 */
#include "marginrate/form1.h"
#include "components/spreadsheet/automation/server.h"
#include "runtime/host/application.h"

int main(int argc, char** argv)
{
    spreadsheet::registerServer();
    return rt::run<Form1>(argc, argv, QStringLiteral("marginrate"));
}
