// The report list: lines shown as they are, the selection and the whole report copyable.

#include "dialogs/ReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace zw7j;

// Checks the report dialog's list contents, label format, and copy behaviour.
class TestReportDialog : public QObject {
    Q_OBJECT

private slots:
    void copiesTheSelectionOrEverything()
    {
        // The first line holds markup, so the compare below shows that entries keep the raw text.
        const QStringList lines{QStringLiteral("line 2: <b>name</b> cut"), QStringLiteral("line 3: skipped"),
            QStringLiteral("line 4: step")};
        ReportDialog dialog(QStringLiteral("Import CSV"), QStringLiteral("Summary."), lines);
        auto* list = dialog.findChild<QListWidget*>();
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), lines[0]);
        // The dialog's label must be plain text, so markup in the summary would show as written.
        QCOMPARE(dialog.findChild<QLabel*>()->textFormat(), Qt::PlainText);

        list->item(0)->setSelected(true);
        list->item(2)->setSelected(true);
        // selectedText joins the selected lines in list order with newlines. allText puts the
        // summary on its own line before every line.
        QCOMPARE(dialog.selectedText(), lines[0] + QLatin1Char('\n') + lines[2]);
        QCOMPARE(dialog.allText(), QStringLiteral("Summary.\n") + lines.join(QLatin1Char('\n')));

        dialog.show();
        // The Copy shortcut only reaches the list once its window is active and the list has the
        // focus.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        list->setFocus();
        // The standard Copy key sequence on the list must put the selection, not the whole report,
        // on the clipboard.
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), dialog.selectedText());
    }
};

QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"
