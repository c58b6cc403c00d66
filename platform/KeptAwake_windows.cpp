// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptAwake.h"

// Windows tells other programs no application's request to keep the display on.
KeptAwake::KeptAwake(QObject* parent)
    : QObject(parent)
{ }

KeptAwake::~KeptAwake() = default;

void KeptAwake::watch()
{
    m_watching = true;
}

void KeptAwake::inhibitorsChanged() { }

void KeptAwake::set(bool on)
{
    m_on = on;
}
