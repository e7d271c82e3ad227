// Cancel means nothing changed: every command that asks a question or opens a dialog is run on a
// modified data set that has a file, and cancelled at each of its questions and dialogs in turn
// (the ones before answered so that the command goes on without writing anything yet). The
// working copy, the saved copy, the file state and every file on disk stay byte for byte as
// they were.

#include "support/WindowTestCase.h"

#include "check/DataSetCheck.h"
#include "files/DataFile.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "shell/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <map>

using namespace zw7j;
using Answer = Prompter::Answer;

namespace {

// A step of a command, as the user meets it: a question answered "yes", "no" or "ok" to go on,
// an "open" or "save" file dialog, or a window dialog ("dialog", or "dialog:BUTTON" whose button
// is clicked to go on).
bool IsQuestion(const QString& step)
{
    return step == QLatin1String("yes") || step == QLatin1String("no") || step == QLatin1String("ok");
}

QString KindOf(const QString& step)
{
    return IsQuestion(step) ? QStringLiteral("question") : step.section(QLatin1Char(':'), 0, 0);
}

// Goes on at the steps before `cancelAt` as the step says, cancels there and at every step after.
// Messages (an OK button only) and reports are no steps: they are acknowledged.
class CancellingPrompter final : public Prompter {
public:
    QStringList steps;
    int cancelAt = 0;
    QStringList seen;   // the kinds of the steps met, in order

    // The next step, of `kind`; true when it is to be cancelled.
    bool meet(const QString& kind)
    {
        seen << kind;
        return seen.size() - 1 >= cancelAt;
    }
    QString goStep() const { return steps.value(seen.size() - 1); }
    bool cancelled() const { return seen.size() > cancelAt; }

    Answer ask(const QString&, Icon, Buttons buttons) override
    {
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (meet(QStringLiteral("question")))
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        const QString step = goStep();
        return step == QLatin1String("yes") ? Answer::Yes : step == QLatin1String("no") ? Answer::No : Answer::Ok;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override
    {
        meet(QStringLiteral("open"));
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override
    {
        meet(QStringLiteral("save"));
        return std::nullopt;
    }
    void showReport(const QString&, const QString&, const QStringList&) override {}
};

// Everything the user could lose: both copies of the data set, which file it belongs to, and
// the files on disk.
struct Snapshot {
    QByteArray working;
    QByteArray saved;
    QString file;
    bool untitled = true;
    std::map<QString, QByteArray> files;

    bool operator==(const Snapshot&) const = default;
};

std::map<QString, QByteArray> FilesIn(const QStringList& folders)
{
    std::map<QString, QByteArray> files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
        }
    }
    return files;
}

} // namespace

class TestCancelChangesNothing : public WindowTestCase {
    Q_OBJECT

    QTemporaryDir m_dataFolder;

    Snapshot snapshot() const
    {
        return {DataFileBytes(m_state.data.working), DataFileBytes(m_state.data.SavedCopy), m_state.file.CurrentFileName,
            m_state.file.IsUntitled, FilesIn({m_dataFolder.path(), m_folder->path()})};
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test-cancel"));
    }

    void init()
    {
        startAfresh();
        m_state.settings.comDevice = QStringLiteral("demo");
    }

