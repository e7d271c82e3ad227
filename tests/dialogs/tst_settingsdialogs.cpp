/*
 * Drives the function settings, DTMF memory and bank dialogs through Qt Test. Some cases run a
 * dialog on its own over a DataCopy built by TableOf. Others start a Program, whose main window
 * opens the dialog modally from an action. Helpers in the anonymous namespace find children by
 * object name, imitate user picks and keys, and use WhenModal to schedule work inside a modal
 * exec(). The standalone cases check what each dialog shows and what its work() copy holds. The
 * Program cases check that only OK reaches the data set, and that the result comes back the same
 * through a data file and an encoded image.
 */
#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "shell/TempProgramFolder.h"

#include "ui/DesktopControlHabits.h"
#include "ui/ScreenReaderNotice.h"
#include "dialogs/BankDialog.h"
#include "dialogs/FunctionSettingsDialog.h"
#include "dialogs/DtmfMemoryDialog.h"
#include "dialogs/KeyFilteredEdit.h"
#include "codec/Codec.h"
#include "core/BankOps.h"
#include "interchange/ChannelColumns.h"
#include "startup/Startup.h"
#include "files/DataFile.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "lang/LanguageTexts.h"
#include "shell/MainWindow.h"
#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

using namespace zw7j;

// Keys go to the widget with the keyboard focus.
static QWidget* const kFocused = nullptr;

namespace {

// The exact message the prompter must receive when two pager tones of one pair are picked equal.
const QString kSameTone = QStringLiteral("Cannot be the same, the operation is incorrect!");

// Finds a child at any depth by object name and aborts the whole run through qFatal on a miss, so
// a renamed widget fails loudly instead of crashing on a null pointer later.
template <class T>
T* Child(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// What a user's pick does: the list shows the entry and reports it as chosen.
void Pick(QComboBox* list, int position)
{
    // setCurrentIndex alone emits only currentIndexChanged. Emitting activated as well makes the
    // pick look like a user's to code listening on either signal.
    list->setCurrentIndex(position);
    emit list->activated(position);
}

void PickText(QComboBox* list, const QString& text)
{
    const int position = list->findText(text);
    // On a miss, QVERIFY2 reports the text and returns from this function, so Pick is never
    // reached.
    QVERIFY2(position >= 0, qPrintable(text));
    Pick(list, position);
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text();
    return entries;
}

// The channel numbers the entries carry, in the list's order.
QList<int> Channels(const QListWidget& list)
{
    QList<int> channels;
    for (int row = 0; row < list.count(); ++row)
        channels << list.item(row)->data(Qt::UserRole).toInt();
    return channels;
}

QListWidgetItem* Item(const QListWidget& list, int chNum)
{
    // indexOf gives -1 when no entry carries the number; the cast only narrows the index type.
    const int row = static_cast<int>(Channels(list).indexOf(chNum));
    if (row < 0)
        qFatal("no entry for channel %d", chNum);
    return list.item(row);
}

void SelectChannels(QListWidget& list, const QList<int>& chNums)
{
    // The selection is cleared first, so only the given channels end up selected.
    list.clearSelection();
    for (int chNum : chNums)
        Item(list, chNum)->setSelected(true);
}

void ClickEntry(QListWidget& list, int chNum, Qt::KeyboardModifiers keys = {})
{
    // The list is scrolled first so that the item's visual rectangle lies inside the viewport,
    // where the click at its centre lands on it.
    list.scrollToItem(Item(list, chNum));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, list.visualItemRect(Item(list, chNum)).center());
}

// Runs `act` on the modal dialog of type T as soon as it is open (it runs inside exec()).
template <class T>
void WhenModal(std::function<void(T&)> act)
{
    // A zero-delay single shot fires once an event loop runs, which is the loop of the modal
    // dialog's exec(). WhenModal must therefore be called before the action that opens the dialog,
    // and the callback finds the dialog as the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("the expected dialog is not open");
        act(*dialog);
    });
}

// Opens the DTMF dialog of `options`, sets memory `row` to `text` and presses its OK.
void EditDtmfMemory(FunctionSettingsDialog& options, int row, const QString& text)
{
    // The edit is scheduled before the button is clicked, because the click blocks inside the DTMF
    // dialog's exec() until its OK closes it. The row number counts from 1, so row 1 is
    // DtmfMemories[0].
    WhenModal<DtmfMemoryDialog>([row, text](DtmfMemoryDialog& dtmf) {
        dtmf.editMemory(row);
        auto* edit = Child<KeyFilteredEdit>(dtmf, "memoryEdit");
        // Selecting all first makes the typed text replace whatever the memory held.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Child<QPushButton>(dtmf, "okButton")->click();
    });
    Child<QPushButton>(options, "dtmfButton")->click();
}

// Types each character as its own key, also characters no keyboard layout of the test has.
void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // Key_unknown carries no key code, so only the event's text reaches the widget. No release
        // is sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Builds a table with one row per channel number, each made with 145.0, which the channel entries
// show as 145.00000.
DataCopy TableOf(std::initializer_list<int> channels)
{
    DataCopy data;
    for (int chNum : channels)
        data.AppendRow(ChannelRow(chNum, 145.0), 145.0);
    return data;
}

} // namespace

class TestSettingsDialogs : public QObject {
    Q_OBJECT

