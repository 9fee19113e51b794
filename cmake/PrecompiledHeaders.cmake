# veltrano_precompile_std(target [header ...])
# Precompiles the standard headers most sources include, and the given ones,
# for every source of the target. Does nothing when VELTRANO_PCH is off, so a
# file must still include what it uses.
set(VELTRANO_STD_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <string> <string_view> <vector>)
# The Qt headers most windows include. Not the <QtWidgets> umbrella: a file
# that reads all of Qt from a precompiled header spends what it saves on
# parsing in handling the umbrella's inline code.
set(VELTRANO_QT_PCH_HEADERS
    <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QEvent>
    <QFrame> <QGridLayout> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
    <QListWidget> <QMainWindow> <QMenu> <QMenuBar> <QMouseEvent> <QPainter> <QPointer>
    <QPushButton> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)

if(VELTRANO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Lets ccache hash a compile that reads a precompiled header when it
    # falls back from direct mode to the preprocessor.
    add_compile_options(-fpch-preprocess)
endif()

# Targets that precompile the standard headers alone share one copy, the
# first such target's: the core layers and the libraries beside them were
# each compiling the same header again.
function(veltrano_precompile_std target)
    if(NOT VELTRANO_PCH)
        return()
    endif()
    if(ARGN)
        target_precompile_headers(${target} PRIVATE ${VELTRANO_STD_PCH_HEADERS} ${ARGN})
        return()
    endif()
    get_property(first GLOBAL PROPERTY VELTRANO_STD_PCH_TARGET)
    if(first)
        target_precompile_headers(${target} REUSE_FROM ${first})
    else()
        target_precompile_headers(${target} PRIVATE ${VELTRANO_STD_PCH_HEADERS})
        set_property(GLOBAL PROPERTY VELTRANO_STD_PCH_TARGET ${target})
    endif()
endfunction()
