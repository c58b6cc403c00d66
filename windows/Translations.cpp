// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
    if (program->load(locale, QStringLiteral("tavrinel"), QStringLiteral("_"), QStringLiteral(":/tavrinel/i18n"))
        || program->load(QStringLiteral("tavrinel_en"), QStringLiteral(":/tavrinel/i18n")))
        QCoreApplication::installTranslator(program);
    if (qt->load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
