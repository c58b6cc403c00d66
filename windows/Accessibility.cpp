// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "Badge.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Gives screen readers their view of a few widgets in place of Qt's own: two windows, the Badge,
// the line edit and the combo box that cannot be edited. installAccessibility() registers
// makeInterface() with Qt, which calls it with an object and a class name; it answers with the
// matching interface, or null to leave the object to others. The interfaces keep no copy of what
// they report but ask the widget at each call, so an answer is as current as the widget. The two
// that offer text share wholeTextRun() for its attributes.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    { }
    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget wins; the title only fills in for a missing one.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

class BadgeAccessible final : public QAccessibleWidget {
public:
    explicit BadgeAccessible(Badge* badge)
        : QAccessibleWidget(badge, QAccessible::Button)
    { }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // The signal is emitted directly, with no mouse event made up, so whatever is connected to
        // clicked() runs as for a click. Other action names do nothing.
        if (name == pressAction())
            emit static_cast<Badge*>(widget())->clicked();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// No text attributes, in one run over the whole text: a run per character that ends where it
// starts (Qt 6.4's) makes a screen reader that joins the runs lose the last character.
QString wholeTextRun(int offset, int count, int* start, int* end)
{
    // The offset just past the last character is still in the text, as the cursor can stand there:
    // with 5 characters, offsets 0 to 5 give the run 0 to 5, while 6 gives -1 and -1.
    const bool inText = offset >= 0 && offset <= count;
    *start = inText ? 0 : -1;
    *end = inText ? count : -1;
    return {};
}

// Qt 6.4's own line edit, with its text read whole (wholeTextRun).
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the pointer turns into void*: each base interface sits at its
        // own address in the object, and the caller takes the pointer for exactly the type it
        // asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        // Any mode but Normal counts as a password, including the one that echoes only during
        // editing.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        // Each source is tried only if the one before gave nothing: the text shown, then what Qt
        // says, then the placeholder, which serves as a description and never as the value.
        if (t == QAccessible::Value)
            text = shown();
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString fixed = text;
        int position = 0;
        // Both fixup() and validate() may change the string they are given, so they work on a
        // copy. Text that is merely Intermediate is refused as well, and the edit then keeps what
        // it had.
        if (const QValidator* validator = edit()->validator()) {
            validator->fixup(fixed);
            if (validator->validate(fixed, position) != QValidator::Acceptable)
                return;
        }
        edit()->setText(fixed);
    }

    // Text
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so index 0 is the only one there is; without it
        // both ends stay 0.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Callers give an end, QLineEdit wants a length: 3 to 7 becomes start 3, length 4.
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // The end is not included: 1 to 3 of "hello" is "el". A password gives stars here.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // Empty past the end of the text, and for a text that is not echoed at all: there is then
        // no character to place.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        // Where the line is not scrolled, which a short sentence never is.
        QStyleOptionFrame option;
        // The style works from the option, so it must take over the widget's size and state first.
        option.initFrom(edit());
        const QRect contents = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        const QFontMetrics metrics(edit()->font());
        // The left edge is the width of all the text before the character: at offset 3, with
        // characters 8 pixels wide, it lies 24 pixels into the contents.
        const QRect rect(contents.left() + margins.left() + metrics.horizontalAdvance(shown().left(offset)),
            contents.top() + margins.top(), metrics.horizontalAdvance(character), metrics.height());
        // Only the corner is moved to screen coordinates; the size stays as measured.
        return QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        // Each move scrolls the cursor into view. The start comes last, so it is the end that
        // stays in view when both fit and the start that wins when they do not.
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        return wholeTextRun(offset, characterCount(), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        // Qt's base class finds the boundaries through the virtual text() and characterCount(), so
        // a hidden text is searched as its stars.
        return QAccessibleTextInterface::textBeforeOffset(cursorIfAsked(offset), type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAfterOffset(cursorIfAsked(offset), type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAtOffset(cursorIfAsked(offset), type, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override
    {
        // Edits start from the real text, not from shown(), or the stars would be written back as
        // the password. Taking 1 to 3 out of "hello" leaves "hlo". setText() also puts the cursor
        // at the end and clears the undo history.
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override
    {
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override
    {
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the user sees: a hidden text is told as its stars, or not at all.
    QString shown() const
    {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            // One star for each UTF-16 unit keeps offsets and lengths equal to those of the real
            // text, which the cursor and the selection are counted in.
            return QString(edit()->text().size(), QLatin1Char('*'));
        }
    }
    // An offset of -2 asks for the place of the cursor: with the cursor at 4 it becomes 4, while 2
    // stays 2.
    int cursorIfAsked(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Qt 6.4 tells a screen reader of a list's choice only as the list's name, which a screen reader
// does not speak for a labelled list, and by a selected item, for which its bridge has no
// interface. The same list with its choice as its text, which is read when it takes the focus.
class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        // The list that pops up is the one child, also while it is hidden; indexOfChild() must
        // agree with this.
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // The name too is the choice, where the list has none of its own, as Qt gives it.
        if ((t == QAccessible::Name && widget()->accessibleName().isEmpty()) || t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        // Both actions toggle the list, so a second press closes it again.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Text: the choice, read only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    // The choice can be read but not marked or edited, so the selection and cursor setters do
    // nothing and the cursor stays at 0.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return box()->currentText().mid(start, end - start); }
    int characterCount() const override { return int(box()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* start, int* end) const override
    {
        return wholeTextRun(offset, characterCount(), start, end);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Qt takes over the interface returned and deletes it when the widget goes.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // Qt asks for objects of every kind, also ones that are not widgets.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Qt tries the object's own class name and then those of its bases, so the name vouches for
    // the cast, and a class derived from QLineEdit ends up with LineEditAccessible too, unless an
    // interface was found for its own name.
    if (className == QLatin1String("Badge"))
        return new BadgeAccessible(static_cast<Badge*>(widget));
    if (className == QLatin1String("SettingsWindow") || className == QLatin1String("OptionsWindow"))
        return new WindowAccessible(widget);
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    // An editable list's text is its line edit's, as Qt has it.
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(widget)->isEditable())
        return new ComboBoxAccessible(static_cast<QComboBox*>(widget));
    // Null lets Qt go on to its other factories and the base classes.
    return nullptr;
}

} // namespace

// Call it before a screen reader first asks about these widgets: Qt keeps an interface once made,
// so a later factory would not replace it.
void installAccessibility()
{
    // Kept across calls, so that calling again does not register the factory twice.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(makeInterface);
    installed = true;
}
