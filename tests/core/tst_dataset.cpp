/*
 * Exercises DataSet and DataCopy: row removal with FreTx kept parallel to rows, counting memory
 * channels, CommitToSaved stamping the radio identity into SavedCopy, and RestoreFromSaved
 * refusing an unknown band variant. IsModified compares the working copy with the saved one. Its
 * table makes one change per row to a fresh ThreeChannels set, covering changes that must count
 * and ones that must be ignored: trailing blanks, reserved words, row order and a channel's slot
 * within a bank. ModelNameFromCode is checked last against exact, padded, NUL-cut, lower-case and
 * empty codes.
 */
#include "core/DataSet.h"
#include "core/ModelTable.h"
#include "support/TestChannels.h"

#include <QTest>
#include <map>

using namespace zw7j;

namespace {

// A saved and working copy holding the same three channels, one of them in bank 2.
DataSet ThreeChannels()
{
    DataSet data;
    data.working.AppendRow(ChannelRow(1, 145.5), 145.5);
    // Channel 7 is split: it sends on 434.5.
    data.working.AppendRow(ChannelRow(7, 433.5), 434.5);
    // 221 is not a memory channel, which countsMemoryChannelsOnly relies on.
    data.working.AppendRow(ChannelRow(221, 144.0), 144.0);
    // Banks is indexed from 0: Banks[1] is bank 2, and its slot 0 holds channel 7.
    data.working.header.Banks[1][0] = 7;
    // The saved copy now equals the working one, so IsModified starts false.
    data.CommitToSaved(RadioIdentity{});
    return data;
}

} // namespace

class TestDataSet : public QObject {
    Q_OBJECT
private slots:
    void removeRowKeepsOrderAndTransmitFrequencies()
    {
        DataCopy copy;
        for (int n = 1; n <= 13; ++n)
            copy.AppendRow(ChannelRow(n, 400.0 + n), 500.0 + n);
        // RemoveRow takes a channel number; removing channel 1 moves every later row and its tx
        // down one slot.
        copy.RemoveRow(1);
        QCOMPARE(copy.RowCount(), 12);
        for (int slot = 0; slot < 12; ++slot) {
            // Slot k now holds channel k+2 with tx 502+k; for example, slot 0 holds channel 2 with
            // tx 502.
            QCOMPARE(copy.rows[slot].ChNum, slot + 2);
            QCOMPARE(copy.FreTx[slot], 502.0 + slot);
        }
        // A channel number with no row changes nothing.
        copy.RemoveRow(99);
        QCOMPARE(copy.RowCount(), 12);
        QCOMPARE(copy.FindRow(99), -1);
        QCOMPARE(copy.FindRow(13), 11);
    }

    void countsMemoryChannelsOnly()
    {
        const DataSet data = ThreeChannels();
        // Channels 1 and 7 count, and 221 does not.
        QCOMPARE(data.working.CountMemoryChannels(), 2);
    }

    void commitStampsModelAndVariant()
    {
        DataSet data = ThreeChannels();
        RadioIdentity identity;
        identity.SupportedModel = QStringLiteral("QN-80K  ");
        // Committing again copies the identity's model code into the saved header, blanks
        // included.
        data.CommitToSaved(identity);
        QCOMPARE(data.SavedCopy.header.ModelCode, QStringLiteral("QN-80K  "));
        QCOMPARE(data.SavedCopy.header.BandVariant, int16_t(0));
    }

    void restoreRefusesAnUnknownBandPlan()
    {
        DataSet data = ThreeChannels();
        data.SavedCopy.header.BandVariant = 1;
        RadioIdentity identity;
        QVERIFY(!data.RestoreFromSaved(identity));
        // After the refusal, the identity holds the variant-0 band text.
        QCOMPARE(identity.BandText, kBandTextVariant0);
        data.SavedCopy.header.BandVariant = 0;
        QVERIFY(data.RestoreFromSaved(identity));
        // Once the restore is accepted, the limits give 480 as the first band top.
        QCOMPARE(identity.limits.BandHigh[0], 480.0);
    }

    void rowsInAnotherOrderAreNotAChange()
    {
        DataSet data = ThreeChannels();
        // Rows and FreTx are swapped together, so each tx stays with its channel.
        std::swap(data.working.rows[0], data.working.rows[2]);
        std::swap(data.working.FreTx[0], data.working.FreTx[2]);
        // Row order alone is not a change; the argument is the band variant.
        QVERIFY(!data.IsModified(0));
    }

