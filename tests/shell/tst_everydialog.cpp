// Every dialog of the program, walked from the keyboard as a user without a mouse walks it: Tab
// reaches every control in order and comes back where it started (no table or pair of buttons
// keeps it), the wheel over a drop-down list or spin box without the focus changes nothing, Enter
// on a focused OK, default or Cancel button presses it, and every control is named by the one
// rule (its label, else a tag, else a name made at run time).
#include "support/EveryDialog.h"
#include "support/WindowTestCase.h"

#include "shell/MainWindow.h"
#include "ui/ApplyLanguage.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace zw7j;

namespace {

QString Describe(const QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget.metaObject()->className()), button ? button->text() : QString());
}

// The controls Tab should reach: shown, enabled and taking Tab. A spin box's or list's own text
// box is the control itself, and of a group of radio buttons Tab reaches the chosen one (the
// arrows the others).
QList<QWidget*> TabControls(QWidget& dialog)
{
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || !widget->isEnabled() || widget->focusProxy())
            continue;
        QWidget* parent = widget->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && radio->autoExclusive() && !radio->isChecked())
            continue;
        controls << widget;
    }
    return controls;
}

// The buttons Enter is tried on: OK, the default and Cancel (or Close).
QList<QPushButton*> EnterButtons(QWidget& dialog)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        const bool rejects = box && box->buttonRole(button) == QDialogButtonBox::RejectRole;
        if (button->isDefault() || rejects || button->objectName() == QLatin1String("okButton")
            || button->objectName() == QLatin1String("cancelButton"))
            buttons << button;
    }
    return buttons;
}

QLabel* LabelOf(QWidget& dialog, const QWidget& field)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() == &field)
            return label;
    }
    return nullptr;
}

void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestEveryDialog : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<QDialog> make(const QString& name)
    {
        for (const EveryDialog::Entry& entry : EveryDialog::All()) {
            if (name == QLatin1String(entry.name))
                return entry.make(m_state, m_prompter);
        }
        return nullptr;
    }

    static void everyDialog()
    {
        QTest::addColumn<QString>("dialog");
        for (const EveryDialog::Entry& entry : EveryDialog::All())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-every-dialog-test"));
        // The dialogs are opened from a main window, which keeps the desktop habits for them.
        startAfresh();
        MainWindow window(m_state, m_prompter);
    }

    void init()
    {
        startAfresh();
        // Channels in a bank, so that every list of the bank dialog has entries.
        for (int chNum : {3, 4})
            m_state.data.working.AppendRow(ChannelRow(chNum, 145.0 + chNum * 0.025), 145.0 + chNum * 0.025);
        m_state.data.working.header.Banks[0][0] = 3;
    }

    void tabReachesEveryControlAndComesBack_data() { everyDialog(); }
    void tabReachesEveryControlAndComesBack()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> window = make(dialog);
        ShowActive(*window);
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start && window->isAncestorOf(start));
        const QList<QWidget*> controls = TabControls(*window);
        QList<QWidget*> reached;
        QStringList path;
        for (qsizetype step = 0; step <= 2 * controls.size() + 2; ++step) {
            QWidget* focus = QApplication::focusWidget();
            reached << focus;
            path << Describe(*focus);
            QTest::keyClick(focus, Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
        }
        QVERIFY2(QApplication::focusWidget() == start, qPrintable(QStringLiteral("Tab never came back: ") + path.join(u',')));
        QStringList missed;
        for (QWidget* control : controls) {
            if (!reached.contains(control))
                missed << Describe(*control);
        }
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached: %1 (path %2)").arg(missed.join(u','), path.join(u','))));
        // Each control once: the walk went round once, in one order.
        QCOMPARE(reached.size(), controls.size());
    }

    void wheelWithoutFocusChangesNothing_data() { everyDialog(); }
    void wheelWithoutFocusChangesNothing()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> window = make(dialog);
        ShowActive(*window);
        QList<QWidget*> turned;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if ((qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) && widget->isVisible()
                && widget->isEnabled())
                turned << widget;
        }
        for (QWidget* control : turned) {
            // The focus somewhere else in the dialog.
            for (QWidget* other : TabControls(*window)) {
                if (other != control) {
                    other->setFocus();
                    break;
                }
            }
            QVERIFY(!control->hasFocus());
            const auto value = [control] {
                auto* list = qobject_cast<QComboBox*>(control);
                return list ? QString::number(list->currentIndex()) : static_cast<QAbstractSpinBox*>(control)->text();
            };
            const QString before = value();
            for (int delta : {-120, 120, -120}) {
                const QPointF at = control->rect().center();
                QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
                QApplication::sendEvent(control, &wheel);
                QVERIFY2(value() == before, qPrintable(Describe(*control)));
            }
        }
    }

    void enterPressesAFocusedButton_data() { everyDialog(); }
    void enterPressesAFocusedButton()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> probe = make(dialog);
        ShowActive(*probe);
        const qsizetype count = EnterButtons(*probe).size();
        probe.reset();
        QVERIFY(count > 0);
        // A dialog of its own for each button, which may close it.
        for (qsizetype i = 0; i < count; ++i) {
            startAfresh();
            std::unique_ptr<QDialog> window = make(dialog);
            ShowActive(*window);
            QPushButton* button = EnterButtons(*window).at(i);
            button->setFocus();
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(button, Qt::Key_Return);
            QVERIFY2(clicked.count() == 1, qPrintable(Describe(*button)));
        }
    }

    void namesFollowOneRule_data() { everyDialog(); }
    void namesFollowOneRule()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> window = make(dialog);
        ShowActive(*window);
        QStringList broken;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const bool tagged = widget->property(kAccessibleNameIdProperty).isValid();
            const bool madeAtRunTime = widget->property(kRunTimeNameProperty).toBool();
            const bool named = !widget->accessibleName().isEmpty();
            if (LabelOf(*window, *widget)) {
                // A list or table takes its label's text; any other field is named by the label alone.
                if (tagged || madeAtRunTime || (named && !qobject_cast<QAbstractItemView*>(widget)))
                    broken << Describe(*widget) + QStringLiteral(": a name beside its label");
            } else if (named && !tagged && !madeAtRunTime) {
                broken << Describe(*widget) + QStringLiteral(": a name set by hand");
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestEveryDialog)
#include "tst_everydialog.moc"
