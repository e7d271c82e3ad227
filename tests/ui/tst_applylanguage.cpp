/*
 * Checks how numbered language texts reach widgets. ApplyLanguage and ApplyLanguageTexts replace
 * the captions, titles, tooltips and accessible texts of widgets and actions tagged with a number
 * by SetTextId and the other Set…Id calls, and they leave untagged items alone. Each test builds a
 * small widget tree, tags it and applies a LanguageTexts read from an inline ini text. It then
 * compares what each widget shows. ApplyLanguage also sets the font named in the texts when that
 * font is installed, while ApplyLanguageTexts on a dialog keeps the dialog's font. The pure
 * helpers ToolTipOfMenuText and WithMnemonics are checked through data tables.
 */
#include "lang/LanguageTexts.h"
#include "ui/ApplyLanguage.h"
#include "ui/Mnemonics.h"

#include <QAction>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace zw7j;

namespace {

// Key 20 names the font and key 21 gives its size, which the tests read back as the family and 13
// points. Keys 101 and 102 become the OK and Cancel captions, and 500 to 504 are the texts the
// tests tag widgets with.
LanguageTexts Texts(const QString& fontName)
{
    return LanguageTexts::FromIni(IniFile::FromText(QStringLiteral(
        "[OTHER]\n20=%1\n21=13\n101=Fine\n102=Never mind\n500=Window\n501=Label\n502=&Menu\n503=&Entry\n504=Tip &text\n").arg(fontName)));
}

} // namespace

