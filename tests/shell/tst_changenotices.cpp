#include "support/WindowTestCase.h"
#include "support/TestChannels.h"

#include "core/BankOps.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelClipboardForms.h"
#include "interchange/ChannelColumns.h"
#include "shell/ChannelRowDrag.h"
#include "shell/MainWindow.h"
#include "ui/ScreenReaderNotice.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QMimeData>
#include <QRadioButton>
#include <QRect>
#include <QStatusBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace zw7j;

namespace {

// The notice label a screen reader is told has the focus now, with its name and place. A label is
// said to have the focus only just after it was told.
struct Told {
    QWidget* label = nullptr;
    QString name;
    QRect place;
};

Told FocusedNotice(QWidget& window)
{
    Told told;
    for (QWidget* label : window.findChildren<QWidget*>(QStringLiteral("screenReaderNotice"))) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        if (face->state().focused) {
            if (told.label)
                return {};      // two at once: the screen reader could not tell which is new
            told = {label, face->text(QAccessible::Name), face->rect()};
        }
    }
    return told;
}

// Longer than a notice is said to have the focus.
constexpr int kNoticeGoneMs = 1600;

} // namespace

// Every command that changes channels says what it did, once: to a screen reader as a notice
// (which then reads the cell where the keyboard is) and on the status bar, in the same words.
class TestChangeNotices : public WindowTestCase {
    Q_OBJECT

    using Command = std::function<void(MainWindow&)>;

    DataCopy& working() { return m_state.data.working; }

