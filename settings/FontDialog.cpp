/*
 * Lets the user pick a font, its effects and a text colour, with a sample that follows the choice.
 * The lists and boxes hold the font, which SelectedFont puts together afresh at each call; the
 * colour is kept apart in m_color, because the last list entry stands for whatever custom colour
 * was picked. Changes by the user end in UpdateSample, so the sample shows what the caller will
 * read. Call SetCurrent before showing the dialog, since the constructor selects no size. The
 * Selected methods answer after Cancel too, so the caller must look at the result of exec().
 */
#include "FontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QIcon Swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // A one-pixel pen draws one pixel beyond the width and height given, so the 16 by 12 rectangle
    // shrinks to 15 by 11 to keep its right and bottom edges inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

const QList<QPair<QString, QColor>>& FontDialog::BasicColors()
{
    static const QList<QPair<QString, QColor>> colors{
        {QStringLiteral("Black"), QColor(0, 0, 0)},
        {QStringLiteral("Maroon"), QColor(128, 0, 0)},
        {QStringLiteral("Green"), QColor(0, 128, 0)},
        {QStringLiteral("Olive"), QColor(128, 128, 0)},
        {QStringLiteral("Navy"), QColor(0, 0, 128)},
        {QStringLiteral("Purple"), QColor(128, 0, 128)},
        {QStringLiteral("Teal"), QColor(0, 128, 128)},
        {QStringLiteral("Gray"), QColor(128, 128, 128)},
        {QStringLiteral("Silver"), QColor(192, 192, 192)},
        {QStringLiteral("Red"), QColor(255, 0, 0)},
        {QStringLiteral("Lime"), QColor(0, 255, 0)},
        {QStringLiteral("Yellow"), QColor(255, 255, 0)},
        {QStringLiteral("Blue"), QColor(0, 0, 255)},
        {QStringLiteral("Fuchsia"), QColor(255, 0, 255)},
        {QStringLiteral("Aqua"), QColor(0, 255, 255)},
        {QStringLiteral("White"), QColor(255, 255, 255)},
    };
    return colors;
}

