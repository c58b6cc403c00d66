// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// A 16 by 12 colour sample for the colour list; the grey frame keeps white visible on a white
// list.
QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // The one-pixel outline falls one pixel beyond the rectangle's width and height, so 15 by 11
    // is what fits the frame inside the 16 by 12 pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// A label shows its & as a shortcut only when it has a buddy to give the focus to.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

const QList<QPair<QString, QColor>>& FontDialog::basicColors()
{
    // Built at the first call and kept, so the names stay in the language in effect then.
    static const QList<QPair<QString, QColor>> colors{
        {tr("Black"), QColor(0, 0, 0)},
        {tr("Maroon"), QColor(128, 0, 0)},
        {tr("Green"), QColor(0, 128, 0)},
        {tr("Olive"), QColor(128, 128, 0)},
        {tr("Navy"), QColor(0, 0, 128)},
        {tr("Purple"), QColor(128, 0, 128)},
        {tr("Teal"), QColor(0, 128, 128)},
        {tr("Gray"), QColor(128, 128, 128)},
        {tr("Silver"), QColor(192, 192, 192)},
        {tr("Red"), QColor(255, 0, 0)},
        {tr("Lime"), QColor(0, 255, 0)},
        {tr("Yellow"), QColor(255, 255, 0)},
        {tr("Blue"), QColor(0, 0, 255)},
        {tr("Fuchsia"), QColor(255, 0, 255)},
        {tr("Aqua"), QColor(0, 255, 255)},
        {tr("White"), QColor(255, 255, 255)},
    };
    return colors;
}

