#pragma once

#include "core/shell/Parametres.h"

class PictureView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QProgressBar;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QWidget;

// The controls of the main window that its own code (building, start, options, hints) uses
// after building them; every control is also found by objectName, which is how the features
// reach theirs.
struct ZonesFenetre {
    // The least size of the window (as designed) and of its panes.
    static constexpr int LargeurMin = Parametres::LargeurConcue;
    static constexpr int HauteurMin = Parametres::HauteurConcue;
    static constexpr int MinSplitter1 = 160;
    static constexpr int MinSplitter2 = 120;

    QSplitter* splitter1 = nullptr;
    QSplitter* splitter2 = nullptr;
    QWidget* paneGauche = nullptr;
    QWidget* panelFichiersSel = nullptr;
    QTabWidget* pageControl1 = nullptr;
    QTabWidget* pageControl2 = nullptr;
    QComboBox* lecteurs = nullptr;
    QListWidget* dossiers = nullptr;
    QTreeView* arbre = nullptr;
    QLineEdit* selfics = nullptr;
    QComboBox* filterComboBox1 = nullptr;
    QListWidget* fichiers = nullptr;
    QTreeWidget* treeView1 = nullptr;
    QListWidget* lhtml = nullptr;
    QWidget* panelImage = nullptr;
    PictureView* reducimage = nullptr;
    QListView* imageEnMView1 = nullptr;
    QTextBrowser* htmlLite1 = nullptr;
    QProgressBar* gauge2 = nullptr;
    QLabel* nomImage = nullptr;
    QLabel* alerteModif = nullptr;
    QWidget* panel2 = nullptr;
    QComboBox* incrmentZoom = nullptr;
    QCheckBox* turbo = nullptr;
    QToolButton* editeAvec = nullptr;
    QLabel* ms = nullptr;
    QMenu* menu1 = nullptr;
    QMenu* fichier = nullptr;
    QAction* visuAuto = nullptr;
    QAction* secu = nullptr;
    QAction* rechercheVisuelle = nullptr;
};