    void everyQuestionAndDialog_data()
    {
        QTest::addColumn<QString>("command");      // a menu entry, or "close" for the window's close box
        QTest::addColumn<QStringList>("steps");

        using S = QStringList;
        QTest::newRow("new, not saved") << "fileNew" << S{"no", "ok"};
        QTest::newRow("new, saved first") << "fileNew" << S{"yes", "ok"};
        QTest::newRow("initialise, saved first") << "setInitialise" << S{"yes", "ok"};
        QTest::newRow("open, not saved") << "fileOpen" << S{"no", "open"};
        QTest::newRow("open, saved first") << "fileOpen" << S{"yes", "ok"};
        QTest::newRow("read, not saved") << "radioRead" << S{"no", "ok"};
        QTest::newRow("read, saved first") << "radioRead" << S{"yes", "ok"};
        QTest::newRow("save") << "fileSave" << S{"ok"};
        QTest::newRow("save as") << "fileSaveAs" << S{"save"};
        QTest::newRow("import CSV") << "fileImportCsv" << S{"open"};
        QTest::newRow("export CSV") << "fileExportCsv" << S{"save"};
        QTest::newRow("export PDF") << "fileExportPdf" << S{"save"};
        QTest::newRow("print") << "filePrint" << S{"dialog"};
        QTest::newRow("write") << "radioWrite" << S{"ok"};
        QTest::newRow("compare") << "radioCompare" << S{"ok"};
        QTest::newRow("function settings") << "editFunctionSettings" << S{"dialog"};
        QTest::newRow("DTMF memories") << "editFunctionSettings" << S{"dialog:dtmfButton", "dialog"};
        QTest::newRow("banks") << "editBanks" << S{"dialog"};
        QTest::newRow("change selected channels") << "editChangeSelected" << S{"dialog"};
        QTest::newRow("sort channels") << "editSort" << S{"dialog"};
        QTest::newRow("close") << "close" << S{"yes", "ok"};
    }

    void everyQuestionAndDialog()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, steps);
        const QString path = m_dataFolder.filePath(QStringLiteral("club.dat"));
        QVERIFY(WriteDataFile(path, m_state.data.working));

        // The check's findings come before the write's question.
        if (command == QLatin1String("radioWrite") && !CheckDataSet(m_state.data.working, m_state.identity.limits).isEmpty())
            steps.prepend(QStringLiteral("dialog:writeAnywayButton"));

        for (int cancelAt = 0; cancelAt < steps.size(); ++cancelAt) {
            CancellingPrompter prompter;
            MainWindow window(m_state, prompter);
            window.show();
            QVERIFY(window.OpenFile(path));
            m_state.data.working.rows[m_state.data.working.FindRow(1)].Name = QStringLiteral("EDITED  ");
            window.refreshAllRows();
            window.grid().selectRow(ChannelTableModel::RowOfChannel(1));
            const Snapshot before = snapshot();
            prompter.steps = steps;
            prompter.cancelAt = cancelAt;

            // The window's dialogs are modal: each new one is met as a step, its shown buttons clicked.
            QList<QPointer<QWidget>> met;
            QTimer watcher;
            connect(&watcher, &QTimer::timeout, &window, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || met.contains(dialog))
                    return;
                met << dialog;
                const bool cancel = prompter.meet(QStringLiteral("dialog"));
                const QString button = cancel ? QStringLiteral("cancelButton") : prompter.goStep().section(':', 1);
                QTimer::singleShot(0, dialog, [&prompter, dialog = QPointer<QDialog>(dialog), button] {
                    if (auto* shown = dialog->findChild<QAbstractButton*>(button); shown && shown->isVisible())
                        QTest::mouseClick(shown, Qt::LeftButton);
                    // Once cancelled (here or in a dialog this one opened), it is left as the user
                    // leaves it: its Cancel (which may keep it open), then Escape.
                    if (!dialog || !dialog->isVisible() || !prompter.cancelled())
                        return;
                    auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("cancelButton"));
                    if (cancel && cancel->isVisible() && button != QLatin1String("cancelButton"))
                        QTest::mouseClick(cancel, Qt::LeftButton);
                    if (dialog && dialog->isVisible())
                        QTest::keyClick(dialog, Qt::Key_Escape);
                });
            });
            watcher.start(20);
            if (command == QLatin1String("close"))
                window.close();
            else
                window.action(command)->trigger();
            watcher.stop();

            QStringList kinds;
            for (const QString& step : steps.mid(0, cancelAt + 1))
                kinds << KindOf(step);
            QCOMPARE(prompter.seen, kinds);
            QVERIFY2(snapshot() == before, qPrintable(QStringLiteral("cancelled at step %1").arg(cancelAt + 1)));
            QVERIFY(window.isVisible());
            // The next round starts from the file again.
            m_state.data.working = m_state.data.SavedCopy;
        }
    }
};

QTEST_MAIN(TestCancelChangesNothing)
#include "tst_cancelchangesnothing.moc"