    void isModified_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("modified");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("trailing blanks on a name") << "name-blanks" << false;
        QTest::newRow("reserved words") << "reserved" << false;
        QTest::newRow("name") << "name" << true;
        QTest::newRow("transmit frequency") << "fretx" << true;
        QTest::newRow("receive frequency") << "frerx" << true;
        QTest::newRow("step") << "step" << true;
        QTest::newRow("zonar mode") << "zonar" << true;
        QTest::newRow("P3 channel") << "pchannel" << true;
        QTest::newRow("DTMF memory") << "dtmf" << true;
        QTest::newRow("password padding") << "password-blanks" << false;
        QTest::newRow("a row removed") << "remove" << true;
        QTest::newRow("added to a bank") << "bank-add" << true;
        QTest::newRow("removed from a bank") << "bank-remove" << true;
        QTest::newRow("moved to another slot of its bank") << "bank-move" << false;
        QTest::newRow("band variant") << "variant" << true;
        // Every other field the check compares, one row each, so that none can drop out unseen.
        for (const char* field : {"InUse", "Scan", "Power", "EnCTCSS", "DeCTCSS", "EnCDCSS", "DeCDCSS",
                 "OffsetMode", "DUP", "WN", "SQLType"})
            QTest::newRow(field) << QStringLiteral("row:") + QLatin1String(field) << true;
        QTest::newRow("offset") << "offset" << true;
        QTest::newRow("channel number") << "chnum" << true;
        QTest::newRow("a setting between CW ID and password") << "vox" << true;
        QTest::newRow("a setting after the DTMF memories") << "sql" << true;
        QTest::newRow("CW ID") << "cwid" << true;
        QTest::newRow("password") << "password" << true;
    }

    void isModified()
    {
        QFETCH(QString, change);
        QFETCH(bool, modified);
        DataSet data = ThreeChannels();
        DataCopy& w = data.working;
        // Band variant passed to IsModified; only the variant row changes it.
        int16_t variant = 0;
        if (change == "name-blanks") {
            w.rows[0].Name = QStringLiteral("CALL    ");
            // The two names differ only in trailing blanks, which the comparison ignores.
            data.SavedCopy.rows[0].Name = QStringLiteral("CALL");
        } else if (change == "reserved") {
            w.rows[1].Reserved[3] = 9;
        } else if (change == "name") {
            w.rows[0].Name = QStringLiteral("CALL    ");
        } else if (change == "fretx") {
            // 433.5 is channel 7's rx, so this makes it no longer split, which is a change.
            w.FreTx[1] = 433.5;
        } else if (change == "frerx") {
            w.rows[1].FreRx = 433.525;
        } else if (change == "step") {
            w.rows[2].Step = 3;
        } else if (change == "zonar") {
            w.header.Options.ZonarMode = 1;
        } else if (change == "pchannel") {
            w.header.Options.PChannel[2] = 5;
        } else if (change == "dtmf") {
            w.header.Options.DtmfMemories[8] = QStringLiteral("123");
        } else if (change == "password-blanks") {
            // Password padding is ignored like name padding.
            w.header.Options.Password = QStringLiteral("12  ");
            data.SavedCopy.header.Options.Password = QStringLiteral("12");
        } else if (change == "remove") {
            w.RemoveRow(7);
        } else if (change == "bank-add") {
            // Adds channel 1 to bank 5.
            w.header.Banks[4][0] = 1;
        } else if (change == "bank-remove") {
            w.header.Banks[1][0] = 0;
        } else if (change == "bank-move") {
            w.header.Banks[1][0] = 0;
            // Channel 7 moves within bank 2 from slot 0 to slot 15; its membership is unchanged,
            // so this does not count.
            w.header.Banks[1][15] = 7;
        } else if (change == "variant") {
            variant = 1;
        } else if (change.startsWith("row:")) {
            const std::map<QString, int16_t ChannelRecord::*> fields{{"InUse", &ChannelRecord::InUse},
                {"Scan", &ChannelRecord::Scan}, {"Power", &ChannelRecord::Power}, {"EnCTCSS", &ChannelRecord::EnCTCSS},
                {"DeCTCSS", &ChannelRecord::DeCTCSS}, {"EnCDCSS", &ChannelRecord::EnCDCSS},
                {"DeCDCSS", &ChannelRecord::DeCDCSS}, {"OffsetMode", &ChannelRecord::OffsetMode},
                {"DUP", &ChannelRecord::DUP}, {"WN", &ChannelRecord::WN}, {"SQLType", &ChannelRecord::SQLType}};
            int16_t& value = w.rows[1].*fields.at(change.mid(4));
            // XOR with 1 always changes the value (0 and 1 swap, as do 2 and 3), so every listed
            // field differs.
            value = int16_t(value ^ 1);
        } else if (change == "offset") {
            // One 25 kHz step.
            w.rows[1].Offset += 0.025;
        } else if (change == "chnum") {
            // Renumbers channel 221 to 9.
            w.rows[2].ChNum = 9;
        } else if (change == "vox") {
            w.header.Options.Vox = 1;
        } else if (change == "sql") {
            w.header.Options.SqlLevel = 4;
        } else if (change == "cwid") {
            w.header.Options.CwId = QStringLiteral("AB1CD ");
        } else if (change == "password") {
            w.header.Options.Password = QStringLiteral("1234");
        }
        QCOMPARE(data.IsModified(variant), modified);
    }

    void bankHoldingManyChannelsComparesWithoutError()
    {
        DataSet data = ThreeChannels();
        // Fills every slot of bank 1 with channels 1 to kBankSlots, most of which have no row, and
        // the comparison must still work.
        for (int slot = 0; slot < kBankSlots; ++slot)
            data.working.header.Banks[0][slot] = static_cast<int16_t>(slot + 1);
        data.CommitToSaved(RadioIdentity{});
        QVERIFY(!data.IsModified(0));
    }

    void modelTable_data()
    {
        QTest::addColumn<QString>("modelCode");
        QTest::addColumn<QString>("name");
        // The lookup ignores trailing blanks and anything from a NUL on, but is case-sensitive; an
        // empty code gives Unknown.
        QTest::newRow("exact") << "QN-80K" << "ZW-7J";
        QTest::newRow("blank padded") << "QN-80K  " << "ZW-7J";
        QTest::newRow("cut at NUL") << QStringLiteral("QN-80K") + QChar(0) + QStringLiteral("xyz") << "ZW-7J";
        QTest::newRow("lower case") << "qn-80k" << "Unknown";
        QTest::newRow("another model") << "J-906" << "ZW-91";
        QTest::newRow("empty") << "" << "Unknown";
    }

    void modelTable()
    {
        QFETCH(QString, modelCode);
        QFETCH(QString, name);
        QCOMPARE(ModelNameFromCode(modelCode), name);
    }
};

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
