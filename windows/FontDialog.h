// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;

// One dialog for the face, style, size, effects and text colour of the message; Qt's own font
// dialog offers no colour.
class FontDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setCurrent(const QFont& font, const QColor& color);
    QFont selectedFont() const;
    QColor selectedColor() const;

    // The sixteen basic colours, in the order the list shows them.
    static const QList<QPair<QString, QColor>>& basicColors();

private:
    void fillStyles();
    void updateSample();
    void colorChosen(int index);
    void setColorEntry(const QColor& color);

    QFontComboBox* m_faceList;
    QListWidget* m_styleList;
    QListWidget* m_sizeList;
    QCheckBox* m_strikeoutBox;
    QCheckBox* m_underlineBox;
    QComboBox* m_colorList;
    QLabel* m_sample;
    QColor m_color{0, 0, 0};
    int m_lastColorIndex = 0;
};
