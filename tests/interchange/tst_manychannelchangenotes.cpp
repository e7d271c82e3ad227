#include "core/BankOps.h"
#include "core/ManyChannelChange.h"
#include "interchange/ManyChannelChangeNotes.h"
#include "lang/LanguageTexts.h"
#include "support/TestChannels.h"
#include "values/ChannelLabel.h"

#include <QtTest>

using namespace zw7j;

// The lines a change of many channels leaves for the user, in the window's language.
class TestManyChannelChangeNotes : public QObject {
    Q_OBJECT

private slots:
    void linesNameEachChannelFieldAndStoredText()
    {
        DataCopy copy;
        copy.AppendRow(ChannelRow(1, 145.0), 145.0);
        copy.AppendRow(ChannelRow(221, 145.5), 145.5);
        // Offset mode 1 is undone by Plus; the name is no radio name; the VFO row has no name or banks.
        const ManyChannelChangeRequest request{
            {{FieldOffsetMode, FieldValue::Index(1)}, {FieldDup, FieldValue::Index(0)}, {FieldName, FieldValue::Text(QStringLiteral("a#"))}},
            {{3, true}}};
        const ManyChannelChangeReport report = ApplyManyChannelChange(copy, BandLimits(), LanguageTexts::FromBytes(QByteArray()), {1, 221}, request);
        // The stored text reads as the grid shows it in the window's language.
        const LanguageTexts language = LanguageTexts::FromBytes("[OTHER]\n1755=Versatz\n1756=Getrennt\n");
        const QString vfo = ChannelLabel(221);
        QCOMPARE(ManyChannelChangeNoteLines(copy, report, language), QStringList({
            QStringLiteral("channel 1: Name refused"),
            QStringLiteral("channel 1: OffsetMode stored as \"Versatz\""),
            QStringLiteral("channel %1: Name skipped, not editable on this channel").arg(vfo),
            QStringLiteral("channel %1: OffsetMode stored as \"Versatz\"").arg(vfo),
            QStringLiteral("channel %1: bank 3 skipped, not editable on this channel").arg(vfo),
        }));
        QCOMPARE(ManyChannelChangeSummary(report, 5),
            QStringLiteral("Channels selected: 5. Channels where a value was skipped, refused or stored differently: 2."));
    }

    void summarySaysWhenNothingChanged()
    {
        DataCopy copy;
        copy.AppendRow(ChannelRow(1, 145.0), 145.0);
        const ManyChannelChangeRequest request{{{FieldName, FieldValue::Text(QStringLiteral("a#"))}}, {}};
        const ManyChannelChangeReport report = ApplyManyChannelChange(copy, BandLimits(), LanguageTexts::FromBytes(QByteArray()), {1, 2}, request);
        QCOMPARE(ManyChannelChangeSummary(report, 2), QStringLiteral("Channels selected: 2. Channels where a value was skipped, "
                                                              "refused or stored differently: 1. Nothing was changed."));

        // Channel 1 put into a bank is a change, although no row changed; the VFO row has no banks.
        copy.AppendRow(ChannelRow(221, 145.5), 145.5);
        const ManyChannelChangeReport banked = ApplyManyChannelChange(copy, BandLimits(), LanguageTexts::FromBytes(QByteArray()), {1, 221},
            {{}, {{4, true}}});
        QCOMPARE(ManyChannelChangeSummary(banked, 2), QStringLiteral("Channels selected: 2. Channels where a value was skipped, "
                                                              "refused or stored differently: 1."));
    }

    void noteOfAChannelNoLongerThereHasNoValue()
    {
        const ManyChannelChangeReport report{true, {{7, FieldPower, 0, ManyChannelOutcome::StoredDifferently}}};
        QCOMPARE(ManyChannelChangeNoteLines(DataCopy(), report, LanguageTexts()),
            QStringList{QStringLiteral("channel 7: Power stored differently")});
    }
};

QTEST_MAIN(TestManyChannelChangeNotes)
#include "tst_manychannelchangenotes.moc"
