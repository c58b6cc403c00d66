// The settings window's button commands.
#include "SettingsForm.h"
#include "core/MessengerCore.h"
#include "core/MsgForm.h"
#include "core/RandomSource.h"
#include "settings/FontDialog.h"
#include "settings/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Starts from the style the message label has now and, if the user accepts, gives the new one to
// the label and to the input line. SaveSettings takes the text and m_core.applied, not these
// widget styles.
void SettingsForm::SetMessageFont()
{
    // No message flashes over the dialog.
    m_core.state.FontDialogOpen = true;
    QLabel* label = m_msgForm->AutoSuggestion;
    QFont font = label->font();
    QColor color = label->palette().color(QPalette::WindowText);
    bool chosen = false;
    // When fontChooser is set it takes the place of the dialog, and its return value decides like
    // Accepted does.
    if (fontChooser) {
        chosen = fontChooser(font, color);
    } else {
        FontDialog dialog(this);
        dialog.SetCurrent(font, color);
        chosen = dialog.exec() == QDialog::Accepted;
        // Read after Cancel as well, but then dropped, because chosen is false.
        font = dialog.SelectedFont();
        color = dialog.SelectedColor();
    }
    if (chosen) {
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Window, QColor(255, 255, 255));
        label->setPalette(palette);
        m_msgForm->Prepare();

        AutoSuggestion->setFont(font);
        palette = AutoSuggestion->palette();
        // A line edit draws its text with the Text role, a label with WindowText, so the same
        // colour goes into different roles.
        palette.setColor(QPalette::Text, color);
        AutoSuggestion->setPalette(palette);
    }
    m_core.state.FontDialogOpen = false;
}

QString SettingsForm::HelpText()
{
    return QStringLiteral("        There is no \"HELP\" \n"
                          "    and there will never be.\n"
                          "\n"
                          "Tavrinel Messenger v1.0.0, by the Tavrinel Messenger developers.\n"
                          "Written in December 2026.");
}

void SettingsForm::ShowHelp()
{
    ShowMessage(this, HelpText());
}

void SettingsForm::ApplyChanges()
{
    // A list has index -1 until something is selected, for example after the settings file could
    // not be read. ApplySettings would then stop before setting the delay or the duration.
    if (ComboDelay->currentIndex() < 0 || ComboMs->currentIndex() < 0) {
        ShowMessage(this,
            QStringLiteral("Please choose how often the message shows (\"Show every\") and for how long "
                           "(\"For\") before you press Apply Changes."));
        return;
    }
    // Must come before SaveSettings, which writes m_core.applied and not the lists. If saving
    // fails, the new settings still hold for this run.
    ApplySettings();
    const SettingsFile::Result saved = SaveSettings();
    if (!saved.ok)
        ShowMessage(this, SaveFailureText(saved));
}

void SettingsForm::PickRandomSuggestion()
{
    AutoSuggestion->setText(m_core.tables.Suggestions[m_core.random.Index(12)]);
}
