/*
 * Hands Form1 to the runtime, whose result becomes the exit code.
 */
#include "greeter/form1.h"
#include "runtime/host/application.h"

int main(int argc, char** argv)
{
    return rt::run<Form1>(argc, argv, QStringLiteral("greeter"));
}
