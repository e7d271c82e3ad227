/*
 * Tests ParseChannelFieldValue, which turns a field name and the text typed for it into either a
 * ManyChannelFieldValue or a refusal message. Each data row gives a field name, the typed text,
 * optional language-file bytes read by LanguageTexts::FromBytes, and the expected outcome as one
 * line. Outcome flattens the parse result into that line, so a single string comparison covers the
 * field, its value and any message. Fields that have a choice list report a stored list position,
 * and free-text fields report their stored text in quotes.
 */
#include "interchange/ManyChannelChangeNotes.h"
#include "interchange/ChannelFieldValues.h"
#include "lang/LanguageTexts.h"

#include <QtTest>

using namespace zw7j;

namespace {

// What came out, in one line: the field and its stored list position or typed text, or the message.
QString Outcome(const ChannelFieldValueParse& parsed)
{
    // A refusal arrives as the QString alternative of the variant and is printed unchanged after
    // "refused: ".
    if (const auto* message = std::get_if<QString>(&parsed))
        return QStringLiteral("refused: ") + *message;
    // The message case has already returned, so the variant must hold the field and std::get
    // cannot throw here.
    const ManyChannelFieldValue& field = std::get<ManyChannelFieldValue>(parsed);
    // Whether a field has a choice list is judged with default LanguageTexts, not the row's
    // language, so the choice between index and text never depends on the language under test:
    // Power has choices and prints "#2", while Name has none and prints "\"CALL\"".
    const QString value = ManyChannelFieldChoices(field.fieldId, LanguageTexts()).isEmpty()
        ? QLatin1Char('"') + field.value.text + QLatin1Char('"')
        : QStringLiteral("#%1").arg(field.value.index);
    return ManyChannelFieldName(field.fieldId) + QLatin1Char(' ') + value;
}

} // namespace

// A channel field's value from the text the grid shows, by the field's `show --json` name.
class TestChannelFieldValues : public QObject {
    Q_OBJECT

private slots:
    void valueOfText_data()
    {
        // Each row's outcome is either "Field #index", "Field \"text\"" or "refused: " followed by
        // the message.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Raw bytes of a language file, in the form shown in the OffsetMode row; most rows leave
        // it empty.
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("outcome");

        // Matching ignores letter case and surrounding blanks, so " HIGH " finds the list entry at
        // position 2.
        QTest::newRow("list entry, any case, blanks around") << "power" << " HIGH " << QByteArray() << "Power #2";
        // The language bytes give the list's entries other words, and the lower-case "getrennt"
        // still finds "Getrennt" at position 1.
        QTest::newRow("entry in the language's words") << "OffsetMode" << "getrennt"
            << QByteArray("[OTHER]\n1755=Versatz\n1756=Getrennt\n") << "OffsetMode #1";
        QTest::newRow("tone") << "DeCTCSS" << "88.5" << QByteArray() << "DeCTCSS #9";
        // The grid's list below leaves out 6.25 KHz, yet the stored index counts the full list, so
        // "12.5 KHz" is stored as #4 and not as its place among the offered entries.
        QTest::newRow("step keeps the full list's position") << "Step" << "12.5 KHz" << QByteArray() << "Step #4";
        // Free-text fields keep the text exactly as typed, with no padding to six decimals.
        QTest::newRow("frequency as typed") << "FreTx" << "145.5" << QByteArray() << "FreTx \"145.5\"";
        QTest::newRow("name as typed") << "Name" << "CALL" << QByteArray() << "Name \"CALL\"";
        QTest::newRow("receive frequency as typed") << "FreRx" << "145" << QByteArray() << "FreRx \"145\"";
        // The refusal names every field the parser knows, in its own order.
        QTest::newRow("unknown field") << "Colour" << "red" << QByteArray()
            << "refused: unknown field \"Colour\" (fields: FreRx, FreTx, Offset, OffsetMode, DUP, DeCTCSS, EnCTCSS, DeCDCSS, "
               "EnCDCSS, Name, Power, Scan, WN, Step, SQLType)";
        QTest::newRow("entry not in its list") << "WN" << "Medium" << QByteArray()
            << "refused: WN \"Medium\" is not in its list (Wide, Narrow)";
        QTest::newRow("step the grid does not offer") << "Step" << "6.25 KHz" << QByteArray()
            << "refused: Step \"6.25 KHz\" is not in its list (Auto, 5 KHz, 10 KHz, 12.5 KHz, 15 KHz, 20 KHz, 25 KHz, "
               "50 KHz, 100 KHz)";
        // A comma is not taken as a decimal point, so "0,6" is refused rather than read as 0.6.
        QTest::newRow("offset not a number") << "Offset" << "0,6" << QByteArray()
            << "refused: Offset \"0,6\" is not a number of MHz";
        // '#' is outside the allowed characters, so the whole name is refused.
        QTest::newRow("not a channel name") << "Name" << "a#" << QByteArray()
            << "refused: Name \"a#\" is not a channel name (at most 6 of 0-9, A-Z, a-z, blank, - + * / @, or letters "
               "with accents, which are spelt plain)";
        // The name is spelt when it is stored, as the grid's editor spells it.
        QTest::newRow("name with an accent") << "Name" << QStringLiteral("Z\u00FCrich") << QByteArray()
            << QStringLiteral("Name \"Z\u00FCrich\"");
        // Seven characters are one more than the six allowed; the name is refused, not cut short.
        QTest::newRow("name of more than six characters") << "Name" << "Zurich1" << QByteArray()
            << "refused: Name \"Zurich1\" is not a channel name (at most 6 of 0-9, A-Z, a-z, blank, - + * / @, or letters "
               "with accents, which are spelt plain)";
    }

    void valueOfText()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QByteArray, language);
        QFETCH(QString, outcome);
        // Comparing the flattened string means a failure prints the whole outcome that was
        // actually produced.
        QCOMPARE(Outcome(ParseChannelFieldValue(field, text, LanguageTexts::FromBytes(language))), outcome);
    }
};

QTEST_MAIN(TestChannelFieldValues)
#include "tst_channelfieldvalues.moc"
