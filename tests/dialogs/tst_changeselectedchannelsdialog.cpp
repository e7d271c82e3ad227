/*
 * Drives the change-selected-channels dialog from the keyboard, as a user would, and checks the
 * request it builds. Child fails the whole run at once when a named widget is missing. ShowActive
 * makes the dialog the active window so key clicks reach it. Give checks a field's group box with
 * Space, then picks a list entry or types into the text box. The tests cover unlocking the
 * controls, how each value is stored, the order of fields and banks in the request, when OK opens,
 * captions and shortcuts, the tab order and the size of the field area.
 */
#include "support/TabWalk.h"

#include "core/ManyChannelChange.h"
#include "dialogs/ChangeSelectedChannelsDialog.h"
#include "dialogs/KeyFilteredEdit.h"
#include "lang/LanguageTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace zw7j;

namespace {

// qFatal ends the whole test program rather than failing one test. A misnamed child is therefore
// reported by its name, not as a null pointer used later.
template <class T>
T* Child(const QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child)
        qFatal("no child %s", qPrintable(name));
    return child;
}

// The field's value control: its list or its text box.
QWidget* ValueControl(const QDialog& dialog, const char* field)
{
    const QString name = QLatin1String(field);
    // A field with a fixed set of values has a combo box named "<field>Choice". Any other field
    // falls back to a KeyFilteredEdit named "<field>Edit", and a field with neither ends the run
    // through Child.
    if (auto* list = dialog.findChild<QComboBox*>(name + QLatin1String("Choice")))
        return list;
    return Child<KeyFilteredEdit>(dialog, name + QLatin1String("Edit"));
}

QGroupBox* Box(const QDialog& dialog, const QString& name)
{
    return Child<QGroupBox>(dialog, name);
}

void ShowActive(QWidget& window)
{
    window.show();
    // Key clicks go to the focus widget of the active window, so the dialog must be active before
    // typing. A failing QVERIFY in a void helper only returns from the helper: the failure is
    // recorded, but the caller goes on.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Checks the field's box from the keyboard and gives it the value: picks the list entry or types.
void Give(QDialog& dialog, const char* field, const QString& value)
{
    QGroupBox* box = Box(dialog, QLatin1String(field) + QLatin1String("Box"));
    box->setFocus();
    // Space toggles a checkable group box like a click on its check box. The box must start
    // unchecked, or this turns it off and the QVERIFY below fails.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QWidget* control = ValueControl(dialog, field);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int entry = list->findText(value);
        QVERIFY2(entry >= 0, qPrintable(value));
        list->setCurrentIndex(entry);
    } else {
        control->setFocus();
        // Getting the focus selects the box's text once events run: before typing, as a user would.
        QCoreApplication::processEvents();
        QTest::keyClicks(control, value);
    }
}

} // namespace

class TestChangeSelectedChannelsDialog : public QObject {
    Q_OBJECT

    const LanguageTexts m_english = LanguageTexts::FromBytes(QByteArray());

private slots:
    void spaceOnABoxUnlocksItsControl()
    {
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        ShowActive(dialog);
        // Every field starts locked. Space on its box unlocks the value control, and a second
        // Space locks it again. The add-to-bank list is still locked after the loop because its
        // own box was never checked.
        for (const ManyChannelField& field : kManyChannelFields) {
            QGroupBox* box = Box(dialog, QLatin1String(field.name) + QLatin1String("Box"));
            QWidget* control = ValueControl(dialog, field.name);
            QVERIFY2(!control->isEnabled(), field.name);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY2(control->isEnabled(), field.name);
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY2(!control->isEnabled(), field.name);
        }
        QVERIFY(!Child<QComboBox>(dialog, QStringLiteral("addToBankChoice"))->isEnabled());
    }

