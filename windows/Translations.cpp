// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

namespace {
bool translated = false;

// Where the window's lists, line edits and buttons lie: they paint their whole box, so a text
// beside them must end before it.
QList<QRect> paintedBoxes(QWidget* window)
{
    QList<QRect> boxes;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if ((qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w))
            && !qobject_cast<QComboBox*>(w->parentWidget()))
            boxes.append(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    return boxes;
}

// How far right a text's ink goes, from where it begins.
int inkWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
}
} // namespace

bool windowsAreTranslated()
{
    return translated;
}

void shrinkTextsToFit(QWidget* window)
{
    const QList<QRect> boxes = paintedBoxes(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString text;
        int room = control->width();
        if (auto* label = qobject_cast<QLabel*>(control);
            label && !label->wordWrap() && label->textFormat() != Qt::RichText)
            text = label->text();
        else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            text = static_cast<QAbstractButton*>(control)->text();
            room -= control->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                + control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
            room -= 6;
        }
        text = QString(text).replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        text = text.replace(QStringLiteral("\x01"), QStringLiteral("&")).trimmed();
        if (text.isEmpty())
            continue;
        // A text beside a list (in the window's fixed places a label's box may reach under it) ends
        // before the list begins.
        if (!qobject_cast<QPushButton*>(control)) {
            const QRect area(
                control->mapTo(window, QPoint(control->width() - room, 0)), QSize(room, control->height()));
            for (const QRect& box : boxes) {
                if (box.intersects(area) && box.left() > area.left())
                    room = std::min(room, box.left() - area.left());
            }
        }
        QFont font = control->font();
        const qreal smallest = font.pointSizeF() * 0.8;
        while (inkWidth(font, text) > room && font.pointSizeF() - 0.25 >= smallest)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        if (font != control->font())
            control->setFont(font);
    }
}

void installTranslations(const QLocale& locale)
{
    // Once: the translators live as long as the program.
    static QTranslator* program = nullptr;
    static QTranslator* qt = nullptr;
    if (program)
        return;
    program = new QTranslator(QCoreApplication::instance());
    qt = new QTranslator(QCoreApplication::instance());
    // English is loaded too where nothing better is found: it holds the plural forms.
    if (program->load(locale, QStringLiteral("tavrinel"), QStringLiteral("_"), QStringLiteral(":/tavrinel/i18n"))) {
        QCoreApplication::installTranslator(program);
        translated = program->language() != QLatin1String("en");
    } else if (program->load(QStringLiteral("tavrinel_en"), QStringLiteral(":/tavrinel/i18n"))) {
        QCoreApplication::installTranslator(program);
    }
    if (qt->load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