// Fills the lists before connecting their signals, so no slot runs on a half-built dialog. The
// sample takes its font and colour from updateSample(), which setCurrent() calls once the starting
// values are in.
FontDialog::FontDialog(QWidget* parent)
    : QDialog(parent)
    , m_faceList(new QFontComboBox(this))
    , m_styleList(new QListWidget(this))
    , m_sizeList(new QListWidget(this))
    , m_strikeoutBox(new QCheckBox(tr("Stri&keout"), this))
    , m_underlineBox(new QCheckBox(tr("&Underline"), this))
    , m_colorList(new QComboBox(this))
    , m_sample(new QLabel(QStringLiteral("AaBbYyZz"), this))
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("Font"));
    m_faceList->setObjectName(QStringLiteral("faceList"));
    m_faceList->setFontFilters(QFontComboBox::AllFonts);
    m_styleList->setObjectName(QStringLiteral("styleList"));
    m_sizeList->setObjectName(QStringLiteral("sizeList"));
    m_strikeoutBox->setObjectName(QStringLiteral("strikeoutBox"));
    m_underlineBox->setObjectName(QStringLiteral("underlineBox"));
    m_colorList->setObjectName(QStringLiteral("colorList"));
    m_sample->setObjectName(QStringLiteral("sample"));
    // Named for a screen reader: a list of styles or sizes says nothing by its entries alone.
    const std::pair<QWidget*, QString> names[]{{m_faceList, tr("Font")}, {m_styleList, tr("Font style")},
        {m_sizeList, tr("Size")}, {m_colorList, tr("Colour")}, {m_sample, tr("Sample")}};
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(name);
    m_faceList->setAccessibleDescription(tr("The font of the message"));
    m_colorList->setAccessibleDescription(tr("The colour of the message"));

    // Each entry carries its colour as item data: setColorEntry() finds a row by it and
    // colorChosen() reads it back.
    for (const auto& [name, color] : basicColors())
        m_colorList->addItem(swatch(color), name, color);
    // Must stay the last entry, since it is recognised by its row, count() - 1, and has no colour
    // of its own as data.
    m_colorList->addItem(tr("Custom..."));

    for (int size : QFontDatabase::standardSizes())
        m_sizeList->addItem(QString::number(size));

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeoutBox);
    effectsLayout->addWidget(m_underlineBox);
    effectsLayout->addWidget(buddyLabel(tr("&Color:"), m_colorList, effects));
    effectsLayout->addWidget(m_colorList);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(200, 60);
    // Without this the label would not paint its Window colour, and the white ground set below
    // would not show.
    m_sample->setAutoFillBackground(true);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_sample->setPalette(palette);
    sampleLayout->addWidget(m_sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(buddyLabel(tr("&Font:"), m_faceList, this), 0, 0);
    grid->addWidget(buddyLabel(tr("Font st&yle:"), m_styleList, this), 0, 1);
    grid->addWidget(buddyLabel(tr("&Size:"), m_sizeList, this), 0, 2);
    grid->addWidget(m_faceList, 1, 0);
    grid->addWidget(m_styleList, 1, 1, 2, 1);
    grid->addWidget(m_sizeList, 1, 2, 2, 1);
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);

    connect(m_faceList, &QFontComboBox::currentFontChanged, this, [this] {
        fillStyles();
        updateSample();
    });
    connect(m_styleList, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    connect(m_sizeList, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    connect(m_strikeoutBox, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_underlineBox, &QCheckBox::toggled, this, &FontDialog::updateSample);
    // activated comes only from the user's choice, not from setCurrentIndex(), so setting the
    // entry from code never opens the colour picker. It also comes when the current entry is
    // chosen again, so a custom colour can be changed twice in a row.
    connect(m_colorList, &QComboBox::activated, this, &FontDialog::colorChosen);
    fillStyles();
}

void FontDialog::fillStyles()
{
    // The style is remembered by name, as its row may differ in the next family: Bold stays Bold
    // where the new family has it, else the first row is taken.
    const QString previous = m_styleList->currentItem() ? m_styleList->currentItem()->text() : QString();
    // Clearing and refilling would otherwise run updateSample() on a half-filled list; callers
    // refresh the sample themselves.
    QSignalBlocker block(m_styleList);
    m_styleList->clear();
    QStringList styles = QFontDatabase::styles(m_faceList->currentFont().family());
    // A family for which the database lists no styles still gets four to choose from;
    // selectedFont() reads bold and italic from their names.
    if (styles.isEmpty())
        styles = {
            QStringLiteral("Normal"), QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Bold Italic")};
    m_styleList->addItems(styles);
    const auto match = m_styleList->findItems(previous, Qt::MatchExactly);
    m_styleList->setCurrentRow(match.isEmpty() ? 0 : m_styleList->row(match.first()));
}

void FontDialog::setCurrent(const QFont& font, const QColor& color)
{
    m_faceList->setCurrentFont(QFont(font.family()));
    // A changed family has filled the styles through its signal already; this call covers a family
    // that was current before, which sends none.
    fillStyles();
    const QString style = QFontDatabase::styleString(font);
    // With no style of that name, the row fillStyles() chose stays.
    const auto styles = m_styleList->findItems(style, Qt::MatchExactly);
    if (!styles.isEmpty())
        m_styleList->setCurrentItem(styles.first());
    // The list holds whole sizes as text, so 8.25 points looks for "8".
    const QString size = QString::number(qRound(font.pointSizeF()));
    auto sizes = m_sizeList->findItems(size, Qt::MatchExactly);
    // A size the list lacks, such as 13, is added at the end and stays there, so a later call
    // finds it instead of adding it twice.
    if (sizes.isEmpty()) {
        m_sizeList->addItem(size);
        sizes = m_sizeList->findItems(size, Qt::MatchExactly);
    }
    m_sizeList->setCurrentItem(sizes.first());
    m_strikeoutBox->setChecked(font.strikeOut());
    m_underlineBox->setChecked(font.underline());
    setColorEntry(color);
    updateSample();
}

QFont FontDialog::selectedFont() const
{
    const QString family = m_faceList->currentFont().family();
    const QString style = m_styleList->currentItem() ? m_styleList->currentItem()->text() : QString();
    // With no size chosen, 10 points is used.
    const int size = m_sizeList->currentItem() ? m_sizeList->currentItem()->text().toInt() : 10;
    QFont font = QFontDatabase::font(family, style, size);
    font.setFamily(family);
    font.setPointSize(size);
    // The name is tested as well as the database, which may not know the style: "Bold Italic" from
    // the fallback list still gives both bold and italic.
    font.setBold(QFontDatabase::bold(family, style) || style.contains(QStringLiteral("Bold")));
    font.setItalic(QFontDatabase::italic(family, style) || style.contains(QStringLiteral("Italic"))
        || style.contains(QStringLiteral("Oblique")));
    font.setStrikeOut(m_strikeoutBox->isChecked());
    font.setUnderline(m_underlineBox->isChecked());
    return font;
}

// The colour is kept apart from the list, because the custom entry holds only an icon and no
// colour data.
QColor FontDialog::selectedColor() const
{
    return m_color;
}

void FontDialog::setColorEntry(const QColor& color)
{
    m_color = color;
    // Red is found at row 9 and selected there; QColor(176, 96, 0) is not in the table, gives -1,
    // and goes to the custom entry at row 16 with its own swatch.
    const int basic = m_colorList->findData(color);
    const int custom = m_colorList->count() - 1;
    if (basic >= 0) {
        m_colorList->setCurrentIndex(basic);
    } else {
        m_colorList->setItemIcon(custom, swatch(color));
        m_colorList->setCurrentIndex(custom);
    }
    // Kept so that a cancelled colour picker can go back to this row.
    m_lastColorIndex = m_colorList->currentIndex();
}

void FontDialog::colorChosen(int index)
{
    // The list already shows the custom entry while the picker is open. An invalid colour means it
    // was cancelled: the row goes back to the last one and m_color is left as it was. A picked
    // colour that equals a basic one selects that basic entry instead.
    if (index == m_colorList->count() - 1) {
        const QColor picked = QColorDialog::getColor(m_color, this, tr("Custom colour"));
        if (picked.isValid())
            setColorEntry(picked);
        else
            m_colorList->setCurrentIndex(m_lastColorIndex);
    } else {
        m_color = m_colorList->itemData(index).value<QColor>();
        m_lastColorIndex = index;
    }
    updateSample();
}

// Rebuilds the sample from the controls and m_color, so a change to the colour must be stored
// before this is called.
void FontDialog::updateSample()
{
    m_sample->setFont(selectedFont());
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, m_color);
    m_sample->setPalette(palette);
}
