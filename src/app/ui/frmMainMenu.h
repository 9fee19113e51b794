#pragma once
// The main menu: the hub every road of the program starts from.
#include <QMainWindow>

namespace veltrano {

class frmMainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMenu(QWidget* parent = nullptr);

    // Sets the window's captions from the text slots.
    void TranslateCaptions();
    // The main menu's own start-up; false when it ended the program.
    bool startup();
};

// The one main menu window, created on first use.
frmMainMenu& MainMenu();
bool MainMenuExists();
void DestroyMainMenu();

} // namespace veltrano
