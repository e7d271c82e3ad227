/*
 * A flat status-bar button that shows the check's error and warning counts in the current
 * language, with an icon for the worst of them. The constructor sets its name, focus and tooltip,
 * then shows empty counts so that it has a text and an icon before any check runs.
 */
#include "shell/FindingsCountButton.h"

#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"

#include <QStyle>

namespace zw7j {

FindingsCountButton::FindingsCountButton(const LanguageTexts& texts, QWidget* parent)
    : QPushButton(parent)
    , m_texts(texts)
{
    setObjectName(QStringLiteral("findingsButton"));
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    SetToolTipId(*this, TextId::Dialog::FindingsCaption);
    ApplyLanguageTexts(*this, m_texts);
    showCounts({});
}

void FindingsCountButton::showCounts(const FindingCounts& counts)
{
    SetRunTimeText(*this, m_texts.LanguageText(TextId::Dialog::FindingsCount).arg(counts.errors).arg(counts.warnings));
    // Any error gives the critical icon; otherwise any warning gives the warning icon; otherwise
    // the apply icon. For example, 0 errors and 3 warnings give the warning icon.
    const QStyle::StandardPixmap icon = counts.errors > 0 ? QStyle::SP_MessageBoxCritical
        : counts.warnings > 0                             ? QStyle::SP_MessageBoxWarning
                                                          : QStyle::SP_DialogApplyButton;
    setIcon(style()->standardIcon(icon));
}

} // namespace zw7j
