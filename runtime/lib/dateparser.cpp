/*
 * Reads a date, a time or both from a text in the regional form, as a DateValue or nothing.
 * parseRegionalDate first turns the locale's digits into 0-9, then lets PatternReader try the
 * locale's own patterns, and falls back to DateReader for freely typed forms. Both readers move a
 * position at_ through the text, each step consuming what it recognises, and accept only when
 * nothing but blanks is left over. Both build the serial alike: whole days from the date, a
 * fraction of a day from the time.
 */
#include "runtime/lib/dateparser.h"

#include "runtime/lib/regional.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace rt {

namespace {

// Only 0-9 counts, since values are computed by subtracting u'0'; parseRegionalDate has already
// replaced the locale's own digits.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Field {
    int number = -1;     // -1 for a month name
    int digits = 0;
    int monthByName = 0;
};

// Reads the loosely typed forms: three date fields with separators, then optionally blanks and a
// time, or a time alone. A failed read leaves at_ where it stopped, so an object serves one read.
class DateReader {
public:
    DateReader(QStringView text, const RegionalSettings& regional) : text_(text), regional_(regional) {}

    std::optional<DateValue> read()
    {
        skipBlanks();
        QDate day;
        QTime time(0, 0);
        if (timeFollows()) {
            if (!readTime(time))
                return std::nullopt;
        } else {
            if (!readDate(day))
                return std::nullopt;
            // A time must be set off from the date by at least one blank; blanks with nothing
            // after them are accepted.
            const qsizetype beforeBlanks = at_;
            skipBlanks();
            if (at_ < text_.size() && (at_ == beforeBlanks || !readTime(time)))
                return std::nullopt;
        }
        skipBlanks();
        if (at_ != text_.size())
            return std::nullopt;
        const double dayPart = day.isValid() ? DateValue::fromDate(day).serial : 0.0;
        const double timePart = time.msecsSinceStartOfDay() / 86400000.0;
        // In a serial below zero the fraction still counts forward from the start of the day, so
        // it is subtracted: day -2 at 06:00 is -2.25, not -1.75. The flag tells a date whose
        // serial is 0 from a time alone.
        return DateValue(dayPart < 0 ? dayPart - timePart : dayPart + timePart, day.isValid());
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    // Takes one digit more than allowed in order to notice a number that is too long: with
    // maxDigits 4, 12345 gives -1. No digits at all gives 0, told apart from a written zero by
    // digits being 0.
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
        qsizetype i = at_;
        while (i < text_.size() && isDigit(text_[i]))
            ++i;
        return i > at_ && i < text_.size() && text_[i] == u':';
    }

    int monthNamed(QStringView word) const
    {
        // Both the word and the locale's name lose one closing point, so "янв." and "янв" are the
        // same. Empty names are passed over because a field with no letters gives an empty word,
        // which would match them.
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
        return at_ > start;
    }

    static int fullYear(const Field& field)
    {
        // Two digits span 1930 to 2029: 29 gives 2029 and 30 gives 1930. The count of digits
        // decides, not the value, so 0029 stays 29 and readDate refuses it.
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
        // A first field of three or more digits is taken for the year, so 2024-03-05 reads as
        // year, month, day whatever the regional order.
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
            // The numeric fields take the roles in order, skipping the month's when a name has
            // filled it. With the order d, M, y, "5 марта 2024" gives 5 the role d, while 2024
            // meets M and passes on to y. Two numbers then use at most three roles, so next stays
            // inside order.
            char role = order[size_t(next++)];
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
        return day.isValid();
    }

    bool matchesDesignator(const QString& designator)
    {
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
        const bool pm = !am && (matchesDesignator(regional_.pm) || matchesDesignator(QStringLiteral("PM")));
        if (am || pm) {
            if (hour < 1 || hour > 12)
                return false;
            // 12 AM is hour 0 and 12 PM is hour 12, hence the remainder: 12 % 12 + 12 is 12, while
            // 3 PM gives 15.
            hour24 = hour % 12 + (pm ? 12 : 0);
        } else {
            at_ = beforeBlanks;
        }
        time = QTime(hour24, minute, second);
        return time.isValid();
    }

    QStringView text_;
    const RegionalSettings& regional_;
    qsizetype at_ = 0;
};

// The fields of a date and time as a pattern reader finds them.
struct Found {
    // -1 marks a field that the pattern has not filled. Minute, second and millisecond start at 0
    // instead, so a pattern without them still gives a whole time.
    int year = -1, month = -1, day = -1;
    int hour = -1, minute = 0, second = 0, millisecond = 0;
    int designator = 0;  // 1 AM, 2 PM
    bool twelveHour = false;
};