FontDialog::FontDialog(QWidget* parent)
    : QDialog(parent)
    , faceList(new QFontComboBox(this))
    , styleList(new QListWidget(this))
    , sizeList(new QListWidget(this))
    , strikeoutBox(new QCheckBox(QStringLiteral("Stri&keout"), this))
    , underlineBox(new QCheckBox(QStringLiteral("&Underline"), this))
    , colorList(new QComboBox(this))
    , sample(new QLabel(QStringLiteral("AaBbYyZz"), this))
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    faceList->setObjectName(QStringLiteral("faceList"));
    faceList->setFontFilters(QFontComboBox::AllFonts);
    styleList->setObjectName(QStringLiteral("styleList"));
    sizeList->setObjectName(QStringLiteral("sizeList"));
    strikeoutBox->setObjectName(QStringLiteral("strikeoutBox"));
    underlineBox->setObjectName(QStringLiteral("underlineBox"));
    colorList->setObjectName(QStringLiteral("colorList"));
    sample->setObjectName(QStringLiteral("sample"));

    for (const auto& [name, color] : BasicColors())
        colorList->addItem(Swatch(color), name, color);
    // Must stay last: SetColorEntry and ColorChosen find it as count() - 1, which is 16 after the
    // basic colours at 0 to 15. It carries no colour data, so findData cannot match it.
    colorList->addItem(QStringLiteral("Custom..."));

    for (int size : QFontDatabase::standardSizes())
        sizeList->addItem(QString::number(size));

    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeoutBox);
    effectsLayout->addWidget(underlineBox);
    effectsLayout->addWidget(new QLabel(QStringLiteral("&Color:"), effects));
    effectsLayout->addWidget(colorList);

    auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumSize(200, 60);
    // A label paints no background by default; without this the white set below would not show.
    sample->setAutoFillBackground(true);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, Qt::white);
    sample->setPalette(palette);
    sampleLayout->addWidget(sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("&Font:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Font st&yle:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("&Size:"), this), 0, 2);
    grid->addWidget(faceList, 1, 0);
    grid->addWidget(styleList, 1, 1, 2, 1);
    grid->addWidget(sizeList, 1, 2, 2, 1);
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);

    connect(faceList, &QFontComboBox::currentFontChanged, this, [this] {
        FillStyles();
        UpdateSample();
    });
    connect(styleList, &QListWidget::currentRowChanged, this, &FontDialog::UpdateSample);
    connect(sizeList, &QListWidget::currentRowChanged, this, &FontDialog::UpdateSample);
    connect(strikeoutBox, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
    connect(underlineBox, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
    // activated comes from the user's choice alone, so setCurrentIndex in SetColorEntry does not
    // open the colour dialog. It also comes when the current entry is chosen again, which lets the
    // user change a custom colour.
    connect(colorList, &QComboBox::activated, this, &FontDialog::ColorChosen);
    FillStyles();
}

// Refills the styles for the current face and keeps the selected style when the new face has one
// of the same name, else takes the first. It does not refresh the sample; callers do that
// afterwards.
void FontDialog::FillStyles()
{
    const QString previous = styleList->currentItem() ? styleList->currentItem()->text() : QString();
    // Clearing and refilling move the current row, and each move would redraw the sample from a
    // half-built list.
    QSignalBlocker block(styleList);
    styleList->clear();
    QStringList styles = QFontDatabase::styles(faceList->currentFont().family());
    // A face without listed styles still gets four names, so row 0 exists; SelectedFont reads bold
    // and italic out of these names.
    if (styles.isEmpty())
        styles = {
            QStringLiteral("Normal"), QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Bold Italic")};
    styleList->addItems(styles);
    const auto match = styleList->findItems(previous, Qt::MatchExactly);
    styleList->setCurrentRow(match.isEmpty() ? 0 : styleList->row(match.first()));
}

void FontDialog::SetCurrent(const QFont& font, const QColor& color)
{
    faceList->setCurrentFont(QFont(font.family()));
    // The face list signals only a real change of face, so the styles are filled here in any case
    // before one is looked up.
    FillStyles();
    const QString style = QFontDatabase::styleString(font);
    const auto styles = styleList->findItems(style, Qt::MatchExactly);
    if (!styles.isEmpty())
        styleList->setCurrentItem(styles.first());
    // The list holds whole points, so 8.25 is shown as "8" and 13.5 as "14". A size outside the
    // standard ones is added at the end, which makes sure that sizes.first() below exists.
    const QString size = QString::number(qRound(font.pointSizeF()));
    auto sizes = sizeList->findItems(size, Qt::MatchExactly);
    if (sizes.isEmpty()) {
        sizeList->addItem(size);
        sizes = sizeList->findItems(size, Qt::MatchExactly);
    }
    sizeList->setCurrentItem(sizes.first());
    strikeoutBox->setChecked(font.strikeOut());
    underlineBox->setChecked(font.underline());
    SetColorEntry(color);
    UpdateSample();
}

QFont FontDialog::SelectedFont() const
{
    const QString family = faceList->currentFont().family();
    const QString style = styleList->currentItem() ? styleList->currentItem()->text() : QString();
    const int size = sizeList->currentItem() ? sizeList->currentItem()->text().toInt() : 10;
    // For a style the database does not know, this may return the application's default font, so
    // family, size, weight and slant are all set again below.
    QFont font = QFontDatabase::font(family, style, size);
    font.setFamily(family);
    font.setPointSize(size);
    font.setBold(QFontDatabase::bold(family, style) || style.contains(QStringLiteral("Bold")));
    font.setItalic(QFontDatabase::italic(family, style) || style.contains(QStringLiteral("Italic"))
        || style.contains(QStringLiteral("Oblique")));
    font.setStrikeOut(strikeoutBox->isChecked());
    font.setUnderline(underlineBox->isChecked());
    return font;
}

QColor FontDialog::SelectedColor() const
{
    return m_color;
}

// Makes the list agree with the colour. Navy (0, 0, 128) is found at index 4; (255, 128, 0) is not
// found, so the custom entry gets its swatch and is selected.
void FontDialog::SetColorEntry(const QColor& color)
{
    m_color = color;
    const int basic = colorList->findData(color);
    const int custom = colorList->count() - 1;
    if (basic >= 0) {
        colorList->setCurrentIndex(basic);
    } else {
        colorList->setItemIcon(custom, Swatch(color));
        colorList->setCurrentIndex(custom);
    }
    // Remembered so that ColorChosen can go back to this entry when the colour dialog is
    // cancelled.
    m_lastColorIndex = colorList->currentIndex();
}

void FontDialog::ColorChosen(int index)
{
    if (index == colorList->count() - 1) {
        const QColor picked = QColorDialog::getColor(m_color, this, QStringLiteral("Custom colour"));
        // Cancelling returns an invalid colour. The list already stands on the custom entry by
        // then, so it is put back to match the unchanged m_color.
        if (picked.isValid())
            SetColorEntry(picked);
        else
            colorList->setCurrentIndex(m_lastColorIndex);
    } else {
        m_color = colorList->itemData(index).value<QColor>();
        m_lastColorIndex = index;
    }
    UpdateSample();
}

void FontDialog::UpdateSample()
{
    sample->setFont(SelectedFont());
    QPalette palette = sample->palette();
    palette.setColor(QPalette::WindowText, m_color);
    sample->setPalette(palette);
}
