#include "runtime/lib/finance.h"

#include "runtime/lib/error.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

[[noreturn]] void refuse(const char* function, const QString& why)
{
    throw RuntimeError(InvalidCallOrArgument,
                       QStringLiteral("Функция %1: %2").arg(QLatin1String(function), why));
}

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

void requireFinite(const char* function, double result)
{
    if (!std::isfinite(result))
        refuse(function, QStringLiteral("результат не является конечным числом"));
}

} // namespace

double sln(double cost, double salvage, double life)
{
    if (life == 0)
        refuse("SLN", QStringLiteral("срок службы не может быть равен 0"));
    const double result = (cost - salvage) / life;
    requireFinite("SLN", result);
    return result;
}

double syd(double cost, double salvage, double life, double period)
{
    if (!(life > 0))
        refuse("SYD", QStringLiteral("срок службы %1 должен быть больше 0").arg(number(life)));
    if (!(period >= 1 && period <= life))
        refuse("SYD", QStringLiteral("период %1 должен лежать от 1 до срока службы %2")
                          .arg(number(period), number(life)));
    const double result = (cost - salvage) * (life - period + 1) * 2 / (life * (life + 1));
    requireFinite("SYD", result);
    return result;
}

double ddb(double cost, double salvage, double life, double period, double factor)
{
    if (!(cost >= 0))
        refuse("DDB", QStringLiteral("начальная стоимость %1 не может быть отрицательной").arg(number(cost)));
    if (!(salvage >= 0))
        refuse("DDB", QStringLiteral("остаточная стоимость %1 не может быть отрицательной").arg(number(salvage)));
    if (!(life > 0))
        refuse("DDB", QStringLiteral("срок службы %1 должен быть больше 0").arg(number(life)));
    if (!(period >= 1 && period <= life))
        refuse("DDB", QStringLiteral("период %1 должен лежать от 1 до срока службы %2")
                          .arg(number(period), number(life)));
    if (!(factor > 0))
        refuse("DDB", QStringLiteral("кратность %1 должна быть больше 0").arg(number(factor)));

    double rate = factor / life;
    double oldValue;
    if (rate >= 1) {
        rate = 1;
        oldValue = (period == 1) ? cost : 0;
    } else {
        oldValue = cost * std::pow(1 - rate, period - 1);
    }
    const double newValue = cost * std::pow(1 - rate, period);
    double result = (newValue < salvage) ? oldValue - salvage : oldValue - newValue;
    result = std::max(result, 0.0);
    requireFinite("DDB", result);
    return result;
}

double pv(double rate, double nper, double pmt, double fv, double type)
{
    if (rate == 0) {
        const double result = -(fv + pmt * nper);
        requireFinite("PV", result);
        return result;
    }
    // (1 + rate)^nper and its excess over 1; through log1p and expm1 where they are defined,
    // so that rates near 0 lose nothing to cancellation.
    double growth;
    double excess;
    if (rate > -1) {
        const double exponent = nper * std::log1p(rate);
        growth = std::exp(exponent);
        excess = std::expm1(exponent);
    } else {
        growth = std::pow(1 + rate, nper);
        excess = growth - 1;
    }
    if (!std::isfinite(growth) || growth == 0 || !std::isfinite(excess))
        refuse("PV", QStringLiteral("(1 + ставка %1) в степени %2 не является конечным числом")
                         .arg(number(rate), number(nper)));
    const double result = -(fv + pmt * (1 + rate * type) * excess / rate) / growth;
    requireFinite("PV", result);
    return result;
}

} // namespace rt