// Reads a text as written in one of the locale's own patterns by QLocale::toString: its
// digits 0-9 (the caller turns the locale's own into them), its names of months and days
// and its AM/PM designators in any case, any blanks where the pattern has blanks, and
// direction marks wherever they are or are not.
class PatternReader {
public:
    PatternReader(QStringView text, const RegionalSettings& regional) : text_(text), regional_(regional) {}

    std::optional<DateValue> read(QStringView pattern)
    {
        // The same reader tries several patterns in turn, so the position and the fields of the
        // last attempt are cleared.
        at_ = 0;
        found_ = Found{};
        if (!readPattern(pattern))
            return std::nullopt;
        skipMarksAndBlanks();
        if (at_ != text_.size())
            return std::nullopt;
        QDate day;
        if (found_.year >= 0 || found_.month >= 0 || found_.day >= 0) {
            if (found_.year < 100 || found_.year > 9999)
                return std::nullopt;
            day = QDate(found_.year, found_.month, found_.day);
            if (!day.isValid())
                return std::nullopt;
        }
        int hour = found_.hour < 0 ? 0 : found_.hour;
        if (found_.twelveHour) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            hour = hour % 12 + (found_.designator == 2 ? 12 : 0);
        }
        const QTime time(hour, found_.minute, found_.second, found_.millisecond);
        if (!time.isValid())
            return std::nullopt;
        const double dayPart = day.isValid() ? DateValue::fromDate(day).serial : 0.0;
        const double timePart = time.msecsSinceStartOfDay() / 86400000.0;
        return DateValue(dayPart < 0 ? dayPart - timePart : dayPart + timePart, day.isValid());
    }

