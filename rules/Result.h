// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How an operation that can fail went. The reason is a sentence part for the user ("no space left
// on the device"); windows show it, the rules never do.
struct [[nodiscard]] Result {
    bool ok = true;
    QString error;

    static Result success() { return {}; }
    static Result failure(QString reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return ok; }
};
