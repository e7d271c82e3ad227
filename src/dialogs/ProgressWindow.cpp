#include "dialogs/ProgressWindow.h"

#include "ui/ApplyLanguage.h"
#include "ui/Twips.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zw7j {

namespace {
constexpr int kReadMode = 1;
constexpr int kWidthTwips = 5400;
constexpr int kLabelGapTwips = 10;
}

ProgressWindow::ProgressWindow(int exchangeMode, std::function<void()> start, std::function<bool()> cancel, QWidget* parent)
    : QDialog(parent)
    , m_start(std::move(start))
    , m_cancel(std::move(cancel))
    , m_bar(new QProgressBar(this))
    , m_percent(new QLabel(this))
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(exchangeMode == kReadMode ? BuiltInText::ReadProgressCaption : BuiltInText::WriteProgressCaption);
    setMinimumWidth(TwipsToPixels(kWidthTwips));

    m_bar->setObjectName(QStringLiteral("progressBar"));
    // A screen reader names the bar by what runs and reads its value.
    SetRunTimeName(*m_bar, windowTitle());
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    auto* label = new QLabel(BuiltInText::CompletionPercentage, this);
    label->setObjectName(QStringLiteral("captionLabel"));
    m_percent->setObjectName(QStringLiteral("percentLabel"));
    // Wide enough for "99%", so the caption does not move while the number grows.
    m_percent->setMinimumWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

    auto* line = new QHBoxLayout;
    line->addStretch(1);
    line->addWidget(label);
    line->addSpacing(TwipsToPixels(kLabelGapTwips));
    line->addWidget(m_percent);
    line->addStretch(1);
    // The button does what the close box does. It is never the default button: Escape stops no
    // exchange, and Enter only on the button itself, as Space does.
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    SetTextId(*cancelButton, TextId::Cancel);
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &ProgressWindow::cancelExchange);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addLayout(line);
    layout->addLayout(buttons);
    SetProgressValue(0);
}

int ProgressWindow::value() const
{
    return m_bar->value();
}

QString ProgressWindow::percentText() const
{
    return m_percent->text();
}

void ProgressWindow::SetProgressValue(int percent)
{
    m_bar->setValue(percent);
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Started from the event loop, so that an exchange that ends at once still finds the
    // window's loop running to close.
    QTimer::singleShot(0, this, [this] { m_start(); });
}

void ProgressWindow::closeProgress()
{
    m_finished = true;
    accept();
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    if (m_finished) {
        QDialog::closeEvent(event);
        return;
    }
    // The exchange decides when the window goes: it ends and then closes it.
    event->ignore();
    cancelExchange();
}

void ProgressWindow::reject()
{
    // Esc lands here; only the close box stops an exchange.
    if (m_finished)
        QDialog::reject();
}

void ProgressWindow::cancelExchange()
{
    if (m_finished)
        return;
    if (!m_cancel())
        closeProgress();
}

} // namespace zw7j
