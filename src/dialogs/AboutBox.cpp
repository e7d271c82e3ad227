/*
 * Builds the about box once in its constructor from widgets owned through their parent: an icon, a
 * bold, enlarged title, version and model lines, and System Info and OK buttons. Language texts
 * are applied after the layout is built, and the title font is set after that. System Info opens a
 * second, modal dialog that lives on the stack. It shows the serial port list and system text in a
 * read-only, fixed-width box the user can select and copy from.
 */
#include "dialogs/AboutBox.h"

#include "dialogs/SystemInfo.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/Twips.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw7j {

namespace {
// The box's least width in twips; TwipsToPixels turns it into pixels for the screen it is shown
// on.
constexpr int kMinimumWidthTwips = 5400;
}

AboutBox::AboutBox(const AppState& state, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    // The window and the title label take the same text id, so both change together with the
    // language file.
    SetTextId(*this, TextId::Title);
    setMinimumWidth(TwipsToPixels(kMinimumWidthTwips));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/zw7j-48.png")).pixmap(48, 48));
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("titleLabel"));
    SetTextId(*title, TextId::Title);
    auto* version = new QLabel(QStringLiteral("Version %1").arg(QStringLiteral(ZW7J_VERSION)), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    auto* model = new QLabel(QStringLiteral("Radio: ZW-7J (QN-80K)"), this);
    model->setObjectName(QStringLiteral("modelLabel"));

    auto* systemInfo = new QPushButton(QStringLiteral("System Info"), this);
    systemInfo->setObjectName(QStringLiteral("systemInfoButton"));
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    SetTextId(*ok, TextId::Ok);
    // A screen reader reads the focused button, not the lines beside it: the button carries them.
    ok->setAccessibleDescription(QStringList({version->text(), model->text()}).join(QStringLiteral(". ")));

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addWidget(model);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(systemInfo);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    ApplyLanguage(*this, state.texts);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Scales the title's point size by 1.3: a 9 point font becomes 11.7 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(systemInfo, &QPushButton::clicked, this, &AboutBox::showSystemInfo);
}

void AboutBox::showSystemInfo()
{
    // A stack dialog: exec blocks until it is closed, and the dialog and its children are
    // destroyed when this method returns.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SystemInfo"));
    dialog.setWindowTitle(QStringLiteral("System Info"));
    auto* text = new QPlainTextEdit(SystemInfoText(ListSerialPorts()), &dialog);
    text->setObjectName(QStringLiteral("SystemInfoText"));
    text->setReadOnly(true);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close emits rejected, which ends exec.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(560, 300);
    dialog.exec();
}

} // namespace zw7j
