#pragma once
#include "ui/GuardedLineEdit.h"

#include <functional>

namespace zw7j {

// A one-line text box laid over a grid cell. Typing is filtered: a printable key puts in what
// `spelling` makes of it (the character itself, the characters it is spelt in, or nothing);
// Enter and Escape are reported instead of being typed; backspace and tab keep their usual
// effect. Whenever it gets the focus its text is selected. While it is open it has a frame of
// the highlight colour, so that it never looks stored.
class GridTextEditor : public GuardedLineEdit {
    Q_OBJECT
public:
    GridTextEditor(const QString& name, int maxLength, std::function<QString(QChar)> spelling, QWidget* parent);

    // What typing the printable character `c` puts in; empty when it is refused.
    QString typed(QChar c) const;

signals:
    void enterPressed();
    void escapePressed();

protected:
    void enterKey() override;
    void filterKey(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<QString(QChar)> m_spelling;
};

} // namespace zw7j