private:
    void skipMarks()
    {
        while (at_ < text_.size() && isDirectionMark(text_[at_]))
            ++at_;
    }

    void skipMarksAndBlanks()
    {
        while (at_ < text_.size() && (isDirectionMark(text_[at_]) || isBlank(text_[at_])))
            ++at_;
    }

    // Digits: at least `least`, at most `most`.
    int number(int least, int most)
    {
        skipMarks();
        int value = 0, digits = 0;
        while (at_ < text_.size() && digits < most && text_[at_] >= u'0' && text_[at_] <= u'9') {
            value = value * 10 + (text_[at_++].unicode() - u'0');
            ++digits;
        }
        return digits < least ? -1 : value;
    }

    // The longest of the names that the text continues with, in any case: its index, or -1.
    int name(const QStringList& names)
    {
        skipMarks();
        int best = -1;
        qsizetype bestLength = 0;
        const QStringView rest = text_.sliced(at_);
        for (int i = 0; i < names.size(); ++i) {
            // Upper case can change a name's length, as ß becoming SS does, and a case-insensitive
            // comparison alone does not match that, so the changed forms are tried too.
            for (const QString& form : {names[i], names[i].toUpper(), names[i].toLower()}) {
                // The longest wins, as one name can begin another: with "март" and "марта" both
                // listed, taking the shorter would leave an "а" that fails the rest of the
                // pattern. Empty names never match, since a length above 0 is needed.
                if (form.size() > bestLength && rest.startsWith(form, Qt::CaseInsensitive)) {
                    best = i;
                    bestLength = form.size();
                }
            }
        }
        at_ += bestLength;
        return best;
    }

    QStringList monthNames(QLocale::FormatType type) const
    {
        QStringList names;
        for (int month = 1; month <= 12; ++month)
            names << regional_.locale.monthName(month, type) << regional_.locale.standaloneMonthName(month, type);
        return names;
    }

    QStringList dayNames(QLocale::FormatType type) const
    {
        QStringList names;
        for (int day = 1; day <= 7; ++day)
            names << regional_.locale.dayName(day, type) << regional_.locale.standaloneDayName(day, type);
        return names;
    }

    bool literal(QChar c)
    {
        if (isDirectionMark(c))
            return true;
        if (isBlank(c)) {
            const qsizetype start = at_;
            skipMarksAndBlanks();
            return at_ > start;
        }
        skipMarks();
        if (at_ < text_.size() && text_.sliced(at_, 1).compare(QStringView(&c, 1), Qt::CaseInsensitive) == 0) {
            ++at_;
            return true;
        }
        return false;
    }

    bool field(QChar letter, qsizetype count)
    {
        switch (letter.unicode()) {
        case u'd':
            // The weekday must be one of the locale's names, but it is not kept and takes no part
            // in the date.
            if (count >= 3)
                return name(dayNames(count == 3 ? QLocale::ShortFormat : QLocale::LongFormat)) >= 0;
            // The letter count is the least number of digits: d takes 5 or 05, dd only 05.
            return (found_.day = number(count, 2)) >= 0;
        case u'M':
            if (count >= 3) {
                const int index = name(monthNames(count == 3 ? QLocale::ShortFormat : QLocale::LongFormat));
                // monthNames lists two names for each month, so the index is halved: 4 and 5 both
                // give 2 + 1 = 3, March.
                found_.month = index < 0 ? -1 : index / 2 + 1;
                return index >= 0;
            }
            return (found_.month = number(count, 2)) >= 0;
        case u'y': {
            if (count != 2 && count != 4)
                break;
            // Exactly as many digits as the pattern has letters; two digits are placed in 1930 to
            // 2029, as DateReader does.
            const int year = number(count, count);
            found_.year = year < 0 || count == 4 ? year : (year < 30 ? 2000 + year : 1900 + year);
            return year >= 0;
        }
        case u'h': case u'H':
            return (found_.hour = number(count, 2)) >= 0;
        case u'm':
            return (found_.minute = number(count, 2)) >= 0;
        case u's':
            return (found_.second = number(count, 2)) >= 0;
        case u'z':
            return (found_.millisecond = number(count >= 3 ? 3 : 1, 3)) >= 0;
        default:
            break;
        }
        // Punctuation and letters with no meaning here stand for themselves, once for each
        // repetition.
        for (qsizetype i = 0; i < count; ++i) {
            if (!literal(letter))
                return false;
        }
        return true;
    }

    bool designator()
    {
        const int index = name({regional_.am, regional_.pm});
        found_.designator = index + 1;
        return index >= 0;
    }

    // Walks the pattern and the text together: quoted text is literal, a or ap in either case is
    // the designator, and a run of one character is one field. The first piece that does not match
    // ends the attempt.
    bool readPattern(QStringView pattern)
    {
        bool hasDesignator = false, twelveHour = false;
        for (qsizetype i = 0; i < pattern.size();) {
            const QChar c = pattern[i];
            if (c == u'\'') {
                // Quoted text, or '' for a quotation mark.
                qsizetype end = i + 1;
                if (end < pattern.size() && pattern[end] == u'\'') {
                    if (!literal(c))
                        return false;
                    i = end + 1;
                    continue;
                }
                for (; end < pattern.size(); ++end) {
                    if (pattern[end] == u'\'') {
                        if (end + 1 < pattern.size() && pattern[end + 1] == u'\'') {
                            if (!literal(c))
                                return false;
                            ++end;
                            continue;
                        }
                        break;
                    }
                    if (!literal(pattern[end]))
                        return false;
                }
                i = end + 1;
                continue;
            }
            if (c == u'a' || c == u'A') {
                i += (i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P')) ? 2 : 1;
                if (!designator())
                    return false;
                hasDesignator = true;
                continue;
            }
            qsizetype end = i;
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            if (c == u'h')
                twelveHour = true;
            if (!field(c, end - i))
                return false;
            i = end;
        }
        // The hour is read on the 12-hour clock only when the pattern has both h and a designator;
        // with HH a designator is read but leaves 15 as 15.
        found_.twelveHour = twelveHour && hasDesignator;
        return true;
    }

    QStringView text_;
    const RegionalSettings& regional_;
    qsizetype at_ = 0;
    Found found_;
};

} // namespace

std::optional<DateValue> parseRegionalDate(QStringView text, const RegionalSettings& regional)
{
    // The locale's own digits as 0-9, then what the conversions write in the locale's own
    // patterns, before the forms users type.
    const QString ascii = withAsciiDigits(text.toString(), regional.number.zero);
    // Both readers hold only a view of ascii and a reference to regional, so these must outlive
    // them.
    PatternReader written(ascii, regional);
    // Each pattern has to use up the whole text, so a date with a time is not mistaken for a date
    // alone; the order only picks among full matches.
    for (const QString& pattern : {regional.shortDate + u' ' + regional.longTime, regional.shortDate, regional.longTime}) {
        if (const auto value = written.read(pattern))
            return value;
    }
    return DateReader(ascii, regional).read();
}

} // namespace rt
