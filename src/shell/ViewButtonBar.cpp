/*
 * Builds a fixed-height bar of checkable buttons, one per entry in kChannelViews, laid out from
 * twip measures converted to pixels. A QButtonGroup keeps one button pressed and turns clicks into
 * viewChosen with the view index. showView presses a button from code, which does not emit
 * idClicked. The buttons' minimum widths follow the caption font and are refitted on each font
 * change, and an accessibility factory makes the bar announce itself as a grouping.
 */
#include "shell/ViewButtonBar.h"

#include "grid/ChannelViews.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>

namespace zw7j {

namespace {

constexpr int kBarHeightTwips = 735;
constexpr int kButtonWidthTwips = 1335;
constexpr int kButtonHeightTwips = 375;
constexpr int kButtonTopTwips = 240;
constexpr int kButtonLeftTwips = 240;
constexpr int kButtonPitchTwips = 1560;
// Room on each side of a caption in a button that has given way.
constexpr int kCaptionPaddingPixels = 8;

// The bar is announced as the group its buttons belong to, as a box around radio buttons is.
QAccessibleInterface* AccessibleBar(const QString& className, QObject* object)
{
    // The factory is asked about every object. Only this class's widgets get the Grouping role;
    // returning null leaves all others to the defaults.
    if (className == QLatin1String(ViewButtonBar::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

ViewButtonBar::ViewButtonBar(QWidget* parent)
    : QFrame(parent)
    , m_buttons(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("viewButtonBar"));
    // The function-local static installs the factory once per process, however many bars are
    // built.
    static const bool accessibleBarKnown = (QAccessible::installFactory(AccessibleBar), true);
    Q_UNUSED(accessibleBarKnown);
    setFixedHeight(TwipsToPixels(kBarHeightTwips));
    auto* layout = new QHBoxLayout(this);
    const int top = TwipsToPixels(kButtonTopTwips);
    // The bottom margin is what is left of the bar under the button: 735 − 240 − 375 = 120 twips.
    layout->setContentsMargins(TwipsToPixels(kButtonLeftTwips), top, 0,
        TwipsToPixels(kBarHeightTwips) - top - TwipsToPixels(kButtonHeightTwips));
    // The spacing is the pitch minus the width: 1560 − 1335 = 225 twips between buttons.
    layout->setSpacing(TwipsToPixels(kButtonPitchTwips - kButtonWidthTwips));
    for (int view = 0; view < static_cast<int>(kChannelViews.size()); ++view) {
        auto* button = new QPushButton(QLatin1String(kChannelViews[view].buttonCaption), this);
        button->setObjectName(QStringLiteral("viewButton%1").arg(view));
        button->setCheckable(true);
        // One choice of six: a screen reader announces radio buttons, and the arrow keys move
        // between them and choose.
        button->setAutoExclusive(true);
        button->setFixedHeight(TwipsToPixels(kButtonHeightTwips));
        // The full width is a maximum, not a fixed size, so the layout may shrink a button down to
        // the minimum FitButtonsToCaptions sets.
        button->setMaximumWidth(TwipsToPixels(kButtonWidthTwips));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Tab focus only, so clicking a button leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        m_buttons->addButton(button, view);
        layout->addWidget(button);
    }
    // The stretch takes the spare width, keeping the buttons packed at the left.
    layout->addStretch(1);
    m_buttons->setExclusive(true);
    FitButtonsToCaptions();
    showView(ViewNormal);
    // idClicked fires only for user clicks and keys, so the initial showView and later ones never
    // echo back as viewChosen.
    connect(m_buttons, &QButtonGroup::idClicked, this, &ViewButtonBar::viewChosen);
}

void ViewButtonBar::FitButtonsToCaptions()
{
    for (QAbstractButton* button : m_buttons->buttons()) {
        // The caption width plus padding on each side is capped at the full width, so the minimum
        // never exceeds the maximum set above.
        const int caption = button->fontMetrics().horizontalAdvance(button->text()) + 2 * kCaptionPaddingPixels;
        button->setMinimumWidth(std::min(caption, TwipsToPixels(kButtonWidthTwips)));
    }
}

void ViewButtonBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A font change alters caption widths, so the minimums are measured again.
    if (event->type() == QEvent::FontChange)
        FitButtonsToCaptions();
}

void ViewButtonBar::showView(int view)
{
    // A view index with no button is ignored.
    if (QAbstractButton* button = m_buttons->button(view))
        button->setChecked(true);
}

} // namespace zw7j
