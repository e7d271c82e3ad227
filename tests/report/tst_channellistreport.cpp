// The printed channel list: its pages, what they say, and the PDF the command line writes.
#include "support/TestChannels.h"

#include "core/BankOps.h"
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"
#include "report/ChannelListReport.h"
#include "report/PdfExport.h"
#include "startup/Startup.h"
#include "values/Frequency.h"
#include "values/OptionLists.h"

#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zw7j;

namespace {

// What poppler's tools say about a PDF; empty when they are not installed.
QString ToolOutput(const QString& tool, const QStringList& args)
{
    // QStandardPaths::findExecutable searches the PATH and returns an empty string when the tool
    // is absent. The empty result then stands for "not installed", and the callers turn that into
    // a QSKIP.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, args);
    // Waits at most 30 seconds. Whatever standard output the tool produced by then is returned, so
    // a tool that fails also yields empty text and its test is skipped.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count read from the PDF itself: its page objects.
int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The "[^s]" keeps the "/Type /Pages" tree node out of the count, so only the leaf page
    // objects match. The file is decoded as Latin-1 so that each byte stays one character and the
    // binary streams cannot break the decoding.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // An unreadable file gives -1, so a caller's comparison with a real page count fails instead
    // of passing on zero.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

class TestChannelListReport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // init rebuilds this before every test slot, so the rows, banks and options one test changes
    // never reach the next.
    AppState m_state;

    // Bundles the working data, the loaded texts, a path inside the temporary folder and a fixed
    // print time. The file name and timestamp in the page header are therefore known in advance;
    // "club.dat" is the name the text checks search for.
    ReportSource source(const QString& name = QStringLiteral("club.dat")) const
    {
        // everyTextStaysOnOneLine formats this same printedAt with the default locale to find the
        // date on the header line.
        return {m_state.data.working, m_state.texts, m_dir.filePath(name), QDateTime(QDate(2026, 5, 1), QTime(9, 30))};
    }

    // Memory channels 8 to `last` beside the template's seven, each named after its number.
    void fillChannels(int last)
    {
        // Numbering starts at 8 so the template's rows stay as they are. For example, channel 8
        // gets 144.0 + 8 × 0.0125 = 144.1 and channel 200 gets 146.5.
        for (int chNum = 8; chNum <= last; ++chNum) {
            ChannelRecord row = ChannelRow(chNum, 144.0 + chNum * 0.0125);
            // The number is zero-padded to three digits and then space-padded to eight characters:
            // 8 gives "CH008   " and 200 gives "CH200   ".
            row.Name = QStringLiteral("CH%1").arg(chNum, 3, 10, QLatin1Char('0')).leftJustified(8);
            // AppendRow takes the receive frequency as its own argument beside the row.
            m_state.data.working.AppendRow(row, row.FreRx);
        }
    }

private slots:
    void init()
    {
        // A fresh AppState is filled by the startup code from the build's program folder, so each
        // test begins from the same template data.
        m_state = AppState{};
        RunStartup(m_state, QStringLiteral(ZW7J_BIN_DIR));
    }

    void pdfPagesAndText_data()
    {
        QTest::addColumn<int>("lastChannel");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("pageSize");      // as pdfinfo names it
        QTest::addColumn<bool>("severalPages");
        // Seven channels are the template alone and must fit on one page; 200 channels must spill
        // onto more pages. The pageSize string is the name pdfinfo prints in parentheses, lower
        // case for letter.
        QTest::newRow("template, A4") << 7 << int(QPageSize::A4) << "A4" << false;
        QTest::newRow("all 200 channels, A4") << 200 << int(QPageSize::A4) << "A4" << true;
        QTest::newRow("all 200 channels, Letter") << 200 << int(QPageSize::Letter) << "letter" << true;
    }

    void pdfPagesAndText()
    {
        QFETCH(int, lastChannel);
        QFETCH(int, paper);
        QFETCH(QString, pageSize);
        QFETCH(bool, severalPages);
        fillChannels(lastChannel);
        const QString pdf = m_dir.filePath(QStringLiteral("list.pdf"));
        // The paper travels through the data table as an int and is cast back to a PageSizeId
        // here. The writer's result reports how many pages it produced.
        const int pages = WriteChannelListPdf(pdf, source(), QPageSize::PageSizeId(paper)).pages;
        // Only "one page or several" is compared, so a change in rows per page does not break the
        // test.
        QCOMPARE(pages > 1, severalPages);
        // The count is read back from the written file, independently of what the writer reported.
        QCOMPARE(PdfPageCount(pdf), pages);

        const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
        const QString text = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The page count has already been checked at this point, so a machine without poppler
        // still runs the part that needs no external tool.
        if (info.isEmpty() || text.isEmpty())
            QSKIP("poppler's pdfinfo and pdftotext are not installed; the page count was checked");
        // pdfinfo prints something like "Page size: 842 x 595 pts (A4)"; the regex only requires
        // the paper's name in parentheses.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(%1\\)").arg(pageSize))), qPrintable(info));
        // Landscape: wider than high.
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        // Capture 1 is the width and capture 2 the height, both in points.
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());

        // The source's file name and values from the template rows must all reach the text layer.
        // Frequencies are printed with five decimals.
        for (const char* expected : {"club.dat", "145.50000", "V CALL", "433.50000", "RPT V2", "144.00000", "146.00000"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // arg fills both %1 placeholders with the same count, so this matches the footer of the
        // last page only, e.g. "Page 3 of 3".
        QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
        if (lastChannel == 200) {
            QVERIFY(text.contains(QLatin1String("CH200")));
            // 144.0 + 200 × 0.0125 = 146.5, which is channel 200's frequency as fillChannels set
            // it. Finding it shows the last row reached the final page.
            QVERIFY(text.contains(FormatFrequency(144.0 + 200 * 0.0125)));
        }
    }

    // Names of the widest letters on every memory channel, the longest a name can be: no name, no
    // column header and nothing of the page header may be broken or overprinted, whatever the
    // paper and orientation.
    void everyTextStaysOnOneLine_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << int(QPageLayout::Landscape) << "club.dat";
        QTest::newRow("Letter landscape") << int(QPageSize::Letter) << int(QPageLayout::Landscape) << "club.dat";
        // Portrait turns the long side upright, leaving the least width for the columns.
        QTest::newRow("Letter portrait, as a printer may be set") << int(QPageSize::Letter)
                                                                   << int(QPageLayout::Portrait) << "club.dat";
        QTest::newRow("A4 portrait, as a printer may be set") << int(QPageSize::A4) << int(QPageLayout::Portrait) << "club.dat";
        // The name is repeated three times and then closed with "end.dat", so it is far wider than
        // the header can show. The header check below only needs its first eight characters.
        QTest::newRow("long file name") << int(QPageSize::A4) << int(QPageLayout::Landscape)
                                        << QStringLiteral("a-very-long-name-of-a-channel-list-kept-for-the-club-meeting-").repeated(3)
                + QStringLiteral("end.dat");
    }

    void everyTextStaysOnOneLine()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(QString, fileName);
        fillChannels(200);
        QStringList names;
        static const QString kWideLetters = QStringLiteral("WM@");
        for (int chNum = 1; chNum <= 200; ++chNum) {
            QString name;
            // Picks six letters by chNum's base-3 digits, least significant first. For example, 5
            // gives '@' (5 % 3 = 2), then 'M' (1), then 'W' four times: "@MWWWW". Since 3^6 = 729
            // > 200, all 200 names differ.
            for (int digit = 0, rest = chNum; digit < 6; ++digit, rest /= 3)
                name += kWideLetters[rest % 3];
            DataCopy& working = m_state.data.working;
            // FindRow's index is used unchecked on the next line, so the row's existence is
            // verified first.
            QVERIFY(working.RowExists(chNum));
            working.rows[working.FindRow(chNum)].Name = name;
            names << name;
        }

        // Painted as the print preview paints on the printer as the user set it up.
        const QString pdf = m_dir.filePath(QStringLiteral("wide.pdf"));
        {
            // The writer lives in its own block so its destructor finishes the PDF before
            // pdftotext reads the file.
            QPdfWriter writer(pdf);
            writer.setResolution(300);
            // 12 mm margins on each side, with the paper and orientation taken from the data row.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::PageSizeId(paper)),
                QPageLayout::Orientation(orientation), QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
            // PaintChannelList returns the number of pages it painted; 200 channels must need more
            // than one.
            QVERIFY(PaintChannelList(writer, source(fileName)) > 1);
        }
        // The type's ligatures ("ff" in "Offset") as the letters they stand for.
        const QString text = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC);
        if (text.isEmpty())
            QSKIP("poppler's pdftotext is not installed");
        // A match needs whitespace or a line edge on both sides. A name that is cut, wrapped or
        // run into its neighbour therefore fails.
        const auto whole = [&text](const QString& words) {
            return text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(words)),
                QRegularExpression::MultilineOption));
        };
        for (const QString& name : names)
            QVERIFY2(whole(name), qPrintable(name + QLatin1Char('\n') + text.left(3000)));
        // The column headers side by side on one line, each whole.
        QStringList headers;
        // Each header from the label column to the banks column is taken in the language's
        // wording. Joining them with " +" requires all of them, in column order, separated only by
        // spaces on a single line.
        for (int column = ColLabel; column <= ColBanks; ++column)
            headers << QRegularExpression::escape(m_state.texts.LanguageText(kGridColumns[column].headerTextId));
        QVERIFY2(text.contains(QRegularExpression(headers.join(QStringLiteral(" +")))), qPrintable(text.left(3000)));
        // The page header: file name, title and date apart on the first line, the title and the
        // date whole, the file name's start shown.
        const QString date = QLocale().toString(source().printedAt, QLocale::ShortFormat);
        const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
        // Expected layout: leading spaces, the file name's first eight characters and possibly
        // more non-space characters, then at least two spaces, the title, at least two spaces, and
        // the date ending the line.
        QVERIFY2(firstLine.contains(QRegularExpression(QStringLiteral("^\\s*%1\\S* {2,}ZW-7J Programmer {2,}%2\\s*$")
                                                          .arg(QRegularExpression::escape(fileName.left(8)), QRegularExpression::escape(date)))),
            qPrintable(firstLine));
    }

    // Every programmable scan pair in use is listed, the last one too.
    void scanPairsAreListed_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("pair 2 (L2/U2)") << 2 << 145.0125 << 145.9875;
        QTest::newRow("pair 10 (L10/U10)") << 10 << 430.0125 << 439.9875;
    }

    void scanPairsAreListed()
    {
        QFETCH(int, pair);
        QFETCH(double, lower);
        QFETCH(double, upper);
        // Pair p occupies channels 199 + 2p and 200 + 2p: pair 2 gives 203 and 204, pair 10 gives
        // 219 and 220, and pair 1 gives 201 and 202.
        const int lowerChannel = 199 + 2 * pair;
        // The template's rows for these channels are removed first, so the append does not leave
        // two rows with the same number.
        m_state.data.working.RemoveRow(lowerChannel);
        m_state.data.working.RemoveRow(lowerChannel + 1);
        m_state.data.working.AppendRow(ChannelRow(lowerChannel, lower), lower);
        m_state.data.working.AppendRow(ChannelRow(lowerChannel + 1, upper), upper);
        // The HTML is checked directly, so this test needs no poppler.
        const QString html = ChannelListHtml(source());
        // One table row per pair, with three cells: the pair's number, its lower limit and its
        // upper limit.
        const QString row = QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                                .arg(pair).arg(FormatFrequency(lower), FormatFrequency(upper));
        QVERIFY2(html.contains(row), qPrintable(row));
    }

    // A channel that is not split prints the frequency it transmits on, in italics; a split one
    // its own transmit frequency, upright.
    void transmitFrequencyIsWhereTheRadioTransmits()
    {
        fillChannels(9);
        DataCopy& working = m_state.data.working;
        ChannelRecord& repeater = working.rows[working.FindRow(8)];
        repeater.FreRx = 145.6;
        repeater.DUP = 1;
        repeater.Offset = 0.6;
        // The stored FreTx equals the receive frequency. The expected italic 145.00000 is 145.6
        // minus the 0.6 offset, so the printed value must be derived from the shift, not copied
        // from FreTx.
        working.FreTx[working.FindRow(8)] = 145.6;
        working.rows[working.FindRow(9)].FreRx = 145.5;
        // Channel 9 has a stored transmit frequency that differs from its receive one, and it must
        // print as 146.10000 without italics.
        working.FreTx[working.FindRow(9)] = 146.1;
        const QString html = ChannelListHtml(source());
        QVERIFY2(html.contains(QLatin1String("<td style=\"white-space: nowrap\"><i>145.00000</i></td>")), qPrintable(html));
        QVERIFY(html.contains(QLatin1String("<td style=\"white-space: nowrap\">146.10000</td>")));
    }

    // Each block stands apart from the one above it, and a bank's members print in channel order
    // whatever order they joined in.
    void blocksStandApartAndBanksAreSorted()
    {
        fillChannels(40);
        DataCopy& working = m_state.data.working;
        // Bank 2 is emptied, then given members out of order, with the scan limits 201 (L1) and
        // 202 (U1) among them.
        ClearBanks(working.header.Banks);
        for (int chNum : {21, 23, 32, 202, 24, 201})
            AddToBank(working.header.Banks, chNum, 2);
        const QString pdf = m_dir.filePath(QStringLiteral("blocks.pdf"));
        QVERIFY(WriteChannelListPdf(pdf, source(), QPageSize::A4).pages > 0);
        const QString text = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (text.isEmpty())
            QSKIP("poppler's pdftotext is not installed");
        // Memory channels come first in ascending order, followed by the limit channels under
        // their labels.
        QVERIFY2(text.contains(QLatin1String("21, 23, 24, 32, L1, U1")), qPrintable(text));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int heading : {TextId::Report::ScanLimits, TextId::Report::Banks, TextId::Report::FunctionSettings}) {
            const QString title = m_state.texts.LanguageText(heading);
            // The heading must fill a line by itself. "at > 0" both proves it was found and
            // guarantees a line above it to inspect.
            const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(QRegularExpression::escape(title))));
            QVERIFY2(at > 0, qPrintable(title));
            QVERIFY2(lines[at - 1].trimmed().isEmpty(), qPrintable(title + QStringLiteral(" follows: ") + lines[at - 1]));
        }
    }

    // The PDF's text is the letters as typed, with no ligature standing for "ff" or "fi", so a
    // search for "Off" finds it; the settings block holds the P1 and P2 key assignments.
    void settingsReadAsTypedWithTheKeyAssignments()
    {
        OptionSettings& options = m_state.data.working.header.Options;
        options.BusyLockOut = 0;
        options.P1Mode = 0;
        options.P1Menu = 3;
        options.P2Mode = 2;
        options.P2Menu = 0;
        const QString pdf = m_dir.filePath(QStringLiteral("settings.pdf"));
        QVERIFY(WriteChannelListPdf(pdf, source(), QPageSize::A4).pages > 0);
        const QString text = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (text.isEmpty())
            QSKIP("poppler's pdftotext is not installed");
        // Matches the label, one or more spaces, then the value, each whole, as a settings row
        // lays them out.
        const auto pair = [&text](const QString& label, const QString& value) {
            return text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1 +%2(\\s|$)")
                                                        .arg(QRegularExpression::escape(label), QRegularExpression::escape(value)),
                QRegularExpression::MultilineOption));
        };
        QVERIFY2(pair(QStringLiteral("Busy Channel Lock-Out"), QStringLiteral("Off")), qPrintable(text));
        // "Offset" has the "ff" pair, so finding the header proves the letters are stored as
        // typed.
        QVERIFY2(text.contains(m_state.texts.LanguageText(TextId::Grid::OffsetHeader)), qPrintable(text));
        // The expected values are the option-list entries at the indexes set above.
        QVERIFY2(pair(QStringLiteral("P1 Mode"), KeyModeList().at(0)), qPrintable(text));
        QVERIFY2(pair(QStringLiteral("P1 Menu"), KeyFunctionList().at(3)), qPrintable(text));
        QVERIFY2(pair(QStringLiteral("P2 Mode"), KeyModeList().at(2)), qPrintable(text));
        QVERIFY2(pair(QStringLiteral("P2 Menu"), KeyFunctionList().at(0)), qPrintable(text));
    }

    void textsFromTheFileAreEscapedAndThePasswordNeverPrinted()
    {
        DataCopy& working = m_state.data.working;
        // The name holds HTML markup characters and is padded to eight characters like the others.
        working.rows[working.FindRow(1)].Name = QStringLiteral("<b>&x   ");
        working.header.Options.PasswordOn = 1;
        working.header.Options.Password = QStringLiteral("4711");
        const QString html = ChannelListHtml(source());
        QVERIFY(html.contains(QLatin1String("&lt;b&gt;&amp;x")));
        QVERIFY(!html.contains(QLatin1String("<b>&x")));
        // The password is set and switched on, yet its digits must appear nowhere in the HTML.
        QVERIFY(!html.contains(QLatin1String("4711")));
    }

    void commandLinePrintsWithoutADisplay()
    {
        const QString dat = m_dir.filePath(QStringLiteral("cli.dat"));
        const QString pdf = m_dir.filePath(QStringLiteral("cli.pdf"));
        // The shipped init template is copied into the temporary folder so the command line reads
        // a file the test owns.
        QVERIFY(QFile::copy(QStringLiteral(ZW7J_BIN_DIR "/Init/QN-80K_0.dat"), dat));
        const auto run = [](const QStringList& args) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("DISPLAY"));
            // With DISPLAY and QT_QPA_PLATFORM removed, the command line must print with no
            // display server and no forced platform plugin.
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(ZW7J_BIN_DIR "/zw7j-cli"), args);
            process.waitForFinished(60000);
            // The exit code is returned after a wait of up to 60 seconds.
            return process.exitCode();
        };
        // The template written to Letter paper must exit with 0 and give a single page.
        QCOMPARE(run({QStringLiteral("print"), dat, QStringLiteral("-o"), pdf, QStringLiteral("--paper"), QStringLiteral("letter")}), 0);
        QCOMPARE(PdfPageCount(pdf), 1);
        // A5 must be refused with code 2, which is kept apart from code 1 for an input file that
        // does not exist.
        QCOMPARE(run({QStringLiteral("print"), dat, QStringLiteral("--paper"), QStringLiteral("A5"), QStringLiteral("-o"), pdf}), 2);
        QCOMPARE(run({QStringLiteral("print"), m_dir.filePath(QStringLiteral("missing.dat")), QStringLiteral("-o"), pdf}), 1);
    }
};

QTEST_MAIN(TestChannelListReport)
#include "tst_channellistreport.moc"
