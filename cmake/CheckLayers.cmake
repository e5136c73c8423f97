# Fails when a file under src/core or src/imaging includes a Qt Widgets header: the logic and
# the picture engine must stay usable without any window.
file(GLOB_RECURSE logic ${SOURCE_DIR}/src/core/*.h ${SOURCE_DIR}/src/core/*.cpp
                        ${SOURCE_DIR}/src/imaging/*.h ${SOURCE_DIR}/src/imaging/*.cpp)
set(widget_headers QtWidgets QWidget QDialog QMainWindow QApplication QMessageBox QLabel
    QPushButton QAbstractButton QToolButton QCheckBox QRadioButton QComboBox QLineEdit
    QListWidget QTreeWidget QTreeView QListView QTableView QTableWidget QMenu QMenuBar
    QSplitter QTabWidget QLayout QBoxLayout QVBoxLayout QHBoxLayout QGridLayout
    QFrame QScrollArea QProgressBar QSpinBox QTextBrowser QFileDialog QColorDialog
    QFontComboBox QStyle QToolTip QGraphicsView)
list(JOIN widget_headers "|" alternatives)
set(failures "")
foreach(file IN LISTS logic)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "[<\"](QtWidgets/[A-Za-z]*|(${alternatives}))[>\"]")
            string(APPEND failures "${file}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Widget headers included in logic layers:\n${failures}")
endif()
list(LENGTH logic checked)
message(STATUS "core/ and imaging/ include no widget header (${checked} files checked)")
