/*
 * Turns a text typed in the regional manner into a date value, or gives nullopt as soon as some
 * part does not fit. The parse is one pass from left to right: the reading helpers share the
 * cursor at_ and leave it after what they took. A failed helper does not put the cursor back,
 * because its failure ends the whole parse. The regional settings supply the field order, the
 * month names and the designators of the half-day.
 */
#include "runtime/lib/dateparser.h"

#include "runtime/lib/regional.h"

#include <QDate>
#include <QTime>

namespace rt {

namespace {

bool isBlank(QChar c)
{
    // The no-break space and its narrow form count as blanks too; line breaks do not.
    return c == u' ' || c == u'\t' || c == u'\u00a0' || c == u'\u202f';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Field {
    int number = -1;     // -1 for a month name
    // Digits as typed, leading zeros included, so that "05" counts 2; 0 for a month name.
    int digits = 0;
    int monthByName = 0;
};

class DateReader {
public:
    DateReader(QStringView text, const RegionalSettings& regional) : text_(text), regional_(regional) {}

    std::optional<DateValue> read()
    {
        skipBlanks();
        // Stays null for a time alone, which below gives date part 0 and a value that is not
        // dated.
        QDate day;
        QTime time(0, 0);
        if (timeFollows()) {
            if (!readTime(time))
                return std::nullopt;
        } else {
            if (!readDate(day))
                return std::nullopt;
            const qsizetype beforeBlanks = at_;
            skipBlanks();
            // Anything after the date must be a time set off by at least one blank.
            if (at_ < text_.size() && (at_ == beforeBlanks || !readTime(time)))
                return std::nullopt;
        }
        skipBlanks();
        // Leftover characters refuse the whole text.
        if (at_ != text_.size())
            return std::nullopt;
        const double dayPart = day.isValid() ? DateValue::fromDate(day).serial : 0.0;
        const double timePart = time.msecsSinceStartOfDay() / 86400000.0;
        // Before the epoch the time is subtracted: day -1 at 06:00 is -1 - 0.25 = -1.25.
        return DateValue(dayPart < 0 ? dayPart - timePart : dayPart + timePart, day.isValid());
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    // Takes one digit beyond the limit, so that a number too long is seen and gives -1: "123" with
    // a limit of 2. No digit at all gives 0 with digits at 0, which callers must test for
    // themselves.
    int readNumber(int maxDigits, int& digits)
    {
        int value = 0;
        digits = 0;
        while (at_ < text_.size() && isDigit(text_[at_]) && digits < maxDigits + 1) {
            value = value * 10 + (text_[at_++].unicode() - u'0');
            ++digits;
        }
        return digits > maxDigits ? -1 : value;
    }

    bool timeFollows() const
    {
        // Looks ahead with its own index; the cursor stays for the reader chosen next.
        qsizetype i = at_;
        while (i < text_.size() && isDigit(text_[i]))
            ++i;
        return i > at_ && i < text_.size() && text_[i] == u':';
    }

    int monthNamed(QStringView word) const
    {
        // The full stop is dropped here and from the locale's names, so "дек" and "дек." match
        // either way.
        if (word.endsWith(u'.'))
            word.chop(1);
        const QLocale& locale = regional_.locale;
        for (int month = 1; month <= 12; ++month) {
            for (const QString& name : {locale.monthName(month, QLocale::LongFormat),
                                        locale.monthName(month, QLocale::ShortFormat),
                                        locale.standaloneMonthName(month, QLocale::LongFormat),
                                        locale.standaloneMonthName(month, QLocale::ShortFormat)}) {
                QStringView candidate(name);
                if (candidate.endsWith(u'.'))
                    candidate.chop(1);
                if (!candidate.isEmpty() && candidate.compare(word, Qt::CaseInsensitive) == 0)
                    return month;
            }
        }
        return 0;
    }

    bool readField(Field& field)
    {
        if (at_ < text_.size() && isDigit(text_[at_])) {
            field.number = readNumber(4, field.digits);
            return field.number >= 0;
        }
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_].isLetter())
            ++at_;
        // A full stop right after the letters belongs to the abbreviation.
        if (at_ < text_.size() && text_[at_] == u'.')
            ++at_;
        field.monthByName = monthNamed(text_.sliced(start, at_ - start));
        return field.monthByName != 0;
    }

    // One of . / - , optionally with blanks around it, or blanks alone.
    bool readSeparator()
    {
        const qsizetype start = at_;
        skipBlanks();
        if (at_ < text_.size() && (text_[at_] == u'.' || text_[at_] == u'/' || text_[at_] == u'-' || text_[at_] == u',')) {
            ++at_;
            skipBlanks();
        }
        // False when nothing was taken, so two fields can't touch.
        return at_ > start;
    }

    static int fullYear(const Field& field)
    {
        // The digits typed decide, not the value: "24" is 2024, but "0024" stays 24 and readDate()
        // refuses it.
        if (field.digits <= 2)
            return field.number < 30 ? 2000 + field.number : 1900 + field.number;
        return field.number;
    }

    bool readDate(QDate& day)
    {
        Field fields[3];
        for (int i = 0; i < 3; ++i) {
            if ((i > 0 && !readSeparator()) || !readField(fields[i]))
                return false;
        }
        std::array<char, 3> order = regional_.dateOrder;
        // Three or more digits in front can only be a year, whatever the regional order.
        if (fields[0].digits >= 3)
            order = {'y', 'M', 'd'};
        int year = -1, month = -1, dayOfMonth = -1;
        // A month by name takes the month's place, whatever the short date's order.
        int named = -1;
        for (int i = 0; i < 3; ++i) {
            if (fields[i].monthByName) {
                if (named >= 0)
                    return false;
                named = i;
            }
        }
        int next = 0;
        for (int i = 0; i < 3; ++i) {
            if (i == named) {
                month = fields[i].monthByName;
                continue;
            }
            char role = order[size_t(next++)];
            // The named month has filled its role already, so the numbers pass over it. With the
            // order M, d, y, "21 дек 2024" gives 21 the role d and 2024 the role y.
            if (named >= 0 && role == 'M')
                role = order[size_t(next++)];
            if (named < 0 || role != 'M') {
                if (role == 'd')
                    dayOfMonth = fields[i].number;
                else if (role == 'M')
                    month = fields[i].number;
                else
                    year = fullYear(fields[i]);
            }
        }
        if (year < 100 || year > 9999)
            return false;
        day = QDate(year, month, dayOfMonth);
        // QDate refuses days that do not exist, such as 31 February.
        return day.isValid();
    }

    bool matchesDesignator(const QString& designator)
    {
        // Every text starts with an empty string, so an empty designator must be refused first.
        if (designator.isEmpty() || !text_.sliced(at_).startsWith(designator, Qt::CaseInsensitive))
            return false;
        at_ += designator.size();
        return true;
    }

    bool readTime(QTime& time)
    {
        int digits = 0;
        const int hour = readNumber(2, digits);
        if (hour < 0 || at_ >= text_.size() || text_[at_] != u':')
            return false;
        ++at_;
        const int minute = readNumber(2, digits);
        if (minute < 0 || digits == 0)
            return false;
        int second = 0;
        if (at_ < text_.size() && text_[at_] == u':') {
            ++at_;
            second = readNumber(2, digits);
            if (second < 0 || digits == 0)
                return false;
        }
        const qsizetype beforeBlanks = at_;
        skipBlanks();
        int hour24 = hour;
        const bool am = matchesDesignator(regional_.am) || matchesDesignator(QStringLiteral("AM"));
        // Tried only when AM failed, since a match moves the cursor.
        const bool pm = !am && (matchesDesignator(regional_.pm) || matchesDesignator(QStringLiteral("PM")));
        if (am || pm) {
            if (hour < 1 || hour > 12)
                return false;
            // 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes 13.
            hour24 = hour % 12 + (pm ? 12 : 0);
        } else {
            at_ = beforeBlanks;
        }
        time = QTime(hour24, minute, second);
        return time.isValid();
    }

    // A view and a reference: the caller's text and settings must outlive the reader.
    QStringView text_;
    const RegionalSettings& regional_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<DateValue> parseRegionalDate(QStringView text, const RegionalSettings& regional)
{
    return DateReader(text, regional).read();
}

} // namespace rt