    TempProgramFolder m_folder;
    // m_folder is declared before m_texts and so is built first, which the language file path
    // relies on.
    LanguageTexts m_texts{m_folder.filePath(QStringLiteral("language/english.ini"))};
    ScriptedPrompter m_prompter;

    // A private folder that initTestCase makes QSettings use, so stored settings start empty and
    // stay out of the user's own settings.
    QTemporaryDir m_settingsHome;

    // A started program with its window, as a user has it.
    struct Program {
        TempProgramFolder folder;
        AppState state;
        ScriptedPrompter prompter;
        std::unique_ptr<MainWindow> window;
        // RunStartup fills the state from the program folder before the main window is built over
        // that state and the prompter.
        Program()
        {
            RunStartup(state, folder.path());
            window = std::make_unique<MainWindow>(state, prompter);
        }
        // Reads the banks column of the grid's model at the channel's row, which is the text the
        // grid shows.
        QString bankCell(int chNum) const
        {
            const QAbstractItemModel* model = window->grid().model();
            return model->data(model->index(ChannelTableModel::RowOfChannel(chNum), ColBanks)).toString();
        }
    };

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(QStringLiteral("zw7j-test"));
        // User-scope native settings for the names set above are redirected into m_settingsHome.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsHome.path());
        // As the main window keeps them for every dialog.
        KeepDesktopControlHabits();
    }

    // Runs before each test, so the prompter's recorded questions start empty every time.
    void init() { m_prompter = ScriptedPrompter{}; }

    void opensWithTheStoredChoicesAndCaptions()
    {
        DataCopy data = TableOf({1});
        OptionSettings& stored = data.header.Options;
        // Stored values are list positions: position 7 of the RF squelch list reads S-8, and 30
        // picks the 30 min entry.
        stored.RfSql = 7;
        stored.Tot = 30;
        stored.EdgeBeep = 1;
        // Trailing spaces of the CW ID are not shown, nor are the NUL and space after the
        // password's digits.
        stored.CwId = QStringLiteral("AB12  ");
        stored.Password = QStringLiteral("12") + QChar(0) + QChar(' ');
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        QCOMPARE(dialog.windowTitle(), m_texts.LanguageText(1701));
        QCOMPARE(Child<QPushButton>(dialog, "okButton")->text(), m_texts.LanguageText(101));
        QCOMPARE(Child<QComboBox>(dialog, "rfSqlChoice")->currentText(), QStringLiteral("S-8"));
        QCOMPARE(Child<QComboBox>(dialog, "totChoice")->currentText(), QStringLiteral("30 min"));
        // Tone entries are numbered from 1, so position 49 reads 50.
        QCOMPARE(Child<QComboBox>(dialog, "pagerRxTone1Choice")->itemText(49), QStringLiteral("50 - 254.1 Hz"));
        QVERIFY(Child<QCheckBox>(dialog, "CheckEdgeBeep")->isChecked());
        QCOMPARE(Child<KeyFilteredEdit>(dialog, "cwIdEdit")->text(), QStringLiteral("AB12"));
        QCOMPARE(Child<KeyFilteredEdit>(dialog, "passwordEdit")->text(), QStringLiteral("12"));
    }

    // Values outside their lists show the first entry and come back untouched; fields the
    // dialog does not show are kept.
    void untouchedFieldsSurviveOk()
    {
        DataCopy data = TableOf({1, 201});    // no scan range is complete
        OptionSettings& stored = data.header.Options;
        // Each of these values lies outside its list or belongs to a field the dialog does not
        // show; Reserved[3] stands for the latter.
        stored.AutoPowerOff = 99;
        stored.Lamp = -3;
        stored.VfoScan = 8;
        stored.PChannel = {500, 3, 219, -1};
        stored.P3Mode = 2;
        stored.P4Menu = 46;
        stored.VoiceCompander = 1;
        stored.Scramble = 1;
        stored.EdgeBeep = 5;
        stored.DtmfDelay = 9;
        stored.Reserved[3] = 77;
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        QCOMPARE(Child<QComboBox>(dialog, "autoPowerOffChoice")->currentText(), QStringLiteral("Off"));
        QCOMPARE(Child<QComboBox>(dialog, "lampChoice")->currentText(), QStringLiteral("5 Seconds"));
        // With only channels 1 and 201 the scan list has five entries, and a stored 8 lies past
        // them, so it shows the first one.
        QCOMPARE(Child<QComboBox>(dialog, "vfoScanChoice")->count(), 5);
        QCOMPARE(Child<QComboBox>(dialog, "vfoScanChoice")->currentText(), QStringLiteral("Band"));
        Child<QPushButton>(dialog, "okButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK with nothing touched must return every field equal to the input, the out-of-range
        // ones included.
        QVERIFY(dialog.work() == stored);
    }

    void vfoScanStoresThePositionInTheFullList()
    {
        // Channels 205 to 207 make a sixth scan entry, PMS -3, appear.
        const DataCopy data = TableOf({1, 201, 205, 206, 207});
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        auto* scan = Child<QComboBox>(dialog, "vfoScanChoice");
        QCOMPARE(scan->itemText(5), QStringLiteral("PMS -3"));
        QCOMPARE(scan->count(), 6);
        Pick(scan, 5);
        // The stored value is the position in the full list, which includes entries the dialog
        // hides. Shown position 5 stores 7, while position 2, before any hidden entry, stores 2.
        QCOMPARE(dialog.work().VfoScan, int16_t(7));
        Pick(scan, 2);
        QCOMPARE(dialog.work().VfoScan, int16_t(2));
    }

    void equalPagerTonesAreRefusedAndPutBack()
    {
        DataCopy data = TableOf({1});
        data.header.Options.PagerTxTone1 = 2;
        data.header.Options.PagerTxTone2 = 3;
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        QVERIFY(m_prompter.asked.isEmpty());    // both receive tones 0: no complaint on opening
        auto* rx1 = Child<QComboBox>(dialog, "pagerRxTone1Choice");
        auto* rx2 = Child<QComboBox>(dialog, "pagerRxTone2Choice");
        auto* tx2 = Child<QComboBox>(dialog, "pagerTxTone2Choice");

        // Both receive tones open at 0 without a complaint, yet picking 0 again for tone 1 while
        // tone 2 is 0 counts as a clash.
        Pick(rx1, 0);
        QCOMPARE(m_prompter.texts(), QStringList{kSameTone});
        Pick(rx2, 5);
        // Tone 1 at 5 clashes with tone 2 at 5, so a second message comes and tone 1 returns to 0,
        // its value before the pick.
        Pick(rx1, 5);
        QCOMPARE(m_prompter.asked.size(), 2);
        QCOMPARE(rx1->currentIndex(), 0);
        Pick(rx1, 3);
        // Transmit tone 2 at 2 clashes with transmit tone 1 at 2 and returns to 3. Receive tone 1
        // and transmit tone 2 may both be 3, since only the two receive tones, or the two transmit
        // tones, are compared.
        Pick(tx2, 2);
        QCOMPARE(m_prompter.asked.size(), 3);
        QCOMPARE(tx2->currentIndex(), 3);
        QCOMPARE(dialog.work().PagerRxTone1, int16_t(3));
        QCOMPARE(dialog.work().PagerRxTone2, int16_t(5));
        QCOMPARE(dialog.work().PagerTxTone2, int16_t(3));
    }

    void keyChannelListsShowOnlyInChannelMode()
    {
        DataCopy data = TableOf({1});
        OptionSettings& stored = data.header.Options;
        // Mode 2 shows a key's channel list, while modes 1 and 0 hide it.
        stored.P1Mode = 2;
        stored.P3Mode = 2;
        stored.P4Mode = 1;
        stored.PChannel = {200, 0, 4, 0};
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        const auto shown = [&](const char* name) { return !Child<QComboBox>(dialog, name)->isHidden(); };
        QVERIFY(shown("p1ChannelChoice"));
        QVERIFY(!shown("p2ChannelChoice"));
        QVERIFY(shown("p3ChannelChoice"));
        QVERIFY(!shown("p4ChannelChoice"));
        // PChannel holds a list position: 200 is the entry for channel 201, named L1, which is
        // empty since the table has only channel 1.
        QCOMPARE(Child<QComboBox>(dialog, "p1ChannelChoice")->currentText(), QStringLiteral("L1, empty"));

        // Picking by text goes through PickText, so a renamed mode entry fails the test at the
        // lookup.
        PickText(Child<QComboBox>(dialog, "p1ModeChoice"), QStringLiteral("Menu"));
        QVERIFY(!shown("p1ChannelChoice"));
        PickText(Child<QComboBox>(dialog, "p2ModeChoice"), QStringLiteral("Channel"));
        QVERIFY(shown("p2ChannelChoice"));
        // Hiding P1's channel list does not clear its stored channel.
        QCOMPARE(dialog.work().PChannel[0], int16_t(200));
    }

    // A field named by its stored name (as the check names it) gets its label and the focus; a
    // key channel list that is hidden gives the focus to the key's mode list.
    void fieldsByStoredName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("focused");
        QTest::newRow("list") << "SqlLevel" << "SQL Level" << "sqlLevelChoice";
        QTest::newRow("check box") << "PriorityRevert" << "Priority Revert" << "CheckPriorityRevert";
        QTest::newRow("shown key channel") << "P1Channel" << "P1 channel" << "p1ChannelChoice";
        QTest::newRow("hidden key channel") << "P2Channel" << "P2 channel" << "p2ModeChoice";
        QTest::newRow("frame's list") << "ZonarMode" << "ZONAR Mode" << "zonarModeChoice";
        QTest::newRow("second pager tone") << "PagerRxTone2" << "Pager Receive tone 2" << "pagerRxTone2Choice";
        QTest::newRow("text box") << "CwId" << "CW ID" << "cwIdEdit";
        QTest::newRow("DTMF memory") << "DtmfMemories" << "DTMF" << "dtmfButton";
        // A name the dialog does not show comes back as its own label, and the empty focused
        // column means the focus must stay where it was.
        QTest::newRow("not in the dialog") << "VoiceCompander" << "VoiceCompander" << "";
    }
    void fieldsByStoredName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QFETCH(QString, focused);
        QCOMPARE(FunctionSettingsDialog::FieldLabel(stored, m_texts), label);
        DataCopy data = TableOf({1});
        // P1 in channel mode shows its channel list, while P2 at mode 0 hides its list.
        data.header.Options.P1Mode = kKeyModeChannel;
        data.header.Options.P2Mode = 0;
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The focus before the call is kept to compare against when the field is not in the
        // dialog.
        QWidget* before = QApplication::focusWidget();
        dialog.focusField(stored);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused.isEmpty() ? before->objectName() : focused);
    }

    void cancelShowsTheStoredValuesAndStaysOpen()
    {
        DataCopy data = TableOf({1});
        data.header.Options.Beep = 1;
        data.header.Options.Password = QStringLiteral("42  ");
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        dialog.show();
        auto* beep = Child<QComboBox>(dialog, "beepChoice");
        // Beep moves from stored 1 to 2. The Vox box, the password, and DTMF memory 1 are all
        // changed as well before Cancel.
        Pick(beep, 2);
        Child<QCheckBox>(dialog, "CheckVox")->click();
        QTest::keyClicks(Child<KeyFilteredEdit>(dialog, "passwordEdit"), QStringLiteral("7"));
        EditDtmfMemory(dialog, 1, QStringLiteral("999"));
        QCOMPARE(dialog.work().Beep, int16_t(2));
        QCOMPARE(dialog.work().Vox, int16_t(1));
        QCOMPARE(TrimFixedText(dialog.work().DtmfMemories[0]), QStringLiteral("999"));

        // Cancel here puts back the stored values, both in the controls and in work(). It keeps
        // the dialog open, asks the prompter nothing, and posts a screen-reader notice.
        Child<QPushButton>(dialog, "cancelButton")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(beep->currentText(), QStringLiteral("Key"));
        QVERIFY(!Child<QCheckBox>(dialog, "CheckVox")->isChecked());
        QCOMPARE(Child<KeyFilteredEdit>(dialog, "passwordEdit")->text(), QStringLiteral("42"));
        QVERIFY(dialog.work() == data.header.Options);
        QVERIFY(m_prompter.asked.isEmpty());
        QTRY_COMPARE(LastNoticeIn(dialog), QStringLiteral("Settings restored"));
        // OK after Cancel stores the input unchanged.
        Child<QPushButton>(dialog, "okButton")->click();
        QVERIFY(dialog.work() == data.header.Options);
    }

    void textBoxesFilterTheirKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pasted");    // after "zz--" is pasted at the end
        // After the typing, pasting zz-- adds only what the filter lets through and the length
        // leaves room for. The full password and the full six-character CW ID take nothing, while
        // A1 becomes A1ZZ as lower case is raised and dashes are dropped.
        QTest::newRow("password: digits only, four") << "passwordEdit" << "1a2B-3 456" << "1234" << "1234";
        QTest::newRow("CW ID: capitals, six") << "cwIdEdit" << "ab-c 12345" << "ABC123" << "ABC123";
        QTest::newRow("CW ID: nothing above 127") << "cwIdEdit" << QString::fromUtf8("Aé1") << "A1" << "A1ZZ";
    }
    void textBoxesFilterTheirKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        FunctionSettingsDialog dialog(TableOf({1}), m_texts, m_prompter);
        auto* edit = Child<KeyFilteredEdit>(dialog, qPrintable(box));
        // Clearing first keeps the stored text from counting against the length limit.
        edit->clear();
        TypeText(edit, typed);
        QTEST(edit->text(), "shown");
        // Pasted text goes through the same filter, length limit included.
        QGuiApplication::clipboard()->setText(QStringLiteral("zz--"));
        // end(false) moves the cursor to the end without selecting, so the paste appends.
        edit->end(false);
        QTest::keySequence(edit, QKeySequence::Paste);
        QTEST(edit->text(), "pasted");
    }

    void functionSettingsFitTheScreen()
    {
        // The test screen is smaller than the dialog's fields: they scroll, the dialog fits.
        FunctionSettingsDialog dialog(TableOf({1}), m_texts, m_prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The available geometry leaves out the parts of the screen the desktop reserves.
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY(dialog.width() <= available.width() && dialog.height() <= available.height());
        auto* area = dialog.findChild<QScrollArea*>();
        QVERIFY(area);
        const QSize whole = area->widget()->minimumSizeHint();
        // Viewport size plus scroll range must cover the content's minimum size in each direction,
        // so that every field can be scrolled into view. For example, a 400-pixel viewport with a
        // range of 600 covers content up to 1000 high.
        QVERIFY(area->viewport()->width() + area->horizontalScrollBar()->maximum() >= whole.width());
        QVERIFY(area->viewport()->height() + area->verticalScrollBar()->maximum() >= whole.height());
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->isVisible());
    }

    void wheelOverAClosedListScrollsThePage()
    {
        DataCopy data = TableOf({1});
        data.header.Options.Beep = 0;
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        QScrollBar* page = dialog.findChild<QScrollArea*>()->verticalScrollBar();
        // The page must be able to scroll, or the wheel test below would prove nothing.
        QVERIFY(page->maximum() > 0);
        auto* beep = Child<QComboBox>(dialog, "beepChoice");
        const QString before = beep->currentText();
        // A notch of the wheel over the list, handed on to its parents while none takes it, as the
        // system hands on a real wheel's events (Qt does not for events a test sends).
        const auto notch = [&] {
            const QPoint global = beep->mapToGlobal(beep->rect().center());
            // The walk stops after the window, the last widget that could take the event.
            for (QWidget* under = beep; under; under = under->isWindow() ? nullptr : under->parentWidget()) {
                const QPointF at = under->mapFromGlobal(global);
                // An angle delta of -120 on the y axis is one standard wheel notch toward the
                // user; the pixel delta stays empty.
                QWheelEvent wheel(at, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
                QApplication::sendEvent(under, &wheel);
                // A wheel event starts accepted, and a widget that ignores it clears that. The
                // walk therefore stops at the first widget that keeps the event.
                if (wheel.isAccepted())
                    return;
            }
        };
        notch();
        QCOMPARE(beep->currentText(), before);
        // The unfocused list passes the notch on: its entry and the settings stay as they were,
        // and the page scrolls.
        QVERIFY(page->value() > 0);
        QVERIFY(dialog.work() == data.header.Options);
        // A list the user has clicked into takes the wheel.
        beep->setFocus(Qt::MouseFocusReason);
        notch();
        // After focus by mouse the same notch changes the entry, and work() stores the new list
        // position.
        QVERIFY(beep->currentText() != before);
        QCOMPARE(dialog.work().Beep, int16_t(beep->currentIndex()));
    }

    void enterMovesTheFocusOn()
    {
        DataCopy data = TableOf({1});
        // P1 in channel mode shows p1ChannelChoice, so it exists as the step after p1ModeChoice.
        data.header.Options.P1Mode = 2;
        FunctionSettingsDialog dialog(data, m_texts, m_prompter);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const std::pair<const char*, const char*> steps[] = {
            {"beepChoice", "bellChoice"},
            {"CheckVox", "CheckWeatherAlert"},
            {"cwIdEdit", "CheckPasswordOn"},
            {"sqlLevelChoice", "vfoScanChoice"},
            {"p1ModeChoice", "p1ChannelChoice"},
        };
        for (const auto& [from, to] : steps) {
            auto* control = Child<QWidget>(dialog, from);
            control->setFocus();
            QVERIFY(control->hasFocus());
            QTest::keyClick(control, Qt::Key_Return);
            // Enter must move the focus to the named control and not press the default button,
            // which would close the dialog.
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(to));
            QVERIFY(dialog.isVisible());
        }
    }

    void dtmfEditsMemoriesAndLists()
    {
        OptionSettings owner;
        // A delay of 7 shows as 50 ms, and OK writes back 0, the list's position, while DTMF mode
        // 1 comes back as 1.
        owner.DtmfDelay = 7;
        owner.DtmfMode = 1;
        owner.DtmfMemories[4] = QStringLiteral("12--------------");
        DtmfMemoryDialog dtmf(owner, m_texts);
        dtmf.show();
        QApplication::setActiveWindow(&dtmf);
        QVERIFY(QTest::qWaitForWindowActive(&dtmf));
        auto* grid = Child<QTableWidget>(dtmf, "memoryGrid");
        auto* edit = Child<KeyFilteredEdit>(dtmf, "memoryEdit");
        // Grid rows count from 0, so row 4 shows DtmfMemories[4], the memory edited as number 5
        // below.
        QCOMPARE(Child<QComboBox>(dtmf, "dtmfDelayChoice")->currentText(), QStringLiteral("50 ms"));
        QCOMPARE(grid->item(4, 0)->text(), QStringLiteral("12--------------"));

        // Row 3, Enter: memory 3 is stored and the focus goes back to the memories.
        dtmf.editMemory(3);
        QVERIFY(edit->isVisible());
        // The filter raises a and b and keeps digits, A to D, star, hash and dash; E, x and the
        // space are dropped, giving 12AB*#-.
        QTest::keyClicks(edit, QStringLiteral("12ab*#Ex -"));
        QCOMPARE(edit->text(), QStringLiteral("12AB*#-"));
        // Enter stores the text in the grid row, hides the editor and returns the focus to the
        // grid.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible());
        QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("12AB*#-"));
        QCOMPARE(QApplication::focusWidget(), grid);

        // The filler of a memory read from the radio edits like any text; seventeen is one too many.
        dtmf.editMemory(5);
        QCOMPARE(edit->text(), QStringLiteral("12--------------"));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("9"));
        // 12 plus fourteen dashes already fills all sixteen places, so the 9 is refused.
        QCOMPARE(edit->text().size(), 16);
        // Backspace frees the last place, and D takes it, giving 12, thirteen dashes, then D.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("D"));

        // OK while the box is still open keeps that edit; the lists store their positions.
        QCOMPARE(owner.DtmfMemories[2], QStringLiteral("                "));
        Child<QPushButton>(dtmf, "okButton")->click();
        // Stored memories are padded with spaces to sixteen characters.
        QCOMPARE(owner.DtmfMemories[2], QStringLiteral("12AB*#-         "));
        QCOMPARE(owner.DtmfMemories[4], QStringLiteral("12-------------D"));
        QCOMPARE(owner.DtmfDelay, int16_t(0));
        QCOMPARE(owner.DtmfMode, int16_t(1));
    }

    // Tab to the memories and type: the first key is the memory's first character; Enter stores
    // it and stays on the memories, and a key a memory cannot hold opens nothing.
    void dtmfMemoryTypedFromTheKeyboard()
    {
        OptionSettings owner;
        owner.DtmfMemories[1] = QStringLiteral("55              ");
        DtmfMemoryDialog dtmf(owner, m_texts);
        dtmf.show();
        QApplication::setActiveWindow(&dtmf);
        QVERIFY(QTest::qWaitForWindowActive(&dtmf));
        auto* grid = Child<QTableWidget>(dtmf, "memoryGrid");
        auto* edit = Child<KeyFilteredEdit>(dtmf, "memoryEdit");
        // Tab is pressed until the grid has the focus, so the test does not depend on the focus
        // order.
        while (QApplication::focusWidget() != grid)
            QTest::keyClick(kFocused, Qt::Key_Tab);
        // Down moves from the first memory to the second, row 1.
        QTest::keyClick(kFocused, Qt::Key_Down);
        // X is not a character a memory can hold, so the editor stays closed.
        QTest::keyClick(kFocused, Qt::Key_X);
        QVERIFY(!edit->isVisible());
        // The first digit opens the editor already holding it, and the rest are typed into the
        // editor.
        QTest::keyClicks(kFocused, QStringLiteral("789"));
        QCOMPARE(edit->text(), QStringLiteral("789"));
        QTest::keyClick(kFocused, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentIndex().row(), 1);
        // The row's accessible text names the memory by its number from 1, then its contents.
        QCOMPARE(grid->item(1, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Memory 2, 789"));
        Child<QPushButton>(dtmf, "okButton")->click();
        QCOMPARE(owner.DtmfMemories[1], QStringLiteral("789             "));
    }

    void dtmfCancelChangesNothing()
    {
        OptionSettings owner;
        const OptionSettings before = owner;
        DtmfMemoryDialog dtmf(owner, m_texts);
        dtmf.editMemory(1);
        QTest::keyClicks(Child<KeyFilteredEdit>(dtmf, "memoryEdit"), QStringLiteral("55"));
        // Both the memory edit and the speed pick must be discarded; the compare covers the whole
        // owner.
        Pick(Child<QComboBox>(dtmf, "dtmfSpeedChoice"), 1);
        Child<QPushButton>(dtmf, "cancelButton")->click();
        QVERIFY(owner == before);
    }

    void bankSlotsFillInOrderOfAddition()
    {
        // The channels are given out of order, and channels 221 and 229 are in the table but not
        // in the other list checked below.
        const DataCopy data = TableOf({12, 3, 221, 7, 202, 5, 201, 200, 229});
        BankDialog dialog(data, m_texts);
        auto* banks = Child<QListWidget>(dialog, "bankList");
        auto* members = Child<QListWidget>(dialog, "memberList");
        auto* others = Child<QListWidget>(dialog, "otherList");
        auto* add = Child<QPushButton>(dialog, "addButton");
        auto* remove = Child<QPushButton>(dialog, "removeButton");
        QCOMPARE(banks->count(), 10);
        QCOMPARE(banks->currentRow(), 0);    // it opens on bank 1

        banks->setCurrentRow(3);
        // The other list is sorted by channel number.
        QCOMPARE(Channels(*others), QList<int>({3, 5, 7, 12, 200, 201, 202}));
        others->clearSelection();
        // Add with nothing selected changes nothing.
        add->click();    // no channel selected
        QCOMPARE(members->count(), 0);
        // The channels are added one at a time, in the order 12, 3, 7, 202.
        for (int chNum : {12, 3, 7, 202}) {
            SelectChannels(*others, {chNum});
            add->click();
        }
        QCOMPARE(Channels(*members), QList<int>({3, 7, 12, 202}));
        QCOMPARE(Channels(*others), QList<int>({5, 200, 201}));
        SelectChannels(*members, {3});
        // Removing 3 frees its slot, the second, and adding 5 fills that free slot.
        remove->click();
        SelectChannels(*others, {5});
        add->click();
        const auto& bank4 = dialog.work()[3];
        // The bank keeps the slot order, not the list order: 12, 5, 7, 202, with 0 in the first
        // unused slot.
        QCOMPARE(QList<int16_t>(bank4.begin(), bank4.begin() + 5), QList<int16_t>({12, 5, 7, 202, 0}));
        // The dialog edits a copy, so the input's banks stay empty.
        QVERIFY(data.header.Banks == BankTable{});    // only OK's caller stores the copy

        // Another bank starts from its own members.
        banks->setCurrentRow(0);
        QCOMPARE(members->count(), 0);
        QCOMPARE(others->count(), 7);
    }

    // Entries name a channel by what it is and carry its number; an empty channel says so, in the
    // bank lists and in the programmable keys' channel lists alike.
    void channelEntriesSayWhatTheChannelIs()
    {
        DataCopy data = TableOf({1, 2, 201});
        // Trailing spaces of the name are dropped in the entry, and channel 201 is shown as L1.
        data.rows[data.FindRow(2)].Name = QStringLiteral("RPT   ");
        data.rows[data.FindRow(201)].FreRx = 433.5;
        // Channel 9 is not in the table, so its member entry says empty.
        data.header.Banks[1][0] = 9;    // bank 2 holds a channel that is not in use
        BankDialog banks(data, m_texts);
        auto* others = Child<QListWidget>(banks, "otherList");
        QCOMPARE(Entries(*others), QStringList({"Channel 1, 145.00000", "Channel 2, RPT, 145.00000", "Channel L1, 433.50000"}));
        QCOMPARE(Channels(*others), QList<int>({1, 2, 201}));
        Child<QListWidget>(banks, "bankList")->setCurrentRow(1);
        QCOMPARE(Entries(*Child<QListWidget>(banks, "memberList")), QStringList({"Channel 9, empty"}));

        FunctionSettingsDialog settings(data, m_texts, m_prompter);
        const auto* keyChannels = Child<QComboBox>(settings, "p1ChannelChoice");
        // The key list has 220 entries whatever the table holds. Position p carries channel p + 1,
        // entries lack the Channel prefix, and absent channels read empty.
        QCOMPARE(keyChannels->count(), 220);
        QCOMPARE(keyChannels->itemText(1), QStringLiteral("2, RPT, 145.00000"));
        QCOMPARE(keyChannels->itemText(2), QStringLiteral("3, empty"));
        QCOMPARE(keyChannels->itemText(200), QStringLiteral("L1, 433.50000"));
        QCOMPARE(keyChannels->itemData(200).toInt(), 201);
    }

    // Shift, Ctrl and Ctrl+A pick many entries for one press of an arrow; a double-click or Enter
    // moves an entry, and Enter never presses OK.
    void manyEntriesMoveAtOnce()
    {
        const DataCopy data = TableOf({1, 2, 3, 4, 5, 6, 7, 8, 201});
        BankDialog dialog(data, m_texts);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* members = Child<QListWidget>(dialog, "memberList");
        auto* others = Child<QListWidget>(dialog, "otherList");
        QCOMPARE(QApplication::focusWidget(), Child<QListWidget>(dialog, "bankList"));
        QCOMPARE(others->count(), 9);

        // A click on 2 and a Shift-click on 5 select 2 to 5, and a Ctrl-click on 201 adds it,
        // giving five entries for one press.
        ClickEntry(*others, 2);
        ClickEntry(*others, 5, Qt::ShiftModifier);
        ClickEntry(*others, 201, Qt::ControlModifier);
        QTest::mouseClick(Child<QPushButton>(dialog, "addButton"), Qt::LeftButton);
        QCOMPARE(Channels(*members), QList<int>({2, 3, 4, 5, 201}));
        QCOMPARE(Channels(*others), QList<int>({1, 6, 7, 8}));
        // The slots fill in the order the entries were added, with 0 after them.
        QCOMPARE(QList<int16_t>(dialog.work()[0].begin(), dialog.work()[0].begin() + 6), QList<int16_t>({2, 3, 4, 5, 201, 0}));

        ClickEntry(*members, 3);
        // The click gives the member list the focus, so Ctrl+A selects all of it.
        QTest::keyClick(members, Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(Child<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
        QCOMPARE(members->count(), 0);
        QCOMPARE(others->count(), 9);

        ClickEntry(*others, 7);
        // The click before the double-click makes 7 current; the double-click then moves it.
        QTest::mouseDClick(others->viewport(), Qt::LeftButton, {}, others->visualItemRect(Item(*others, 7)).center());
        QCOMPARE(Channels(*members), QList<int>({7}));
        // The entry after the one moved is current, so Enter takes the next one.
        others->setFocus();
        QTest::keyClick(others, Qt::Key_Return);
        QCOMPARE(Channels(*members), QList<int>({7, 8}));
        members->setFocus();
        // Key_Enter without the keypad modifier moves 8 back out, leaving only 7.
        QTest::keyClick(members, Qt::Key_Enter);
        QCOMPARE(Channels(*members), QList<int>({7}));
        QVERIFY(dialog.isVisible());
        // The dialog stays open with result 0, so Enter never reached OK.
        QCOMPARE(dialog.result(), 0);
    }

    void dtmfReachesTheDataSetOnlyWithOk_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << "OK" << true;
        // Cancel puts the DTMF edit back before OK stores, and the close box stores nothing, so
        // only the first row keeps 777.
        QTest::newRow("Cancel, then OK") << "Cancel" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void dtmfReachesTheDataSetOnlyWithOk()
    {
        QFETCH(QString, ending);
        Program program;
        // Runs inside the settings dialog's exec(), and EditDtmfMemory opens the DTMF dialog on
        // top of it.
        WhenModal<FunctionSettingsDialog>([ending](FunctionSettingsDialog& dialog) {
            EditDtmfMemory(dialog, 1, QStringLiteral("777"));
            if (ending == "close") {
                dialog.close();
                return;
            }
            if (ending == "Cancel")
                Child<QPushButton>(dialog, "cancelButton")->click();
            Child<QPushButton>(dialog, "okButton")->click();
        });
        // trigger() returns only after the scheduled ending has closed the settings dialog.
        program.window->action(QStringLiteral("editFunctionSettings"))->trigger();
        const DataSet& data = program.state.data;
        QTEST(TrimFixedText(data.working.header.Options.DtmfMemories[0]) == QStringLiteral("777"), "kept");
        // The data set counts as modified, for the program's band variant, exactly when the memory
        // was kept.
        QTEST(data.IsModified(program.state.identity.BandVariant), "kept");
    }

    void bankCancelLeavesTheBanksAlone()
    {
        Program program;
        const BankTable before = program.state.data.working.header.Banks;
        int added = 0;
        WhenModal<BankDialog>([&added](BankDialog& dialog) {
            auto* members = Child<QListWidget>(dialog, "memberList");
            Child<QListWidget>(dialog, "bankList")->setCurrentRow(0);
            Child<QListWidget>(dialog, "otherList")->setCurrentRow(0);
            // added starts from minus the member count and adds the count after Add, so it holds
            // how many entries Add moved.
            added = -members->count();
            Child<QPushButton>(dialog, "addButton")->click();
            added += members->count();
            Child<QPushButton>(dialog, "cancelButton")->click();
        });
        program.window->action(QStringLiteral("editBanks"))->trigger();
        // Add did move one channel, so an unchanged table below is Cancel's doing.
        QCOMPARE(added, 1);
        QVERIFY(program.state.data.working.header.Banks == before);
        QVERIFY(!program.state.data.IsModified(program.state.identity.BandVariant));
    }

    // Settings, a DTMF memory and a bank changed in the dialogs come back the same from the
    // data file and from the radio's image.
    void changesSurviveFileAndImage()
    {
        Program program;
        WhenModal<FunctionSettingsDialog>([](FunctionSettingsDialog& dialog) {
            // These picks store 2, 8, 16 and 2, checked further down; the tone numbered 17 sits at
            // position 16.
            PickText(Child<QComboBox>(dialog, "beepChoice"), QStringLiteral("Off"));
            PickText(Child<QComboBox>(dialog, "rfSqlChoice"), QStringLiteral("S-Full"));
            PickText(Child<QComboBox>(dialog, "pagerTxTone1Choice"), QStringLiteral("17 - 114.8 Hz"));
            PickText(Child<QComboBox>(dialog, "p2ModeChoice"), QStringLiteral("Channel"));
            auto* keyChannels = Child<QComboBox>(dialog, "p2ChannelChoice");
            // Position 149 must be channel 150 before it is picked.
            QVERIFY(keyChannels->itemText(149).startsWith(QLatin1String("150, ")));
            Pick(keyChannels, 149);
            Child<QCheckBox>(dialog, "CheckVox")->click();
            auto* cwId = Child<KeyFilteredEdit>(dialog, "cwIdEdit");
            cwId->clear();
            QTest::keyClicks(cwId, QStringLiteral("zw7j"));
            EditDtmfMemory(dialog, 2, QStringLiteral("123abc"));
            Child<QPushButton>(dialog, "okButton")->click();
        });
        program.window->action(QStringLiteral("editFunctionSettings"))->trigger();

        int joined = 0;
        WhenModal<BankDialog>([&joined](BankDialog& dialog) {
            Child<QListWidget>(dialog, "bankList")->setCurrentRow(2);
            auto* others = Child<QListWidget>(dialog, "otherList");
            others->setCurrentRow(0);
            // The channel added is read from the first offered entry's UserRole, whatever the
            // table holds.
            joined = others->item(0)->data(Qt::UserRole).toInt();
            Child<QPushButton>(dialog, "addButton")->click();
            Child<QPushButton>(dialog, "okButton")->click();
        });
        program.window->action(QStringLiteral("editBanks"))->trigger();
        QVERIFY(joined > 0);
        const BankTable& banks = program.state.data.working.header.Banks;
        // Bank 3, the row 2 picked in the dialog, must now hold the channel.
        QVERIFY(BankHolds(banks, joined, 3));
        // The main window's grid must show the new bank membership just as BankListText renders
        // it.
        QCOMPARE(program.bankCell(joined), BankListText(banks, joined));

        const OptionSettings& options = program.state.data.working.header.Options;
        QCOMPARE(options.Beep, int16_t(2));
        QCOMPARE(options.RfSql, int16_t(8));
        QCOMPARE(options.PagerTxTone1, int16_t(16));
        QCOMPARE(options.P2Mode, int16_t(2));
        QCOMPARE(options.PChannel[1], int16_t(149));
        QCOMPARE(options.Vox, int16_t(1));
        QCOMPARE(options.CwId, QStringLiteral("ZW7J  "));
        QCOMPARE(options.DtmfMemories[1], QStringLiteral("123ABC          "));

        const QString path = program.folder.filePath(QStringLiteral("settings.dat"));
        // The data set goes through the program's own data file writer and reader.
        QVERIFY(SaveDataFile(program.state, program.prompter, path));
        DataFileRead read = ReadDataFile(path, QString());
        QVERIFY(read.copy);
        QVERIFY(read.copy->header.Options == options);
        QVERIFY(read.copy->header.Banks == program.state.data.working.header.Banks);

        CloneImage image;
        QVERIFY(EncodeImage(image, *read.copy, 0, program.prompter));
        // A second started program gives a fresh state to decode into, with its own PChannel
        // defaults.
        Program radio;
        DataCopy& decoded = radio.state.data.working;
        DecodeImage(image, decoded, 0, radio.state.PChannelDefaults);
        const OptionSettings& back = decoded.header.Options;
        // Pointers to members let one compare cover these five fields.
        for (auto field : {&OptionSettings::Beep, &OptionSettings::RfSql, &OptionSettings::PagerTxTone1,
                 &OptionSettings::P2Mode, &OptionSettings::Vox})
            QCOMPARE(back.*field, options.*field);
        QCOMPARE(back.PChannel[1], options.PChannel[1]);
        QCOMPARE(back.CwId, options.CwId);
        // The decoded memory may carry dash filler, so it is trimmed and its dashes are removed
        // before comparing.
        QCOMPARE(TrimFixedText(back.DtmfMemories[1]).remove(QLatin1Char('-')), QStringLiteral("123ABC"));
        QCOMPARE(BankListText(decoded.header.Banks, joined), BankListText(banks, joined));
        // No step of the round trip may ask the prompter anything.
        QVERIFY(program.prompter.asked.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot in order, with init before each
// test.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