    // Each row gives a field, the value to give it, and what the single request entry must hold.
    // For list fields that is the field id and a list position, with empty text. For typed fields
    // it is the filtered text. For example, "a#b!cdefgh" loses # and ! and is cut to "abcdef",
    // "14x5.5y" loses its letters to give "145.5", and "0.60000000001" keeps its first nine
    // characters, "0.6000000".
    void requestHoldsTheCheckedFieldAsStored_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("fieldId");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("power from its language list") << "Power" << "Low" << int(FieldPower) << 0 << "";
        QTest::newRow("offset mode") << "OffsetMode" << "Split" << int(FieldOffsetMode) << 1 << "";
        // The editor's list has no 6.25 KHz: its fourth entry is the field's fifth.
        QTest::newRow("step keeps the full list's position") << "Step" << "12.5 KHz" << int(FieldStep) << 4 << "";
        QTest::newRow("decode DCS") << "DeCDCSS" << "023" << int(FieldDeDcs) << 1 << "";
        QTest::newRow("name typed") << "Name" << "Rpt 1" << int(FieldName) << 0 << "Rpt 1";
        QTest::newRow("name keeps radio characters, six") << "Name" << "a#b!cdefgh" << int(FieldName) << 0 << "abcdef";
        QTest::newRow("frequency typed, letters refused") << "FreTx" << "14x5.5y" << int(FieldFreTx) << 0 << "145.5";
        QTest::newRow("offset at most nine characters") << "Offset" << "0.60000000001" << int(FieldOffset) << 0 << "0.6000000";
    }

    void requestHoldsTheCheckedFieldAsStored()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, fieldId);
        QFETCH(int, position);
        QFETCH(QString, text);
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        ShowActive(dialog);
        Give(dialog, qPrintable(field), value);
        const ManyChannelChangeRequest request = dialog.request();
        QCOMPARE(request.fields.size(), std::size_t(1));
        QCOMPARE(request.fields[0].fieldId, fieldId);
        QCOMPARE(request.fields[0].value.text, text);
        // Typed fields carry their value in the text, so the index is compared only for list
        // fields.
        if (text.isEmpty())
            QCOMPARE(request.fields[0].value.index, position);
        QVERIFY(request.banks.empty());
        // One checked field with a valid value is enough to enable OK.
        QVERIFY(Child<QPushButton>(dialog, QStringLiteral("okButton"))->isEnabled());
    }

    void requestFollowsTheGridsColumnOrderAndBanks()
    {
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        ShowActive(dialog);
        Give(dialog, "SQLType", QStringLiteral("TSQL"));
        Give(dialog, "FreTx", QStringLiteral("145"));
        Give(dialog, "addToBank", QStringLiteral("Bank 3"));
        Give(dialog, "removeFromBank", QStringLiteral("Bank 10"));
        // A box checked and then unchecked asks for nothing.
        Give(dialog, "Scan", QStringLiteral("Skip"));
        QTest::keyClick(Box(dialog, QStringLiteral("ScanBox")), Qt::Key_Space);
        // SQL type was given before TX frequency, yet the request lists FreTx first. The request
        // follows the grid's column order, not the order in which boxes were checked, and the
        // unchecked Scan box adds nothing.
        const ManyChannelChangeRequest request = dialog.request();
        QCOMPARE(request.fields.size(), std::size_t(2));
        QCOMPARE(request.fields[0].fieldId, int(FieldFreTx));
        QCOMPARE(request.fields[1].fieldId, int(FieldSqlType));
        // TSQL is stored as position 3 of the SQL type field.
        QCOMPARE(request.fields[1].value.index, 3);
        QCOMPARE(request.banks.size(), std::size_t(2));
        // A bank entry takes its number from the list text ("Bank 3" gives 3). member is true for
        // an addition and false for a removal.
        QCOMPARE(request.banks[0].bank, 3);
        QVERIFY(request.banks[0].member);
        QCOMPARE(request.banks[1].bank, 10);
        QVERIFY(!request.banks[1].member);
    }

    void okOnlyForARequestThatCanBeApplied()
    {
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        ShowActive(dialog);
        auto* ok = Child<QPushButton>(dialog, QStringLiteral("okButton"));
        auto* problem = Child<QLabel>(dialog, QStringLiteral("problemLabel"));
        // Each state is checked twice: the problem label shows the reason, and OK is enabled
        // exactly when that reason is empty.
        const auto expect = [&](const QString& why) {
            QCOMPARE(problem->text(), why);
            QCOMPARE(ok->isEnabled(), why.isEmpty());
        };
        expect(QStringLiteral("Check the fields to change."));
        // A checked Offset with no text is already a problem. Checking Power does not clear it,
        // and neither does a lone ".", which is not yet a number. Only ".6" passes.
        Give(dialog, "Offset", QString());
        expect(QStringLiteral("Offset needs a number of MHz."));
        Give(dialog, "Power", QStringLiteral("High"));
        expect(QStringLiteral("Offset needs a number of MHz."));
        QTest::keyClicks(ValueControl(dialog, "Offset"), QStringLiteral("."));
        expect(QStringLiteral("Offset needs a number of MHz."));
        QTest::keyClicks(ValueControl(dialog, "Offset"), QStringLiteral("6"));
        expect(QString());
        Give(dialog, "addToBank", QStringLiteral("Bank 2"));
        Give(dialog, "removeFromBank", QStringLiteral("Bank 2"));
        expect(QStringLiteral("Bank 2 cannot be added to and removed from at once."));
        // Moving the remove list to its first entry ends the clash with the add list.
        Child<QComboBox>(dialog, QStringLiteral("removeFromBankChoice"))->setCurrentIndex(0);
        expect(QString());
        // An empty name is a name: it clears the channels' names.
        Give(dialog, "Name", QString());
        expect(QString());
    }

    void captionsComeFromTheGridsHeadersWithDistinctShortcuts()
    {
        // With 12 selected channels the intro line starts with that count. The "&" is stripped
        // from the caption because only the caption text is compared here.
        ChangeSelectedChannelsDialog dialog(m_english, 12);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change Selected Channels"));
        QVERIFY(Child<QLabel>(dialog, QStringLiteral("introLabel"))->text().startsWith(QStringLiteral("Selected channels: 12.")));
        QCOMPARE(Box(dialog, QStringLiteral("FreTxBox"))->title().remove(QLatin1Char('&')), QStringLiteral("TX Frequency"));
        QCOMPARE(ValueControl(dialog, "DeCTCSS")->accessibleName(), QStringLiteral("Decode CTCSS"));
        QSet<QChar> letters;
        int marked = 0;
        // The "&" marks each box's Alt shortcut letter. The uppercase letters are collected in a
        // set, and its size must equal the number of marked boxes, so no two boxes share a letter,
        // ignoring case. At least 12 boxes must have a shortcut.
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            const qsizetype at = box->title().indexOf(QLatin1Char('&'));
            if (at < 0)
                continue;
            ++marked;
            letters.insert(box->title().at(at + 1).toUpper());
        }
        QCOMPARE(letters.size(), marked);
        QVERIFY(marked >= 12);
    }

    void shortcutChecksItsBox()
    {
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        ShowActive(dialog);
        QGroupBox* power = Box(dialog, QStringLiteral("PowerBox"));
        const QString title = power->title();
        // The letter is read from the title, so the test holds whatever letter the dialog assigns.
        // Qt key codes for A to Z equal the uppercase character codes, hence toUpper().unicode().
        const QChar letter = title.at(title.indexOf(QLatin1Char('&')) + 1);
        QTest::keyClick(&dialog, Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
        QVERIFY(power->isChecked());
        QVERIFY(ValueControl(dialog, "Power")->isEnabled());
    }

    void tabGoesDownTheFirstColumnThenTheSecond()
    {
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        ShowActive(dialog);
        QStringList expected;
        for (const ManyChannelField& field : kManyChannelFields)
            expected << QLatin1String(field.name) + QLatin1String("Box");
        // Expected stops: every field box in kManyChannelFields order, then the two bank boxes,
        // then Cancel.
        expected << QStringLiteral("addToBankBox") << QStringLiteral("removeFromBankBox") << QStringLiteral("cancelButton");
        // It opens on the first field.
        QCOMPARE(QApplication::focusWidget(), Box(dialog, expected.first()));
        const QStringList reached = TabWalk(expected.size());
        // Disabled controls and OK (nothing is checked) are passed over.
        QCOMPARE(reached, expected);
    }

    void fieldsFitA1024By768Screen()
    {
        // The fields unscrolled, with room left for the line above them, the buttons and the frame.
        ChangeSelectedChannelsDialog dialog(m_english, 4);
        // The scroll area is the child with an empty object name. The size hint of its inner
        // widget is the room the fields need without scrolling. The limit of 1000 by 620 leaves 24
        // pixels across and 148 down of a 1024 by 768 screen for the frame, the intro line and the
        // buttons.
        const QSize whole = Child<QScrollArea>(dialog, QString())->widget()->sizeHint();
        QVERIFY2(whole.width() <= 1000 && whole.height() <= 620, qPrintable(QStringLiteral("%1x%2").arg(whole.width()).arg(whole.height())));
    }
};

QTEST_MAIN(TestChangeSelectedChannelsDialog)
#include "tst_changeselectedchannelsdialog.moc"