class TestApplyLanguage : public QObject {
    Q_OBJECT

private slots:
    // The tooltip from 504 loses its ampersand ("Tip &text" becomes "Tip text"), while the menu
    // and entry captions keep theirs as shortcut letters. The action with a literal tooltip and
    // the untagged label must come out unchanged. The number stays on the action under
    // kTextIdProperty after the texts are applied.
    void numbersBecomeTexts()
    {
        QWidget window;
        SetTextId(window, 500);
        auto* label = new QLabel(QStringLiteral("501"), &window);
        SetTextId(*label, 501);
        auto* menu = new QMenu(&window);
        SetTextId(*menu, 502);
        QAction* entry = menu->addAction(QStringLiteral("503"));
        SetTextId(*entry, 503);
        SetToolTipId(*entry, 504);
        auto* fixed = new QAction(QStringLiteral("x"), &window);
        fixed->setToolTip(QStringLiteral("Comm Setting"));
        auto* plain = new QLabel(QStringLiteral("as designed"), &window);

        // The font name is not installed, so this test looks only at the texts.
        ApplyLanguage(window, Texts(QStringLiteral("No Such Font")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Window"));
        QCOMPARE(label->text(), QStringLiteral("Label"));
        QCOMPARE(menu->title(), QStringLiteral("&Menu"));
        QCOMPARE(entry->text(), QStringLiteral("&Entry"));
        QCOMPARE(entry->toolTip(), QStringLiteral("Tip text"));
        QCOMPARE(fixed->toolTip(), QStringLiteral("Comm Setting"));
        QCOMPARE(plain->text(), QStringLiteral("as designed"));
        QCOMPARE(entry->property(kTextIdProperty).toInt(), 503);
    }

    // The first installed family is put under key 20, and the window then gets that family at the
    // 13 points from key 21. A family that does not exist leaves the font equal to the one a fresh
    // widget had before any call.
    void fontOnlyWhenInstalled()
    {
        const QStringList families = QFontDatabase::families();
        if (families.isEmpty())
            QSKIP("No fonts installed");
        QWidget installed;
        const QFont before = installed.font();
        ApplyLanguage(installed, Texts(families.first()));
        QCOMPARE(installed.font().family(), families.first());
        QCOMPARE(installed.font().pointSize(), 13);

        QWidget missing;
        ApplyLanguage(missing, Texts(QStringLiteral("No Such Font")));
        QCOMPARE(missing.font(), before);
    }

    // The dialog title is taken from menu text 600 with its ampersand and trailing dots dropped.
    // The dialog's font must stay as it was even when key 20 names an installed family.
    void dialogTagsKeepTheSystemFont()
    {
        const LanguageTexts texts = LanguageTexts::FromIni(IniFile::FromText(QStringLiteral(
            "[OTHER]\n20=%1\n21=13\n600=Sort &Channels...\n601=Add to bank\n602=read-only\n")
                .arg(QFontDatabase::families().value(0))));
        QDialog dialog;
        const QFont before = dialog.font();
        SetTextId(dialog, 600);
        // The caption "<<" is set directly and never tagged, so only the tooltip and the
        // accessible texts change.
        auto* arrow = new QPushButton(QStringLiteral("<<"), &dialog);
        SetToolTipId(*arrow, 601);
        SetAccessibleNameId(*arrow, 601);
        SetAccessibleDescriptionId(*arrow, 602);

        ApplyLanguageTexts(dialog, texts);
        // Named by the menu entry that opens it; the arrow keeps its caption and is named by its tooltip.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sort Channels"));
        QCOMPARE(arrow->text(), QStringLiteral("<<"));
        QCOMPARE(arrow->toolTip(), QStringLiteral("Add to bank"));
        QCOMPARE(arrow->accessibleName(), QStringLiteral("Add to bank"));
        QCOMPARE(arrow->accessibleDescription(), QStringLiteral("read-only"));
        QCOMPARE(dialog.font(), before);
    }

    void okCancelCaptions()
    {
        QDialog dialog;
        auto* ok = new QPushButton(&dialog);
        ok->setObjectName(QStringLiteral("okButton"));
        auto* cancel = new QPushButton(&dialog);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        // An empty font name is enough, because only keys 101 and 102 matter here. The buttons
        // receive those captions through the object names okButton and cancelButton set above.
        SetOkCancelCaptions(dialog, Texts(QString()));
        QCOMPARE(ok->text(), QStringLiteral("Fine"));
        QCOMPARE(cancel->text(), QStringLiteral("Never mind"));
    }

    // A single ampersand marking a shortcut is removed, and trailing dots are dropped. A doubled
    // "&&" becomes one literal ampersand. A lone ampersand at the end has no letter to mark and is
    // kept.
    void toolTipOfMenuText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("plain") << "New" << "New";
        QTest::newRow("shortcut letter") << "Save &As" << "Save As";
        QTest::newRow("opens a dialog") << "&Open..." << "Open";
        QTest::newRow("an ampersand") << "R&&D" << "R&D";
        QTest::newRow("trailing ampersand") << "End&" << "End&";
    }

    void toolTipOfMenuText()
    {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QCOMPARE(ToolTipOfMenuText(text), tip);
    }

    // Each caption gets one shortcut letter that no other caption or already marked text uses,
    // with letters compared in either case. Initials come first: "Offset Mode" cannot take O,
    // which "Offset" holds, so it takes M. After that any free letter is used, so "step" loses s
    // to "Scan" and takes t. When all letters are taken, as for "Ab" after "ab" and "ba", the
    // caption stays unmarked. "R&&D" marks no letter. A literal ampersand in a caption is doubled,
    // and the marker goes right before the chosen letter.
    void mnemonicsNeverClash_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("alreadyMarked");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("initials first") << QStringList{"Offset", "Offset Mode", "Duplex", "Decode CTCSS"} << QStringList{}
            << QStringList{"&Offset", "Offset &Mode", "&Duplex", "Decode &CTCSS"};
        QTest::newRow("then any free letter, any case") << QStringList{"Scan", "step"} << QStringList{}
            << QStringList{"&Scan", "s&tep"};
        QTest::newRow("none left") << QStringList{"ab", "ba", "Ab"} << QStringList{} << QStringList{"&ab", "&ba", "Ab"};
        QTest::newRow("a button's letter stays its own") << QStringList{"Cancel all"} << QStringList{"&Cancel", "R&&D"}
            << QStringList{"Cancel &all"};
        QTest::newRow("ampersand in a caption") << QStringList{"R&D", "R&D"} << QStringList{}
            << QStringList{"&R&&D", "R&&&D"};
    }

    void mnemonicsNeverClash()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, alreadyMarked);
        QFETCH(QStringList, marked);
        QCOMPARE(WithMnemonics(captions, alreadyMarked), marked);
    }
};

QTEST_MAIN(TestApplyLanguage)
#include "tst_applylanguage.moc"
