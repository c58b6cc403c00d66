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

    void SetCurrent(const QFont& font, const QColor& color);
    QFont SelectedFont() const;
    QColor SelectedColor() const;

    // The sixteen basic colours, in the order the list shows them.
    static const QList<QPair<QString, QColor>>& BasicColors();

    QFontComboBox* faceList;
    QListWidget* styleList;
    QListWidget* sizeList;
    QCheckBox* strikeoutBox;
    QCheckBox* underlineBox;
    QComboBox* colorList;
    QLabel* sample;

private:
    void FillStyles();
    void UpdateSample();
    void ColorChosen(int index);
    void SetColorEntry(const QColor& color);

    QColor m_color{0, 0, 0};
    int m_lastColorIndex = 0;
};
