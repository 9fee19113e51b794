#pragma once
// The attached-jib window: whether a jib carried on the main boom is shown
// and rated, with its length, offset, adapter distance and transition
// distance. Lengths are offered from the configuration's attached-jib file
// (built from its charts the first time the window opens) or from its jib
// lengths. Apply stores and redraws the lift view; OK does the same and
// closes; Cancel and the close box store nothing.
#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace veltrano {

class frmAttachedJib : public QDialog {
    Q_OBJECT
public:
    explicit frmAttachedJib(QWidget* parent = nullptr);
    // Shown modally; afterStore runs after each stored choice (the lift
    // view's redraw).
    static void ShowModal(QWidget* parent = nullptr, std::function<void()> afterStore = {});

    // Fills the four lists and the texts from the stored values.
    void FillAttachedJibLists();
    // The adapter and transition lists for the length shown in list 8.
    void RefreshAttachedJibLists();
    // Stores the choice; false (with a message) when it was refused.
    bool StoreAttachedJib();
    void cmdApply_Click();
    void cmdOK_Click();

    // Lists by index: 0 adapter, 5 offset, 8 length, 15 transition.
    static constexpr std::array<int, 4> kRows{8, 5, 0, 15};
    QComboBox* cmbShowAttachedJib = nullptr;
    std::array<QComboBox*, 16> cmbParam{};
    QLabel* lblShow = nullptr; // lblParam(19)
    std::array<QLabel*, 16> lblParam{};
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    std::function<void()> afterStore;

private:
    void SetCaptions();
    bool Filling = false;
};

} // namespace veltrano
