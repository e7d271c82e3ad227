#include "support/WindowTestCase.h"

#include "interchange/ChannelColumns.h"
#include "startup/Startup.h"
#include "grid/ChannelEditing.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace zw7j;

// Keys go to the widget with the keyboard focus.
static QWidget* const kFocused = nullptr;
using Answer = Prompter::Answer;

class TestEditHistory : public WindowTestCase {
    Q_OBJECT

    int firstEmptyMemoryRow() const
    {
        for (int chNum = 2; chNum <= kLastMemoryChannel; ++chNum) {
            if (!m_state.data.working.RowExists(chNum))
                return chNum;
        }
        return 0;
    }

    static void openEditor(MainWindow& window, int chNum, int column)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), column));
        QTest::keyClick(&grid, Qt::Key_Return);
    }

    static void typeAndEnter(const QString& text)
    {
        QTest::keyClick(kFocused, Qt::Key_Backspace);
        QTest::keyClicks(kFocused, text);
        QTest::keyClick(kFocused, Qt::Key_Return);
    }

    static void key(MainWindow& window, int chNum, Qt::Key letter)
    {
        ChannelGrid& grid = window.grid();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), ColName));
        QTest::keyClick(&grid, letter, Qt::ControlModifier);
    }

    static QString title(const MainWindow& window) { return window.windowTitle(); }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test"));
    }

    void init()
    {
        startAfresh();
    }

    void editDeletePasteUndoneAndRedoneExactly()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QAction* undo = window.action(QStringLiteral("editUndo"));
        QAction* redo = window.action(QStringLiteral("editRedo"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                        QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

        const int empty = firstEmptyMemoryRow();
        std::vector<DataCopy> states{m_state.data.working};
        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("HOME"));
        states.push_back(m_state.data.working);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Name change"));

        key(window, 1, Qt::Key_C);
        key(window, empty, Qt::Key_V);
        states.push_back(m_state.data.working);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Paste channel"));

        openEditor(window, empty, ColFreRx);
        typeAndEnter(QString());
        QVERIFY(!m_state.data.working.RowExists(empty));
        states.push_back(m_state.data.working);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Delete channel"));

        for (int step = 3; step > 0; --step) {
            undo->trigger();
            QVERIFY(SameCopy(m_state.data.working, states[step - 1]));
        }
        QVERIFY(!undo->isEnabled());
        for (int step = 1; step <= 3; ++step) {
            redo->trigger();
            QVERIFY(SameCopy(m_state.data.working, states[step]));
        }
        QVERIFY(!redo->isEnabled());
    }

    void undoToTheSavedStateClearsTheModifiedMark()
    {
        m_state.file = FileState{m_folder->filePath("club.dat"), false};
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(!title(window).endsWith(QLatin1Char('*')));

        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("ONE"));
        QVERIFY(modified());
        QVERIFY(title(window).endsWith(QStringLiteral("club.dat]*")));
        m_prompter.answers = {Answer::Ok};
        window.action(QStringLiteral("fileSave"))->trigger();
        QVERIFY(!modified());
        QVERIFY(title(window).endsWith(QStringLiteral("club.dat]")));

        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("TWO"));
        QVERIFY(title(window).endsWith(QLatin1Char('*')));
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(!modified());
        QVERIFY(title(window).endsWith(QStringLiteral("club.dat]")));
        // Further back than the save is a change again.
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(modified());
        QVERIFY(title(window).endsWith(QLatin1Char('*')));
    }

    void refusedEditsAndNewLeaveNoSteps()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QAction* undo = window.action(QStringLiteral("editUndo"));

        // Channel 1 cannot be cleared: a message, and nothing to undo.
        openEditor(window, 1, ColFreRx);
        typeAndEnter(QString());
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("Must retain the 1 channels!")});
        QVERIFY(!undo->isEnabled());

        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("X"));
        QVERIFY(undo->isEnabled());
        m_prompter.answers = {Answer::No, Answer::Ok};
        window.action(QStringLiteral("fileNew"))->trigger();
        QVERIFY(!undo->isEnabled());
    }

    void viewButtonDropsTheEditorTheMenuKeepsIt()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        const double before = m_state.data.working.rows[m_state.data.working.FindRow(1)].FreRx;
        openEditor(window, 1, ColFreRx);
        QTest::keyClicks(kFocused, QStringLiteral("146"));
        auto* box = window.grid().findChild<QLineEdit*>(QStringLiteral("frequencyEditor"));

        window.action(QStringLiteral("viewVfoB"))->trigger();
        QVERIFY(!box->isHidden());
        QCOMPARE(box->text(), QStringLiteral("146"));

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("viewButton3")), Qt::LeftButton);
        QVERIFY(box->isHidden());
        QCOMPARE(window.grid().ChannelView(), 3);
        QCOMPARE(m_state.data.working.rows[m_state.data.working.FindRow(1)].FreRx, before);
        QVERIFY(!window.action(QStringLiteral("editUndo"))->isEnabled());
    }
};

QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
