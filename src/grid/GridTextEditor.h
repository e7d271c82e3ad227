#pragma once
#include <QLineEdit>

#include <functional>

namespace zw7j {

// A one-line text box laid over a grid cell. Typing is filtered: only the characters `accepts`
// allows get in, nothing above code 127, no clipboard (cut, copy, paste and the middle-button
// selection paste do nothing); Enter is reported instead of being typed; Escape, backspace and tab
// keep their usual effect. Whenever it gets the focus its text is selected.
class GridTextEditor : public QLineEdit {
    Q_OBJECT
public:
    GridTextEditor(const QString& name, int maxLength, std::function<bool(QChar)> accepts, QWidget* parent);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<bool(QChar)> m_accepts;
};

// The characters of a frequency or shift: digits and the decimal point.
bool IsFrequencyChar(QChar c);

} // namespace zw7j
