/*
 * Checks how the window's check commands react to edits: the findings count on its status button,
 * the findings list that a write to the radio shows first, and what choosing a finding in that
 * list does. Edits go through the window's history, so each one reaches the check as a grid edit
 * would. kNoSuchPower produces an error, while an off-grid frequency produces a warning only.
 * Modal dialogs are answered from zero-delay timers queued before the action that opens them, and
 * the prompter fake records each question and hands out queued answers. The backup folder is
 * emptied before each test, and its file count is checked after writes that were stopped.
 */
#include "support/WindowTestCase.h"

#include "check/FindingsModel.h"
#include "core/ChannelFieldRules.h"
#include "core/ProgramFolder.h"
#include "dialogs/FindingsDialog.h"
#include "files/ImageBackup.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/CheckCommands.h"
#include "shell/FindingsCountButton.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace zw7j;
using Answer = Prompter::Answer;

namespace {

// The write's question, with its line on what to do at the radio.
QString WriteQuestion()
{
    // Builds the question as the window should show it: the built-in ConfirmWrite text, a CR LF,
    // then the CloneModeSteps line read from the language file in the program folder.
    const LanguageTexts texts(ProgramPaths::In(ProgramFolder()).LanguageFile);
    return BuiltInText::ConfirmWrite + QStringLiteral("\r\n") + texts.LanguageText(TextId::Message::CloneModeSteps);
}

// As the tests below check, kVfoA's row is shown in the VFO A view, and kP3's row is shown in no
// view at all.
constexpr int kVfoA = 221;
constexpr int kP3 = 231;
// The check counts this power value as an error, which the count test shows by the error count
// going from 0 to 1.
constexpr int16_t kNoSuchPower = 9;

} // namespace

class TestCheckCommands : public WindowTestCase {
    Q_OBJECT

    // An edit as the grid makes it: one step of the history.
    void setPower(MainWindow& window, int chNum, int16_t power)
    {
        // Apply records the lambda's change as one history step labelled Power; a change that
        // alters nothing leaves no step, as the count test shows.
        window.history().Apply(QStringLiteral("Power"), [&] {
            m_state.data.working.rows[m_state.data.working.FindRow(chNum)].Power = power;
        });
    }

    // A finding that makes a warning only: a memory channel off the channel grid.
    void setOffGridFrequency(MainWindow& window)
    {
        window.history().Apply(QStringLiteral("Frequency"), [&] {
            // 145.50001 lies 0.00001 above 145.5, which is enough to leave the channel grid and
            // produce a warning but no error.
            m_state.data.working.rows[m_state.data.working.FindRow(1)].FreRx = 145.50001;
        });
    }

    static FindingCounts counts(const MainWindow& window) { return window.checks().findings().counts(); }

    QString countText(int errors, int warnings) const
    {
        // Fills the language's count text with errors first, then warnings, as the button shows
        // it.
        return m_state.texts.LanguageText(TextId::Dialog::FindingsCount).arg(errors).arg(warnings);
    }

