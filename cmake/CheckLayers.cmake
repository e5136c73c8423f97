# Fails when a file under src/core or src/imaging includes a Qt Widgets header (the logic and
# the picture engine must stay usable without any window), or when a file outside the main
# window's frame includes its header.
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

# The main window is a frame: a feature receives the services it uses and never includes the
# window itself, so only the frame's own files and main.cpp may.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(failures "")
foreach(file IN LISTS sources)
    if(file MATCHES "/src/ui/app/[^/]+$" OR file MATCHES "/src/main\\.cpp$")
        continue()
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?TMain\\.h[>\"]")
    foreach(line IN LISTS lines)
        string(APPEND failures "${file}: ${line}\n")
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "The main window's header included outside its frame:\n${failures}")
endif()
message(STATUS "no feature includes the main window's header")
