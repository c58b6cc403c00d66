// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFont>
#include <QStringList>

// Gives Qt two families to try, in order, for a face that is not installed: the Liberation one
// first, then the DejaVu one.
void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
        QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif"));
}
