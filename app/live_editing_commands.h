#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QToolBar;
class QUndoStack;

namespace velmora {

class Chart;
class CMainFrame;
class UserChart;

// The commands of live editing: Spline > Edit Nodes Mode (Ctrl+E, and a toolbar button of its
// own), Edit > Undo and Redo (Ctrl+Z, Ctrl+Shift+Z) of the active user chart's history, and
// View > Derivatives and Curvature. All of them act on user charts only: in a task chart they
// are greyed and their keys do nothing. Editing is off at start-up; the mode, once on, holds for
// every user chart.
class LiveEditingCommands : public QObject {
    Q_OBJECT

public:
    explicit LiveEditingCommands(CMainFrame* frame);

    // Edit: Redo after the frame's Undo (at the menu's end, which keeps its items where they
    // are); View: Derivatives and Curvature; Spline: Edit Nodes Mode.
    void AddToMenus(QMenu* edit, QMenu* view, QMenu* spline);
    // The commands' texts in the language shown.
    void Retranslate();
    // The derivatives windows' titles in the language shown, after their charts' names.
    void RetranslateWindows();
    // The mode's button, after "?".
    void AddToToolBar(QToolBar* bar);
    // Greys what cannot act on the active window and shows the active chart's state.
    void UpdateState();

    bool EditingOn() const;
    UserChart* ActiveUserChart() const;

    void OnEditMode(bool on);
    void OnUndo();
    void OnRedo();
    void OnDerivatives(bool on);
    void OnCurvature(bool on);

    QAction* actEditMode = nullptr;
    QAction* actRedo = nullptr;
    QAction* actDerivatives = nullptr;
    QAction* actCurvature = nullptr;
    // The keys of Undo and Redo: the menus carry their texts only, as the frame's menus do.
    QAction* keyUndo = nullptr;
    QAction* keyRedo = nullptr;

private:
    static QString DerivativesTitle(const UserChart& chart);
    void ApplyMode();
    void PlaceSideBySide(const Chart* chart, const Chart* derivatives);
    void WatchStack(QUndoStack* stack);

    CMainFrame* frame_;
    QPointer<QUndoStack> watched_;
};

}  // namespace velmora
