#pragma once
#include "check/Finding.h"

#include <QPushButton>

namespace zw7j {

class LanguageTexts;

// The status bar's count of the check's findings ("Errors: 2, warnings: 1") with the icon of the
// worst of them. It takes the keyboard focus and is named by its text; clicking it opens the list.
class FindingsCountButton : public QPushButton {
    Q_OBJECT
public:
    FindingsCountButton(const LanguageTexts& texts, QWidget* parent = nullptr);

    void showCounts(const FindingCounts& counts);

private:
    const LanguageTexts& m_texts;
};

} // namespace zw7j
