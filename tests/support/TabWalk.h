#pragma once
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The object names of the widgets Tab gives the focus to, `steps` of them, starting with the
// widget that has the focus now: a window's Tab order as the keyboard walks it.
inline QStringList TabWalk(qsizetype steps)
{
    QStringList reached;
    for (qsizetype step = 0; step < steps; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return reached;
}