    // Searches the findings model row by row and returns the first row that matches both channel
    // and field, or -1 when the check found nothing there.
    static int rowOf(const MainWindow& window, int chNum, const QString& field)
    {
        const FindingsModel& model = window.checks().findings();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.findingAt(row).channel == chNum && model.findingAt(row).field == field)
                return row;
        }
        return -1;
    }

    // Returns null unless a visible FindingsDialog exists after the check, so callers can QVERIFY
    // that a list was shown.
    static FindingsDialog* openList(MainWindow& window)
    {
        window.action(QStringLiteral("programCheck"))->trigger();
        auto* list = window.findChild<FindingsDialog*>();
        return list && list->isVisible() ? list : nullptr;
    }

    static int backupCount()
    {
        // Counts only the files directly inside the backup folder.
        return static_cast<int>(QDir(ImageBackupFolder()).entryList(QDir::Files).size());
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test-check"));
        // Test mode moves QStandardPaths' writable locations to test-only folders before anything
        // uses them.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // The folder is emptied before each test so that backupCount starts at zero.
        QDir(ImageBackupFolder()).removeRecursively();
        startAfresh();
    }

    void countFollowsEveryChangeOnce()
    {
        MainWindow window(m_state, m_prompter);
        auto* button = window.findChild<FindingsCountButton*>();
        QVERIFY(button);
        // StrongFocus lets the count button be reached with Tab as well as by clicking.
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        const FindingCounts start = counts(window);
        QCOMPARE(start.errors, 0);
        QCOMPARE(button->text(), countText(0, start.warnings));
        QCOMPARE(button->accessibleName(), button->text());

        int checkRuns = 0;
        // From here on, every check run that reaches the findings model is counted.
        connect(&window.checks().findings(), &FindingsModel::countsChanged, [&] { ++checkRuns; });
        // One edit gives one run: the error count goes to 1, and the warnings stay as the template
        // had them.
        setPower(window, 5, kNoSuchPower);
        QCOMPARE(checkRuns, 1);
        QCOMPARE(button->text(), countText(1, start.warnings));
        // A change that changes nothing is no step and runs nothing.
        setPower(window, 5, kNoSuchPower);
        QCOMPARE(checkRuns, 1);

        // Undo and redo each run the check once more, taking the error count to 0 and back to 1.
        window.action(QStringLiteral("editUndo"))->trigger();
        QCOMPARE(checkRuns, 2);
        QCOMPARE(button->text(), countText(0, start.warnings));
        window.action(QStringLiteral("editRedo"))->trigger();
        QCOMPARE(checkRuns, 3);
        QCOMPARE(counts(window).errors, 1);

        // New replaces the data set as a whole: its question answered, one run.
        m_prompter.answers = {Answer::No, Answer::Ok};
        // The queued answers are used in order, No for the first question and Ok for the second;
        // New then resets the count to no errors.
        window.action(QStringLiteral("fileNew"))->trigger();
        QCOMPARE(checkRuns, 4);
        QCOMPARE(button->text(), countText(0, start.warnings));
    }

    void writeAsksFirstWhenTheCheckFindsSomething_data()
    {
        QTest::addColumn<bool>("withError");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QStringList>("questions");
        // Each row gives whether the finding is an error, the button pressed in the list, the
        // default button expected, and the questions the prompter should have seen. Only Write
        // anyway leads on to the write's own question.
        QTest::newRow("error, cancelled") << true << "cancelButton" << "cancelButton" << QStringList{};
        QTest::newRow("error, written anyway") << true << "writeAnywayButton" << "cancelButton"
                                               << QStringList{WriteQuestion()};
        QTest::newRow("warning only, cancelled") << false << "cancelButton" << "writeAnywayButton" << QStringList{};
    }

    void writeAsksFirstWhenTheCheckFindsSomething()
    {
        QFETCH(bool, withError);
        QFETCH(QString, button);
        QFETCH(QString, defaultButton);
        QFETCH(QStringList, questions);
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        if (withError)
            setPower(window, 1, kNoSuchPower);
        else
            setOffGridFrequency(window);
        QString shownDefault;
        int shownRows = 0;
        // Runs inside the list's modal loop: it counts the list's rows, notes which button is the
        // default, and then presses the row's button.
        QTimer::singleShot(0, &window, [&] {
            auto* list = qobject_cast<FindingsDialog*>(QApplication::activeModalWidget());
            QVERIFY(list);
            shownRows = list->list().model()->rowCount();
            for (auto* candidate : list->findChildren<QPushButton*>()) {
                if (candidate->isDefault())
                    shownDefault = candidate->objectName();
            }
            list->findChild<QPushButton*>(button)->click();
        });
        // Past the list, the write's own question is answered Cancel: nothing reaches the port.
        window.action(QStringLiteral("radioWrite"))->trigger();
        // The list was shown with findings in it, and no backup file was made.
        QVERIFY(shownRows > 0);
        QCOMPARE(shownDefault, defaultButton);
        QCOMPARE(m_prompter.texts(), questions);
        QCOMPARE(backupCount(), 0);
    }

    // "Write anyway" accepts the warnings it was shown for this data set: the next write asks
    // only when a warning is new or there is an error, which is never accepted. The check's own
    // list still holds them all, and a data set replaced as a whole starts afresh.
    void anAcceptedWarningIsNotAskedAboutAgain()
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        // The template may bring warnings of its own, so the new warning is counted on top of
        // them.
        const int templateWarnings = counts(window).warnings;
        QString press = QStringLiteral("writeAnywayButton");
        int listsShown = 0;
        QTimer answering;
        // A repeating zero-delay timer answers every findings list that appears, using whichever
        // button press names at that moment, so one timer serves all the writes below.
        connect(&answering, &QTimer::timeout, [&] {
            if (auto* list = qobject_cast<FindingsDialog*>(QApplication::activeModalWidget())) {
                ++listsShown;
                list->findChild<QPushButton*>(press)->click();
            }
        });
        answering.start(0);
        // The list shown for this write or not; past it the write's question is cancelled.
        const auto listShownForWrite = [&] {
            const int before = listsShown;
            window.action(QStringLiteral("radioWrite"))->trigger();
            return listsShown > before;
        };

        // Cancel shows the list but accepts nothing; Write anyway shows it and accepts the
        // warning; the third write passes with no list, while the count still includes the
        // warning.
        setOffGridFrequency(window);
        press = QStringLiteral("cancelButton");
        QVERIFY(listShownForWrite());
        press = QStringLiteral("writeAnywayButton");
        QVERIFY(listShownForWrite());
        QVERIFY(!listShownForWrite());
        QCOMPARE(counts(window).warnings, templateWarnings + 1);

        // Another channel off the grid: a new warning.
        window.history().Apply(QStringLiteral("Frequency"), [&] {
            m_state.data.working.rows[m_state.data.working.FindRow(2)].FreRx = 145.60001;
        });
        // The warning on channel 2 is new, so the list comes back once and is then accepted in
        // turn.
        QVERIFY(listShownForWrite());
        QVERIFY(!listShownForWrite());

        // An error is asked about at every write.
        setPower(window, 5, kNoSuchPower);
        // An error shows the list at every write, even after Write anyway; once the error is
        // undone, the accepted warnings alone bring no list.
        QVERIFY(listShownForWrite());
        QVERIFY(listShownForWrite());
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(!listShownForWrite());

        m_prompter.answers = {Answer::No, Answer::Ok};
        // New replaces the data set and drops the accepted warnings, so the same off-grid warning
        // is asked about again.
        window.action(QStringLiteral("fileNew"))->trigger();
        setOffGridFrequency(window);
        QVERIFY(listShownForWrite());
        answering.stop();
    }

    void writeWithoutFindingsGoesStraightOn()
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        // A template with warnings would bring up the list first, so the direct path can only be
        // checked without any.
        if (counts(window).warnings > 0)
            QSKIP("the template itself has warnings");
        window.action(QStringLiteral("radioWrite"))->trigger();
        QCOMPARE(m_prompter.texts(), QStringList{WriteQuestion()});
    }

    void choosingAFindingShowsItsCell()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setPower(window, kVfoA, kNoSuchPower);
        FindingsDialog* list = openList(window);
        QVERIFY(list);
        const int row = rowOf(window, kVfoA, QStringLiteral("Power"));
        QVERIFY(row >= 0);
        QTableView& view = list->list();
        const QModelIndex index = view.model()->index(row, FindingsModel::MessageColumn);
        // The row may lie outside the visible part, so it is scrolled into view before its centre
        // is clicked.
        view.scrollTo(index);
        // A double-click is a press, a release and a second press that the view sees as double.
        const QPoint point = view.visualRect(index).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);

        // The grid switched to the VFO A view, the current cell is in that channel's Power column,
        // and its row is not hidden.
        QVERIFY(window.action(QStringLiteral("viewVfoA"))->isChecked());
        const QModelIndex current = window.grid().currentIndex();
        QCOMPARE(current.row(), ChannelTableModel::RowOfChannel(kVfoA));
        QCOMPARE(current.column(), int(FieldPower));
        QVERIFY(!window.grid().isRowHidden(current.row()));
    }

    // The window names a field as the grid or the dialog does, and a settings finding opens the
    // function settings with the focus on its field.
    void findingsNameTheirFieldAsTheWindowDoes()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.history().Apply(QStringLiteral("Test"), [&] {
            // A value of 99 goes into one channel field and one settings field, giving one finding
            // of each kind.
            m_state.data.working.rows[m_state.data.working.FindRow(5)].SQLType = 99;
            m_state.data.working.header.Options.SqlLevel = 99;
        });
        FindingsDialog* list = openList(window);
        QVERIFY(list);
        const QAbstractItemModel& model = *list->list().model();
        const int channelRow = rowOf(window, 5, QStringLiteral("SQLType"));
        // kNoChannel marks a finding that belongs to the settings rather than to a channel row.
        const int settingsRow = rowOf(window, kNoChannel, QStringLiteral("SqlLevel"));
        QVERIFY(channelRow >= 0 && settingsRow >= 0);
        // The field column shows display names such as "Squelch Type" and "SQL Level", not the
        // record's member names.
        QCOMPARE(model.index(channelRow, FindingsModel::FieldColumn).data().toString(), QStringLiteral("Squelch Type"));
        QCOMPARE(model.index(settingsRow, FindingsModel::FieldColumn).data().toString(), QStringLiteral("SQL Level"));

        QString focused;
        // Runs inside the settings dialog that Return opens: it records which widget has focus and
        // then closes the dialog.
        QTimer::singleShot(0, &window, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            dialog->close();
        });
        list->list().setFocus();
        list->list().setCurrentIndex(model.index(settingsRow, 0));
        QTest::keyClick(&list->list(), Qt::Key_Return);
        QCOMPARE(focused, QStringLiteral("sqlLevelChoice"));
    }

    // Choosing a finding in the list before a write goes to it instead of writing, and says so.
    void aFindingChosenBeforeAWriteSaysNothingWasWritten()
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setPower(window, 7, kNoSuchPower);
        QString line;
        // Runs inside the list the write opened: it gathers all the label texts, then chooses
        // channel 7's Power finding with Return instead of pressing a button.
        QTimer::singleShot(0, &window, [&] {
            auto* list = qobject_cast<FindingsDialog*>(QApplication::activeModalWidget());
            QVERIFY(list);
            for (const QLabel* label : list->findChildren<QLabel*>())
                line += label->text();
            list->list().setCurrentIndex(list->list().model()->index(rowOf(window, 7, QStringLiteral("Power")), 0));
            QTest::keyClick(&list->list(), Qt::Key_Return);
        });
        window.action(QStringLiteral("radioWrite"))->trigger();
        // The list said the data was not written, the status bar says the same, the grid moved to
        // channel 7, no write question was asked and no backup file was made.
        QVERIFY2(line.contains(QLatin1String("not written to the radio")), qPrintable(line));
        QCOMPARE(window.statusBar()->currentMessage(), m_state.texts.LanguageText(TextId::Message::NotWritten));
        QCOMPARE(window.grid().currentChannel(), 7);
        QVERIFY(m_prompter.texts().isEmpty());
        QCOMPARE(backupCount(), 0);
    }

    void aFindingOnARowNoViewShowsOpensNothing()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(m_state.data.working.RowExists(kP3));
        setPower(window, kP3, kNoSuchPower);
        const QModelIndex before = window.grid().currentIndex();
        FindingsDialog* list = openList(window);
        QVERIFY(list);
        const int row = rowOf(window, kP3, QStringLiteral("Power"));
        QVERIFY(row >= 0);
        list->list().setFocus();
        list->list().setCurrentIndex(list->list().model()->index(row, 0));
        bool dialogOpened = false;
        // If choosing the finding opens any modal dialog, this notes it and closes it so that the
        // test does not hang.
        QTimer::singleShot(0, &window, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogOpened = true;
                modal->close();
            }
        });
        QTest::keyClick(&list->list(), Qt::Key_Return);
        // processEvents lets the zero-delay timer run even when no dialog has started an event
        // loop of its own.
        QApplication::processEvents();

        // Nothing opened, the list stays up with its note naming P3, the memory view is still
        // checked and the grid's current cell did not move.
        QVERIFY(!dialogOpened);
        QVERIFY(list->isVisible());
        auto* note = list->findChild<QLabel*>(QStringLiteral("findingsNote"));
        QVERIFY(note->isVisibleTo(list));
        QVERIFY(note->text().contains(QStringLiteral("P3")));
        QVERIFY(window.action(QStringLiteral("viewMemory"))->isChecked());
        QCOMPARE(window.grid().currentIndex(), before);
    }
};

QTEST_MAIN(TestCheckCommands)
#include "tst_checkcommands.moc"
