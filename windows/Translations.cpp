// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

namespace {
bool translated = false;
} // namespace

bool windowsAreTranslated()
{
    return translated;
}

void shrinkTextsToFit(QWidget* window)
{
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
        QFont font = control->font();
        const qreal smallest = font.pointSizeF() * 0.8;
        while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() - 0.25 >= smallest)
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