    static void key(MainWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window.grid(), Qt::Key(key), modifiers);
    }

    // The keyboard on the row of `chNum`, with the rows down to `lastChNum` selected.
    static void selectRows(MainWindow& window, int chNum, int lastChNum = 0)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), ColFreRx));
        for (int row = chNum; row < lastChNum; ++row)
            key(window, Qt::Key_Down, Qt::ShiftModifier);
    }

    // Answers the next modal dialog as `answer` does, then with OK.
    static void answerDialog(std::function<void(QDialog&)> answer)
    {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            answer(*dialog);
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
            QVERIFY(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    }

    static void sortBy(MainWindow& window, const char* key)
    {
        answerDialog([key](QDialog& dialog) { dialog.findChild<QRadioButton*>(QLatin1String(key))->setChecked(true); });
        window.action(QStringLiteral("editSort"))->trigger();
        backFromDialog(window);
    }

    // What the window manager does as a dialog closes (the offscreen platform has none).
    static void backFromDialog(MainWindow& window)
    {
        QApplication::setActiveWindow(&window);
        window.grid().setFocus();
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-notices-test"));
    }

    void init()
    {
        startAfresh();
        // Memory channels 1-5 with names falling from CH5 to CH1, channel 3 in bank 2.
        working().header.RowCount = 0;
        ClearBanks(working().header.Banks);
        for (int chNum = 1; chNum <= 5; ++chNum) {
            ChannelRecord row = ChannelRow(chNum, 144.0 + chNum);
            row.Name = QStringLiteral("CH%1  ").arg(6 - chNum);
            working().AppendRow(row, row.FreRx);
        }
        AddToBank(working().header.Banks, 3, 2);
        m_state.data.SavedCopy = working();
    }

    void everyChannelChangeIsToldOnceAndShownOnTheStatusBar_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("notice");
        const auto row = [](const char* name, Command command, const char* notice) {
            QTest::newRow(name) << command << QString::fromUtf8(notice);
        };
        row("paste several over used rows", [](MainWindow& w) {
            selectRows(w, 1, 3);
            key(w, Qt::Key_C, Qt::ControlModifier);
            selectRows(w, 4);
            key(w, Qt::Key_V, Qt::ControlModifier);
        }, "3 channels pasted at 4, replacing channels 4 and 5");
        row("paste one into an empty row", [](MainWindow& w) {
            selectRows(w, 1);
            key(w, Qt::Key_C, Qt::ControlModifier);
            selectRows(w, 9);
            key(w, Qt::Key_V, Qt::ControlModifier);
        }, "1 channel pasted at 9");
        row("cut", [](MainWindow& w) { selectRows(w, 2); key(w, Qt::Key_X, Qt::ControlModifier); }, "Channel 2 cut");
        row("delete several", [](MainWindow& w) { selectRows(w, 1, 3); key(w, Qt::Key_Delete); }, "Channels 1 to 3 deleted");
        row("insert an empty channel", [](MainWindow& w) { selectRows(w, 2); key(w, Qt::Key_Plus, Qt::ControlModifier); },
            "Empty channel inserted at 2, channels 2 to 5 moved down");
        row("delete closing the gap", [](MainWindow& w) { selectRows(w, 2); key(w, Qt::Key_Delete, Qt::ControlModifier); },
            "Channel 2 deleted, channels 3 to 5 moved up");
        row("move up", [](MainWindow& w) { selectRows(w, 3, 4); key(w, Qt::Key_Up, Qt::AltModifier); }, "Channels 3 and 4 moved up");
        row("drag within the grid", [](MainWindow& w) {
            selectRows(w, 1, 2);
            // Within the grid the selected rows move; what the drag carries is for other windows.
            QMimeData forms;
            forms.setData(QLatin1String(kChannelsMimeType), QByteArray());
            w.findChild<ChannelRowDrag*>(QStringLiteral("rowDrag"))->drop(forms, 8, true);
        }, "Channels 1 and 2 moved to 8");
        row("change selected channels", [](MainWindow& w) {
            selectRows(w, 2, 3);
            answerDialog([](QDialog& dialog) {
                dialog.findChild<QGroupBox*>(QStringLiteral("PowerBox"))->setChecked(true);
                auto* power = dialog.findChild<QComboBox*>(QStringLiteral("PowerChoice"));
                power->setCurrentIndex(power->findText(QStringLiteral("High")));
            });
            w.action(QStringLiteral("editChangeSelected"))->trigger();
            backFromDialog(w);
        }, "2 channels changed");
        row("sort all", [](MainWindow& w) { selectRows(w, 1); sortBy(w, "sortByName"); }, "Channels sorted by name");
        row("sort the selected", [](MainWindow& w) { selectRows(w, 2, 4); sortBy(w, "sortByName"); },
            "Channels 2 to 4 sorted by name");
        // Undo of a change to many channels names them, not the channel under the cursor.
        row("undo a sort", [](MainWindow& w) {
            selectRows(w, 1);
            sortBy(w, "sortByName");
            key(w, Qt::Key_Z, Qt::ControlModifier);
        }, "Undo Sort channels, channels 1, 2, 4 and 5 changed");
        row("redo a sort", [](MainWindow& w) {
            selectRows(w, 1);
            sortBy(w, "sortByName");
            key(w, Qt::Key_Z, Qt::ControlModifier);
            key(w, Qt::Key_Y, Qt::ControlModifier);
        }, "Redo Sort channels, channels 1, 2, 4 and 5 changed");
        row("undo on the changed channel", [](MainWindow& w) {
            selectRows(w, 2);
            key(w, Qt::Key_Delete);
            key(w, Qt::Key_Z, Qt::ControlModifier);
        }, "Undo Delete channel");
        row("a move that cannot be made", [](MainWindow& w) { selectRows(w, 1); key(w, Qt::Key_Up, Qt::AltModifier); },
            "Nothing changed");
    }

    void everyChannelChangeIsToldOnceAndShownOnTheStatusBar()
    {
        QFETCH(Command, command);
        QFETCH(QString, notice);
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        command(window);
        QCOMPARE(window.statusBar()->currentMessage(), notice);
        // Told as the last thing, followed by the cell where the keyboard is; after a dialog, once
        // the window has the keyboard back.
        QTRY_VERIFY2(LastNoticeIn(window.grid()).startsWith(notice + QStringLiteral(". ")), qPrintable(LastNoticeIn(window.grid())));
        QVERIFY(window.grid().hasFocus());
    }

    // A screen reader speaks a notice when the focus moves to an object it does not take for the
    // one it read last; it takes objects of one role and name at one place for the same one.
    void aNoticeToldAgainIsANewFocus()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        selectRows(window, 2);
        QList<Told> told;
        for (const auto& [pressed, modifiers] : {std::pair{Qt::Key_C, Qt::ControlModifier}, std::pair{Qt::Key_C, Qt::ControlModifier},
                 std::pair{Qt::Key_Up, Qt::AltModifier}}) {
            QTest::qWait(kNoticeGoneMs);
            key(window, pressed, modifiers);
            told << FocusedNotice(window);
            QVERIFY2(told.last().label, "no single notice has the focus");
        }
        QCOMPARE(told[0].name, QStringLiteral("Channel 2 copied"));
        QCOMPARE(told[1].name, told[0].name);
        QVERIFY(told[2].name.startsWith(QStringLiteral("Channel 2 moved up")));
        for (qsizetype i = 1; i < told.size(); ++i) {
            QVERIFY2(told[i].label != told[i - 1].label, qPrintable(told[i].name));
            QVERIFY2(told[i].place != told[i - 1].place, qPrintable(told[i].name));
        }
    }
};

QTEST_MAIN(TestChangeNotices)
#include "tst_changenotices.moc"
