#pragma once
#include <QLineEdit>

namespace zw7j {

// A one-line text box whose key filter nothing gets around: pasted text goes through the filter
// character by character (what it refuses is dropped, the length limit holds), and text cannot
// arrive by the context menu, by dropping or by the middle-button selection paste. Enter is handed to `enterKey` instead of being typed; every other key goes
// to `filterKey`.
class GuardedLineEdit : public QLineEdit {
    Q_OBJECT
protected:
    GuardedLineEdit(int maxLength, QWidget* parent);

    virtual void enterKey() = 0;
    virtual void filterKey(QKeyEvent* event) = 0;

    void keyPressEvent(QKeyEvent* event) final;
    // Types the key as `taken` says: nothing when it is empty, the key itself when it is the key's
    // text, else `taken` in its place (a spelling of several characters is cut where the length
    // ends, as typing stops there).
    void typeAs(QKeyEvent* event, const QString& taken);
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pasteThroughFilter();
};

} // namespace zw7j
