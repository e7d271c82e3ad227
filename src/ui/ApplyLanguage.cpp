/*
 * Turns the number tags kept as dynamic properties on widgets, menus and actions into texts from a
 * LanguageTexts, and sets those tags. ApplyLanguageTexts visits an object and all of its
 * descendants, and each one takes its text, tooltip, accessible name and description from its own
 * tags, skipping any tag it lacks. A tag set after the texts were applied shows nothing until the
 * tags are applied again, which SetOkCancelCaptions does at once for its two buttons.
 * ApplyLanguage adds the font named by the language.
 */
#include "ui/ApplyLanguage.h"

#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace zw7j {

namespace {

// A property that is absent, not a number or not positive gives 0, which every caller takes as no
// tag: "12" gives 12, "x" and -3 give 0.
int IdOf(const QObject& object, const char* property)
{
    bool ok = false;
    const int id = object.property(property).toInt(&ok);
    return ok && id > 0 ? id : 0;
}

void ApplyFont(QWidget& window, const LanguageTexts& texts)
{
    const QString family = texts.LanguageText(TextId::FontName);
    // The font is left alone when the language names no family or one that is not installed; the
    // size is taken only together with a family, and only as a positive whole number.
    if (family.isEmpty() || !QFontDatabase::families().contains(family))
        return;
    QFont font = window.font();
    font.setFamily(family);
    bool ok = false;
    const int size = texts.LanguageText(TextId::FontSize).toInt(&ok);
    if (ok && size > 0)
        font.setPointSize(size);
    window.setFont(font);
}

void ApplyText(QObject& object, const QString& text)
{
    // Menus, labels and buttons are widgets too, so the plain widget branch comes last and reaches
    // only a top-level window of no other kind; only that caption loses its "&" and "...", while
    // menu and action texts keep their letter mark.
    if (auto* menu = qobject_cast<QMenu*>(&object))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(&object))
        action->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&object))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&object))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&object))
        group->setTitle(text);
    else if (auto* window = qobject_cast<QWidget*>(&object); window && window->isWindow())
        window->setWindowTitle(ToolTipOfMenuText(text));
}

void ApplyToolTip(QObject& object, const QString& text)
{
    // An object that is neither an action nor a widget gets no tooltip.
    if (auto* action = qobject_cast<QAction*>(&object))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(&object))
        widget->setToolTip(text);
}

void ApplyTags(QObject& object, const LanguageTexts& texts)
{
    if (const int id = IdOf(object, kTextIdProperty))
        ApplyText(object, texts.LanguageText(id));
    if (const int id = IdOf(object, kToolTipIdProperty))
        ApplyToolTip(object, ToolTipOfMenuText(texts.LanguageText(id)));
    auto* widget = qobject_cast<QWidget*>(&object);
    if (!widget)
        return;
    // Accessible names and descriptions are only for widgets; an action's tags of that kind are
    // never read.
    if (const int id = IdOf(object, kAccessibleNameIdProperty))
        widget->setAccessibleName(ToolTipOfMenuText(texts.LanguageText(id)));
    if (const int id = IdOf(object, kAccessibleDescriptionIdProperty))
        widget->setAccessibleDescription(ToolTipOfMenuText(texts.LanguageText(id)));
}

} // namespace

void SetAccessibleNameId(QWidget& widget, int textId)
{
    widget.setProperty(kAccessibleNameIdProperty, textId);
}

void SetAccessibleDescriptionId(QWidget& widget, int textId)
{
    widget.setProperty(kAccessibleDescriptionIdProperty, textId);
}

void SetTextId(QObject& object, int textId)
{
    object.setProperty(kTextIdProperty, textId);
}

void SetToolTipId(QObject& object, int textId)
{
    object.setProperty(kToolTipIdProperty, textId);
}

QString MenuTextWithoutLetterMark(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" stands for one "&"; a single "&" only marks the next letter.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        result += text[i];
    }
    return result;
}

QString ToolTipOfMenuText(const QString& text)
{
    QString result = MenuTextWithoutLetterMark(text);
    // The dots say a menu entry opens a dialog; a tooltip has no use for them.
    if (result.endsWith(QLatin1String("...")))
        result.chop(3);
    return result;
}

void ApplyLanguageTexts(QObject& object, const LanguageTexts& texts)
{
    ApplyTags(object, texts);
    // findChildren searches every depth, so menus and actions owned deep inside the window are
    // reached; the object itself comes first.
    for (QObject* child : object.findChildren<QObject*>())
        ApplyTags(*child, texts);
}

void ApplyLanguage(QWidget& window, const LanguageTexts& texts)
{
    ApplyLanguageTexts(window, texts);
    ApplyFont(window, texts);
}

void SetOkCancelCaptions(QWidget& dialog, const LanguageTexts& texts)
{
    // A dialog lacking one of the two names just skips that button; each one found gets its tag
    // and its text at once.
    for (const auto& [name, textId] : {std::pair{"okButton", TextId::Ok}, std::pair{"cancelButton", TextId::Cancel}}) {
        if (auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name))) {
            SetTextId(*button, textId);
            ApplyTags(*button, texts);
        }
    }
}

void SetRunTimeText(QWidget& widget, const QString& text)
{
    ApplyText(widget, text);
    // The text goes through ApplyText, so on a top-level window it becomes the caption; the widget
    // is also marked as named at run time.
    SetRunTimeName(widget, text);
}

void NameByLabel(QLabel& label, QWidget& field)
{
    label.setBuddy(&field);
    // Only an item view gets the label's text as its name; any other field relies on the buddy
    // alone. "&Channels:" gives "Channels".
    if (!qobject_cast<QAbstractItemView*>(&field))
        return;
    QString name = MenuTextWithoutLetterMark(label.text()).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field.setAccessibleName(name);
}

void SetRunTimeName(QWidget& widget, const QString& name)
{
    widget.setProperty(kRunTimeNameProperty, true);
    widget.setAccessibleName(name);
}

} // namespace zw7j
