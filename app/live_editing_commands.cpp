/*
 * Ties the live-editing menu items, toolbar button and shortcut keys to the user chart that the
 * frame names as its command target. The undo, redo, derivatives and curvature handlers look that
 * chart up afresh, act on its NodeEditing() and end in UpdateState, which works out the enabled
 * and checked states again from the chart. The check mark of Edit Nodes Mode is the one setting
 * kept here; ApplyMode copies it into the user charts when it is toggled and when a subwindow is
 * activated. One undo stack at a time is watched, the target's, so that Undo and Redo follow its
 * index.
 */
#include "app/live_editing_commands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QUndoStack>

#include "app/derivatives_chart.h"
#include "app/main_frame.h"
#include "app/user_chart.h"
#include "platform/qt/qt_window_host.h"

namespace velmora {

namespace {

// WS_MAXIMIZE is left out, unlike in the frame's task windows, because this window is to stand
// beside its chart.
constexpr std::uint32_t kDerivativesWindowStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;

void SetTexts(QAction* action, const QString& text, const QString& prompt, const QString& tip) {
    action->setText(text);
    action->setStatusTip(prompt);
    action->setToolTip(tip);
}

// The host widget sits directly inside its MDI subwindow, so the subwindow is the host's parent.
// The result is null for a null chart, for a chart without a Qt host and for a host placed
// elsewhere.
QMdiSubWindow* SubWindowOf(const Chart* chart) {
    const auto* host = chart ? dynamic_cast<const QtWindowHost*>(chart->Host()) : nullptr;
    return host ? qobject_cast<QMdiSubWindow*>(host->parentWidget()) : nullptr;
}

}  // namespace

// The chart on the left half of the client area, its derivatives on the right, so that both show
// while the nodes are dragged; the chart stays the active window.
void LiveEditingCommands::PlaceSideBySide(const Chart* chart, const Chart* derivatives) {
    QMdiSubWindow* left = SubWindowOf(chart);
    QMdiSubWindow* right = SubWindowOf(derivatives);
    if (!left || !right || !frame_->MdiArea()) {
        return;
    }
    const QRect area = frame_->MdiArea()->viewport()->rect();
    // The half is rounded down and the right window takes the rest: a width of 801 splits into 400
    // and 401, with no gap.
    const int half = area.width() / 2;
    for (QMdiSubWindow* sub : {left, right}) {
        if (sub->isMaximized() || sub->isMinimized()) {
            sub->showNormal();
        }
    }
    left->setGeometry(QRect(area.left(), area.top(), half, area.height()));
    right->setGeometry(QRect(area.left() + half, area.top(), area.width() - half, area.height()));
    frame_->MdiArea()->setActiveSubWindow(left);
}

LiveEditingCommands::LiveEditingCommands(CMainFrame* frame) : QObject(frame), frame_(frame) {
    for (QAction** action : {&actEditMode, &actRedo, &actDerivatives, &actCurvature}) {
        *action = new QAction(this);
    }
    // Retranslate writes to the four actions without testing them, so it has to follow the loop
    // that makes them.
    Retranslate();
    actEditMode->setCheckable(true);
    actEditMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actEditMode->setIcon(QIcon(QStringLiteral(":/velmora/toolbar/edit_nodes.png")));
    actDerivatives->setCheckable(true);
    actCurvature->setCheckable(true);
    keyUndo = new QAction(this);
    keyUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    keyRedo = new QAction(this);
    keyRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // A shortcut works only while its action belongs to a widget. These two are in no menu, so the
    // frame itself holds them.
    frame_->addAction(keyUndo);
    frame_->addAction(keyRedo);

    // The mode listens to toggled, which setChecked emits as well. Derivatives and Curvature
    // listen to triggered, which setChecked does not emit, so UpdateState can set their check
    // marks without running their handlers again.
    connect(actEditMode, &QAction::toggled, this, &LiveEditingCommands::OnEditMode);
    connect(actRedo, &QAction::triggered, this, &LiveEditingCommands::OnRedo);
    connect(keyUndo, &QAction::triggered, this, &LiveEditingCommands::OnUndo);
    connect(keyRedo, &QAction::triggered, this, &LiveEditingCommands::OnRedo);
    connect(actDerivatives, &QAction::triggered, this, &LiveEditingCommands::OnDerivatives);
    connect(actCurvature, &QAction::triggered, this, &LiveEditingCommands::OnCurvature);
    // The frame makes its Undo greyed and without a handler; it gets the handler here and is
    // enabled by UpdateState.
    if (frame_->actEditUndo) {
        connect(frame_->actEditUndo, &QAction::triggered, this, &LiveEditingCommands::OnUndo);
    }
    if (frame_->MdiArea()) {
        connect(frame_->MdiArea(), &QMdiArea::subWindowActivated, this, [this] {
            // A chart opened while the mode is on takes it over here, once its window is
            // activated.
            ApplyMode();
            UpdateState();
        });
    }
}

void LiveEditingCommands::Retranslate() {
    SetTexts(actEditMode, tr("Edit Nodes &Mode\tCtrl+E"),
             tr("Drag the nodes of your own spline with the mouse and watch the "
                "spline follow; Insert adds a node, Delete removes one"),
             tr("Edit Nodes Mode"));
    SetTexts(actRedo, tr("&Redo\tCtrl+Shift+Z"), tr("Redo the last undone change"), tr("Redo"));
    SetTexts(actDerivatives, tr("&Derivatives"),
             tr("Show the first and second derivatives of the active function "
                "spline in a window beside it"),
             tr("Derivatives"));
    SetTexts(actCurvature, tr("C&urvature"),
             tr("Show a curvature comb along each curve of the active curve "
                "spline"),
             tr("Curvature"));
}

QString LiveEditingCommands::DerivativesTitle(const UserChart& chart) {
    return tr("Derivatives: %1").arg(QString::fromStdString(chart.Title()));
}

void LiveEditingCommands::RetranslateWindows() {
    if (!frame_->MdiArea()) {
        return;
    }
    for (QMdiSubWindow* sub : frame_->MdiArea()->subWindowList()) {
        const auto* host = dynamic_cast<const QtWindowHost*>(sub->widget());
        const auto* user = host ? dynamic_cast<const UserChart*>(host->Window()) : nullptr;
        // The derivatives window is reached through its user chart, whose title it carries. A
        // chart with no such window open yields null and is passed over.
        if (QMdiSubWindow* window =
                user ? SubWindowOf(user->NodeEditing().Derivatives()) : nullptr) {
            window->setWindowTitle(DerivativesTitle(*user));
        }
    }
}

void LiveEditingCommands::AddToMenus(QMenu* edit, QMenu* view, QMenu* spline) {
    if (edit) {
        edit->addSeparator();
        edit->addAction(actRedo);
    }
    if (view) {
        view->addSeparator();
        view->addAction(actDerivatives);
        view->addAction(actCurvature);
    }
    if (spline) {
        spline->addSeparator();
        spline->addAction(actEditMode);
    }
    // Qt makes actions enabled, so this call greys them until a user chart becomes the target.
    UpdateState();
}

void LiveEditingCommands::AddToToolBar(QToolBar* bar) {
    if (bar) {
        bar->addAction(actEditMode);
    }
}

bool LiveEditingCommands::EditingOn() const {
    return actEditMode->isChecked();
}

UserChart* LiveEditingCommands::ActiveUserChart() const {
    // Null without a command target, and also when the target is a chart of another kind.
    return dynamic_cast<UserChart*>(frame_->CommandTarget());
}

void LiveEditingCommands::ApplyMode() {
    if (!frame_->MdiArea()) {
        return;
    }
    const int on = EditingOn() ? 1 : 0;
    for (QMdiSubWindow* sub : frame_->MdiArea()->subWindowList()) {
        const auto* host = dynamic_cast<const QtWindowHost*>(sub->widget());
        if (auto* chart = host ? dynamic_cast<UserChart*>(host->Window()) : nullptr) {
            // Charts already in the wanted state are not called, which lets this run at each
            // activation.
            if (chart->bEditing != on) {
                chart->SetEditing(on);
            }
        }
    }
}

void LiveEditingCommands::WatchStack(QUndoStack* stack) {
    // Returning early for the same stack avoids a second connection to it. watched_ turns null
    // when its stack is deleted, so a new stack at the same address still counts as a different
    // one.
    if (stack == watched_) {
        return;
    }
    if (watched_) {
        disconnect(watched_, nullptr, this, nullptr);
    }
    watched_ = stack;
    if (stack) {
        connect(stack, &QUndoStack::indexChanged, this, &LiveEditingCommands::UpdateState);
    }
}

void LiveEditingCommands::UpdateState() {
    UserChart* user = ActiveUserChart();
    QUndoStack* stack = user ? &user->NodeEditing().Stack() : nullptr;
    WatchStack(stack);
    // Greying the action also silences Ctrl+E. Its check mark stays, and with it the mode.
    actEditMode->setEnabled(user != nullptr);
    if (frame_->actEditUndo) {
        frame_->actEditUndo->setEnabled(stack && stack->canUndo());
    }
    actRedo->setEnabled(stack && stack->canRedo());
    // Both flags are false without a user chart, so the tests below stop before they use the null
    // pointer. A spline has one kind, so at most one of the two commands is enabled.
    const bool function = user && user->Spline().kind == SplineKind::Function;
    const bool curve = user && user->Spline().kind == SplineKind::Curve;
    actDerivatives->setEnabled(function);
    actDerivatives->setChecked(function && user->NodeEditing().Derivatives() != nullptr);
    actCurvature->setEnabled(curve);
    actCurvature->setChecked(curve && user->NodeEditing().ShowsCurvature());
}

void LiveEditingCommands::OnEditMode(bool) {
    ApplyMode();
    UpdateState();
}

// A drag in progress is put back first: the history moves under no node held in the hand.
void LiveEditingCommands::OnUndo() {
    if (UserChart* user = ActiveUserChart()) {
        user->CancelDrag();
        user->NodeEditing().Stack().undo();
    }
    UpdateState();
}

void LiveEditingCommands::OnRedo() {
    if (UserChart* user = ActiveUserChart()) {
        user->CancelDrag();
        user->NodeEditing().Stack().redo();
    }
    UpdateState();
}

void LiveEditingCommands::OnDerivatives(bool on) {
    UserChart* user = ActiveUserChart();
    // The click has already flipped the check mark; UpdateState sets it back.
    if (!user || user->Spline().kind != SplineKind::Function) {
        UpdateState();
        return;
    }
    UserChartEditing& editing = user->NodeEditing();
    if (!on) {
        editing.CloseDerivatives();
        UpdateState();
        return;
    }
    if (editing.Derivatives() == nullptr) {
        const PlotCurve& f = editing.Live().FunctionCurve();
        auto* window = new DerivativesChart(editing.Spline().x, editing.Spline().y, f.fitY, f.x);
        const std::string title = DerivativesTitle(*user).toStdString();
        // Until AttachDerivatives the window belongs to this function, so a failed Create deletes
        // it here, and UpdateState takes the check mark away again.
        if (!window->Create(title, kDerivativesWindowStyle, kRectDefault, frame_)) {
            delete window;
            UpdateState();
            return;
        }
        window->FitAll();
        editing.AttachDerivatives(window);
        PlaceSideBySide(user, window);
    }
    UpdateState();
}

void LiveEditingCommands::OnCurvature(bool on) {
    if (UserChart* user = ActiveUserChart()) {
        // The spline's kind is not tested here: UpdateState enables the action for curve splines
        // only.
        user->NodeEditing().SetCurvature(on);
    }
    UpdateState();
}

}  // namespace velmora
