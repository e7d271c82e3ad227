/*
 * Drives a DropDownList by keyboard, wheel and accessibility inside a shown window. The Page
 * helper puts the list under a line edit that holds the focus, so each test starts with the list
 * unfocused and moves the focus itself when it needs to. KeepDesktopControlHabits runs once before
 * all tests. The tests check what a screen reader is given, that the wheel is ignored without the
 * focus, how quickly typed keys search the entries as one prefix, and how typing marks a row in
 * the dropped-down list.
 */
#include "ui/DesktopControlHabits.h"
#include "ui/DropDownList.h"
#include "ui/ScreenReaderNotice.h"
#include "values/ChoiceLists.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace zw7j;

namespace {

// A list beside a text box, in a shown window; the text box has the focus.
struct Page {
    // Both child widgets are parented to this window, which deletes them with itself.
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    DropDownList* list = new DropDownList(&window);

    explicit Page(const QStringList& entries, int current = 0)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(list);
        list->addItems(entries);
        list->setCurrentIndex(current);
        window.show();
        // Making the window active lets the line edit's focus count at once, which
        // wheelNeedsTheFocus checks with hasFocus.
        QApplication::setActiveWindow(&window);
        other->setFocus();
    }

    // One notch of the wheel over the list; whether the list took it.
    bool wheel(int delta)
    {
        // A delta of -120 is one notch downwards. The event goes straight to the list, and its
        // accepted flag shows whether the list used it rather than leaving it for the parent.
        const QPointF at = list->rect().center();
        QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &event);
        return event.isAccepted();
    }
};

} // namespace

class TestDropDownList : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every Page is built with these habits already
    // in place.
    void initTestCase() { KeepDesktopControlHabits(); }

    // The accessible interface must report the combo box role, a name from the buddy label without
    // its ampersand, and the current entry both as its value and as its whole text. Attributes
    // asked for at offset 1 must span the entry from 0 to its length. Down then moves from entry 3
    // to 4 and sends a notice with the new entry.
    void screenReaderHearsLabelRoleAndEntry()
    {
        Page page(SqlTypeList(), 3);
        auto* label = new QLabel(QStringLiteral("&Squelch"), &page.window);
        label->setBuddy(page.list);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.list);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Squelch"));
        QCOMPARE(list->text(QAccessible::Value), SqlTypeList().at(3));
        // The entry is also the list's text, which is where a screen reader looks for it.
        QVERIFY(list->textInterface());
        QCOMPARE(list->textInterface()->text(0, list->textInterface()->characterCount()), SqlTypeList().at(3));
        int start = -1;
        int end = -1;
        list->textInterface()->attributes(1, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, int(SqlTypeList().at(3).size())));

        // Keys reach the list only once the window is really active.
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        page.list->setFocus();
        QTest::keyClick(page.list, Qt::Key_Down);
        QCOMPARE(page.list->currentIndex(), 4);
        QCOMPARE(LastNoticeIn(*page.list), SqlTypeList().at(4));
        QCOMPARE(list->text(QAccessible::Value), SqlTypeList().at(4));
        // An entry picked in the dropped-down list is read with the list as the focus comes back.
        page.list->showPopup();
        QTest::keyClick(page.list->view(), Qt::Key_Down);
        QTest::keyClick(page.list->view(), Qt::Key_Return);
        QTRY_VERIFY(!page.list->view()->isVisible());
        QCOMPARE(page.list->currentIndex(), 5);
        // The last notice is still the one for entry 4, because picking in the popup sends none of
        // its own.
        QCOMPARE(LastNoticeIn(*page.list), SqlTypeList().at(4));
    }

    // With the focus on the line edit, a notch over the list is refused, changes nothing and
    // leaves the focus where it was.
    void wheelNeedsTheFocus()
    {
        Page page(SqlTypeList(), 3);
        QVERIFY(!page.wheel(-120));
        QCOMPARE(page.list->currentIndex(), 3);
        QVERIFY(page.other->hasFocus());
        // Once the user has put the focus in it, the wheel steps through the entries.
        page.list->setFocus();
        QVERIFY(page.wheel(-120));
        QCOMPARE(page.list->currentIndex(), 4);
    }

    // Keys typed in quick succession form one prefix. "11" finds 110.9, and "44" finds 445 rather
    // than stepping through entries starting with 4. Letters match in any case. When no entry
    // starts with the text typed so far, the last entry found stays chosen: "885" stops at 88.5,
    // and "9" on DcsList leaves the first entry, Off.
    void typedKeysSearchAsOnePrefix_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("tone") << CtcssList() << "88.5" << "88.5";
        QTest::newRow("tone, two digits") << CtcssList() << "11" << "110.9";
        QTest::newRow("code") << DcsList() << "02" << "023";
        QTest::newRow("code, repeated digit") << DcsList() << "44" << "445";
        QTest::newRow("letters, any case") << SqlTypeList() << "rev" << "REV TN";
        QTest::newRow("one key") << SqlTypeList() << "t" << "T-Tone";
        QTest::newRow("no entry keeps the choice") << DcsList() << "9" << "Off";
        QTest::newRow("a prefix gone wrong keeps the last found") << CtcssList() << "885" << "88.5";
    }

    void typedKeysSearchAsOnePrefix()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, typed);
        Page page(entries);
        page.list->setFocus();
        // The spy starts after Page set the first index, so only changes made by the typed keys
        // are counted.
        QSignalSpy activated(page.list, &QComboBox::activated);
        QTest::keyClicks(page.list, typed);
        QTEST(page.list->currentText(), "chosen");
        // Each change is reported as the user's choice, and only a change.
        QCOMPARE(activated.isEmpty(), page.list->currentIndex() == 0);
    }

    // With the interval cut to 30 ms, an 80 ms pause ends the first search, so "1" starts a new
    // prefix and finds 100.0 instead of extending "88". The interval is a setting for the whole
    // process, so it is put back at the end.
    void aPauseStartsANewSearch()
    {
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(30);
        Page page(CtcssList());
        page.list->setFocus();
        QTest::keyClicks(page.list, QStringLiteral("88"));
        QCOMPARE(page.list->currentText(), QStringLiteral("88.5"));
        QTest::qWait(80);
        QTest::keyClick(page.list, Qt::Key_1);
        QCOMPARE(page.list->currentText(), QStringLiteral("100.0"));
        QApplication::setKeyboardInputInterval(interval);
    }

    // Typing in the open popup moves only the view's current row. The list's own index stays 0
    // until Return takes the marked row.
    void droppedDownListMarksWhatIsTyped()
    {
        Page page(CtcssList());
        page.list->setFocus();
        page.list->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(page.list->view()->window()));
        QTest::keyClicks(page.list->view(), QStringLiteral("88.5"));
        QCOMPARE(page.list->view()->currentIndex().data().toString(), QStringLiteral("88.5"));
        QCOMPARE(page.list->currentIndex(), 0);
        QTest::keyClick(page.list->view(), Qt::Key_Return);
        QCOMPARE(page.list->currentText(), QStringLiteral("88.5"));
    }
};

QTEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
