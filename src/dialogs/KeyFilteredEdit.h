#pragma once
#include "ui/GuardedLineEdit.h"

#include <functional>

namespace zw7j {

// A text box that takes only the characters its rule allows, up to a length: each typed
// printable character goes through the rule (which may turn it into a capital or refuse it),
// characters above 127 are refused, control characters such as backspace pass. A spelling rule
// may instead take a character above 127 as the characters it is spelt in. Enter moves the
// focus on as Tab does. Getting the focus selects the whole text.
class KeyFilteredEdit : public GuardedLineEdit {
    Q_OBJECT
public:
    using CharRule = QChar (*)(QChar typed);        // the character taken, or a null QChar
    using SpellingRule = QString (*)(QChar typed);  // the characters taken, or none

    KeyFilteredEdit(int maxLength, CharRule rule, QWidget* parent = nullptr);
    KeyFilteredEdit(int maxLength, SpellingRule rule, QWidget* parent = nullptr);

signals:
    void focusLost();

protected:
    void enterKey() override;
    void filterKey(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<QString(QChar)> m_rule;
};

} // namespace zw7j
