#pragma once

#include "MessageDisplay.h"

#include <QWidget>

class QLabel;
class RandomSource;
struct AppliedSettings;

// The borderless bar the suggestion flashes in: above everything, never focused, never clicked.
class MsgForm final : public QWidget, public MessageDisplay {
    Q_OBJECT
public:
    static constexpr int Width = 463;
    static constexpr int Height = 47;

    MsgForm(const AppliedSettings& applied, RandomSource& random);

    void ApplyInitialStyle();
    // Sets the message, ready to flash.
    void SetText(const QString& text);
    // To be called after a change of the label's font.
    void Prepare();
    void PlaceMessageWindow();
    void ShowMessageWindow() override;
    void HideMessageWindow() override;

    QLabel* AutoSuggestion;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const AppliedSettings& m_applied;
    RandomSource& m_random;
    bool m_awaitingScreen = false;
};
