/*
 * Turns a compare's differences into worded lines and shows them. A field is named by its grid
 * column's header text when the name maps to a column, else by the name itself. The summary comes
 * from the number of lines, and the lines go to `show` when it is set, or as plain texts to the
 * prompter's report.
 */
#include "shell/DifferenceList.h"

#include "core/ChannelFieldNames.h"
#include "core/Prompter.h"
#include "interchange/ChannelColumns.h"
#include "lang/LanguageTexts.h"

#include <QStringList>

namespace zw7j {

void ListDifferences(const LanguageTexts& texts, Prompter& prompter, const ShowDifferences& show, const QString& title,
    const std::function<QString(qsizetype lines)>& summaryOf, const QList<Difference>& differences,
    const QString& onlyInWorkingCopy, const QString& onlyInOther)
{
    const DifferenceWording wording{onlyInWorkingCopy, onlyInOther, [&texts](const QString& field) {
        const int column = ChannelFieldIdOfName(field);
        // A field name with no column id (0 or below) is shown as it is stored.
        return column > 0 ? texts.LanguageText(kGridColumns[column].headerTextId) : field;
    }};
    const QList<DifferenceLine> lines = DifferenceLines(differences, wording);
    const QString summary = summaryOf(lines.size());
    if (show) {
        show(title, summary, lines);
        return;
    }
    // The prompter's report takes plain texts, so only each line's text is passed on.
    QStringList lineTexts;
    for (const DifferenceLine& line : lines)
        lineTexts << line.text;
    prompter.showReport(title, summary, lineTexts);
}

} // namespace zw7j
