#pragma once
#include "ui/GuardedLineEdit.h"

#include <functional>

namespace zw7j {

// A one-line text box laid over a grid cell. Typing is filtered: only the characters `accepts`
// allows get in, nothing above code 127; Enter and Escape are reported instead of being typed;
// backspace and tab keep their usual effect. Whenever it gets the focus its text is selected.
// While it is open it has a frame of the highlight colour, so that it never looks stored.
class GridTextEditor : public GuardedLineEdit {
    Q_OBJECT
public:
    GridTextEditor(const QString& name, int maxLength, std::function<bool(QChar)> accepts, QWidget* parent);

    // Whether typing `c` gets the character in.
    bool accepts(QChar c) const;

signals:
    void enterPressed();
    void escapePressed();

protected:
    void enterKey() override;
    void filterKey(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<bool(QChar)> m_accepts;
};

} // namespace zw7j
