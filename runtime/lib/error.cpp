#include "runtime/lib/error.h"

#include <QTextBoundaryFinder>

namespace rt {

RuntimeError::RuntimeError(int number, QString detail)
    : RuntimeError(number, standardDescription(number), std::move(detail))
{
}

RuntimeError::RuntimeError(int number, QString description, QString detail)
    : number_(number), description_(std::move(description)), detail_(std::move(detail))
{
    what_ = message().toUtf8();
}

QString RuntimeError::message() const
{
    QString text = QStringLiteral("Ошибка выполнения %1: %2").arg(QString::number(number_), description_);
    if (!detail_.isEmpty())
        text += QStringLiteral(".\n") + detail_;
    return text;
}

QString RuntimeError::standardDescription(int number)
{
    switch (number) {
    case InvalidCallOrArgument: return QStringLiteral("Недопустимый вызов процедуры или аргумент");
    case Overflow: return QStringLiteral("Переполнение");
    case TypeMismatch: return QStringLiteral("Несоответствие типа");
    case CannotCreateObject: return QStringLiteral("Невозможно создать объект");
    case NoSuchMember: return QStringLiteral("Объект не поддерживает это свойство или метод");
    case ApplicationDefined: return QStringLiteral("Ошибка, определяемая приложением или объектом");
    default: return QStringLiteral("Ошибка %1").arg(number);
    }
}

namespace {

// Characters that draw nothing yet change how the text around them is drawn (bidi
// embeddings, overrides, isolates and marks) or hide a difference between two texts that
// look alike (zero-width characters). An override left open by a typed text would reverse
// the report's own words after the quote.
bool isInvisibleControl(char32_t c)
{
    switch (c) {
    case 0x061C: case 0x200B: case 0x200C: case 0x200D: case 0x200E: case 0x200F:
    case 0x2060: case 0xFEFF:
        return true;
    default:
        return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    }
}

QString spelled(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Calls shown(piece, spelled) for each user-perceived character of text as a message shows
// it: a character that cannot or should not be drawn is its own piece, spelled U+XXXX. A
// zero-width joiner that joins what follows into one character (the emoji of a family, a
// profession) is part of that character and stays; one that joins nothing is shown.
template <typename Shown>
void forEachShown(QStringView text, Shown shown)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        qsizetype kept = start;
        for (qsizetype i = start; i < end;) {
            const bool pair = text[i].isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate();
            const qsizetype length = pair ? 2 : 1;
            const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
            const bool joins = c == 0x200D && i + 1 < end;
            if ((!pair && QChar::isSurrogate(c)) || QChar::category(c) == QChar::Other_Control
                || (isInvisibleControl(c) && !joins)) {
                if (kept < i)
                    shown(text.sliced(kept, i - kept), false);
                shown(QStringView(spelled(c)), true);
                kept = i + length;
            }
            i += length;
        }
        if (kept < end)
            shown(text.sliced(kept, end - kept), false);
        start = end;
    }
}

bool hasRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN)
            return true;
    }
    return false;
}

// Appends the pieces of forEachShown: a spelled code is set apart by a blank from what
// follows it, so that "U+202E" and "12" never read as one code "U+202E12".
class ShownText {
public:
    void add(QStringView piece, bool spelled)
    {
        if (afterCode_)
            text_ += u' ';
        text_ += piece;
        afterCode_ = spelled;
    }
    QString& text() { return text_; }

private:
    QString text_;
    bool afterCode_ = false;
};

// "знак", "знака" or "знаков", as the count asks.
QString characterCount(qsizetype count)
{
    const qsizetype lastTwo = count % 100, last = count % 10;
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "знаков"
        : last == 1                                    ? "знак"
        : (last >= 2 && last <= 4)                     ? "знака"
                                                       : "знаков";
    return QString::number(count) + u' ' + QString::fromUtf8(word);
}

} // namespace

QString visibleText(QStringView text)
{
    ShownText result;
    result.text().reserve(text.size());
    forEachShown(text, [&](QStringView piece, bool spelled) { result.add(piece, spelled); });
    return result.text();
}

QString quoted(const QString& value)
{
    // Cut after so many user-perceived characters, never inside one (an emoji sequence, a
    // letter with its marks); the length is counted the same way, a spelled control as one.
    constexpr int shown = 40;
    ShownText pieces;
    pieces.text().reserve(value.size());
    qsizetype count = 0;
    forEachShown(value, [&](QStringView piece, bool spelled) {
        if (++count <= shown)
            pieces.add(piece, spelled);
    });
    QString text = std::move(pieces.text());
    if (count > shown)
        text += u'…';
    // A text with right-to-left letters or numbers is isolated inside the guillemets: they
    // and the count after them are the report's own punctuation, in its direction, and the
    // text's direction cannot reach the words around it. A text with none draws the same
    // either way and is left as typed.
    if (hasRightToLeft(text))
        text = QChar(0x2068) + text + QChar(0x2069);
    text = u'«' + text + u'»';
    if (count > shown)
        text += QStringLiteral(" (%1)").arg(characterCount(count));
    return text;
}

} // namespace rt
