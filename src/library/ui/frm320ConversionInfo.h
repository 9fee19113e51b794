#pragma once
// The old-project crane window: while a project of the older version is
// converted it stands above the window in which the user chooses the new
// crane (crane library, configuration, chart selection) and shows the old
// crane's name, lengths or description. It keeps its screen place from one
// window to the next through the settings.
#include "library/old_project_info.h"

#include <QWidget>

#include <array>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace veltrano {

class frm320ConversionInfo : public QWidget {
    Q_OBJECT
public:
    // What ShowOnTop is asked for by.
    enum Display : std::int16_t { CraneLibrary = 1, CraneConfiguration = 2, ChartSelection = 3 };

    // The window (created on first use).
    static frm320ConversionInfo& Instance();
    static bool IsLoaded();
    // Closes the window by the program: no question, the conversion goes on.
    static void Unload();

    // Fills captions and values.
    void ShowInfo();
    // Fills the window, shows the fields for `display_flag`, places it and
    // shows it owned by `CurForm`, not modal.
    void ShowOnTop(QWidget* CurForm, std::int16_t display_flag);
    // Stores the present top and left ("frm320Top", "frm320Left").
    void StoreCurrentPlace();
    // Moves to the stored place (when one is stored).
    void MoveToStoredPlace();
    // The window's top left corner, in twips.
    OldWindowPlace CurrentPlace() const;

    // True asks the next activation of the crane library or configuration
    // window to show this window again.
    bool NeedToShow = false;

    std::array<QLabel*, 8> Label1{};
    QLabel* lblCraneName = nullptr;
    QLabel* lblCraneDescription = nullptr;
    QLabel* lblBoomLength = nullptr;
    QLabel* lblJibLength = nullptr;
    QLabel* lblJibOffset = nullptr;
    QLabel* lblTowerHeight = nullptr;
    QLabel* lblLuffingLength = nullptr;
    QLabel* lblMastLength = nullptr;

    // The value label of a length field.
    QLabel* FieldLabel(OldField field) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    frm320ConversionInfo();
    void MoveToTwips(OldWindowPlace place);
    // Lays the length row out as `row` arranges it; the other fields hide.
    void ArrangeLengths(const OldFieldRow& row);
    // Which rows show: the name, the description, the lengths (false hides
    // them; true keeps the fields ArrangeLengths showed).
    void ShowRows(bool name, bool description, bool lengths);
    // The window at its rows' size, at least its design width and its title's.
    void FitLayout();
    QVBoxLayout* column_ = nullptr;
    QHBoxLayout* lengths_ = nullptr;
    QSpacerItem* designWidth_ = nullptr;
    bool closingByCode_ = false;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
