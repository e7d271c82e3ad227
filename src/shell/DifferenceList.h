#pragma once
#include "interchange/DataSetDiff.h"

#include <QList>
#include <QString>
#include <functional>

namespace zw7j {

class LanguageTexts;
class Prompter;

// How the window lists the differences a compare found, each line going to its channel.
using ShowDifferences = std::function<void(const QString& title, const QString& summary, const QList<DifferenceLine>& lines)>;

// A compare's list, for the file and the radio alike: channel fields by the grid's column names,
// a moved channel and its fields as one line, what one side alone holds as "only in …". The
// summary is made from the number of lines. Shown through `show`, or the prompter's report
// when there is none.
void ListDifferences(const LanguageTexts& texts, Prompter& prompter, const ShowDifferences& show, const QString& title,
    const std::function<QString(qsizetype lines)>& summaryOf, const QList<Difference>& differences,
    const QString& onlyInWorkingCopy, const QString& onlyInOther);

} // namespace zw7j
