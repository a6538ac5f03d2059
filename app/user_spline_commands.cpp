/*
 * Runs the Spline menu: it makes the actions, enables them by the active window, and opens, edits
 * and saves user splines. Nodes come from the editor dialog, a node file or a task; those from a
 * file or a task are computed here, and a refusal is shown as a message before a window is made.
 * Each way to a new chart ends in OpenChart, by way of OpenUntitled for typed and copied splines.
 * UpdateState reads the frame's command target, so it has to run again when the active window
 * changes.
 */
#include "app/user_spline_commands.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/main_frame.h"
#include "app/node_editor_dialog.h"
#include "app/user_chart.h"
#include "app/user_spline_texts.h"
#include "app/wait_cursor.h"
#include "platform/message_box.h"
#include "platform/qt/checked_file.h"
#include "platform/qt/qt_window_host.h"
#include "taskcharts/task_charts.h"
#include "userspline/node_file_reader.h"
#include "userspline/node_file_writer.h"

namespace velmora {

namespace {

constexpr std::uint32_t kUserWindowStyle =
    WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW;

// The class's own tr is named because this is a free function; its texts are then looked up with
// the rest of the class's.
QString NodeFilter() {
    return UserSplineCommands::tr("Node files (*.csv *.txt);;All files (*)");
}

// The nodes, ends and parameters of task e as a user spline: Task 0's slopes -6 and 34 at its
// unit nodes, the curves' end numbers (1, 0, 1, 0) with their two parameters.
UserSpline TaskSpline(const TaskData& data, int e) {
    UserSpline s;
    if (e == 0) {
        s.x = {0, 1, 2, 3, 4};
        s.y = data.y0;
        s.yEnds = {{EndKind::FirstDerivative, -6}, {EndKind::FirstDerivative, 34}};
        return s;
    }
    // Task 0 has returned above, so e - 1 picks the vectors: task 3 takes x[2], which is data.x3.
    // Here e must lie between 1 and 4.
    const std::vector<double>* x[] = {&data.x1, &data.x2, &data.x3, &data.x4};
    const std::vector<double>* y[] = {&data.y1, &data.y2, &data.y3, &data.y4};
    s.kind = SplineKind::Curve;
    s.x = *x[e - 1];
    s.y = *y[e - 1];
    s.parameters = {true, true, false};
    s.xEnds = s.yEnds = {{EndKind::Raw, 1, 0}, {EndKind::Raw, 1, 0}};
    return s;
}

}  // namespace

UserSplineCommands::UserSplineCommands(CMainFrame* frame)
    : QObject(frame),
      runEditor([](NodeEditorDialog& d) { return d.exec() == QDialog::Accepted; }),
      frame_(frame) {
    // The loop goes over the addresses of the members, so that each member itself receives its new
    // action; they must exist before Retranslate and connect use them.
    for (QAction** action : {&actNewFunction, &actNewCurve, &actOpenNodes, &actSaveNodes,
                             &actEditNodes, &actCopyTask}) {
        *action = new QAction(this);
    }
    Retranslate();
    connect(actNewFunction, &QAction::triggered, this, &UserSplineCommands::OnNewFunctionSpline);
    connect(actNewCurve, &QAction::triggered, this, &UserSplineCommands::OnNewCurveSpline);
    connect(actOpenNodes, &QAction::triggered, this, &UserSplineCommands::OnOpenNodes);
    connect(actSaveNodes, &QAction::triggered, this, &UserSplineCommands::OnSaveNodes);
    connect(actEditNodes, &QAction::triggered, this, &UserSplineCommands::OnEditNodes);
    connect(actCopyTask, &QAction::triggered, this, &UserSplineCommands::OnCopyTask);
    UpdateState();
}

namespace {

void SetTexts(QAction* action, const QString& text, const QString& prompt, const QString& tip) {
    action->setText(text);
    action->setStatusTip(prompt);
    action->setToolTip(tip);
}

}  // namespace

// Changes the texts of the existing actions instead of making new ones, so that menus holding them
// follow and the connections stay.
void UserSplineCommands::Retranslate() {
    SetTexts(actNewFunction, tr("New &Function Spline..."),
             tr("Type or paste the nodes of a function y(x) and see its cubic spline"),
             tr("New Function Spline"));
    SetTexts(actNewCurve, tr("New &Curve Spline..."),
             tr("Type or paste the points of a plane curve and see it drawn "
                "with the uniform, chord-length or centripetal parameter"),
             tr("New Curve Spline"));
    SetTexts(actOpenNodes, tr("&Open Nodes..."),
             tr("Open a node file (CSV) as a chart of its spline"), tr("Open Nodes"));
    SetTexts(
        actSaveNodes, tr("&Save Nodes..."),
        tr("Save the nodes, end conditions and parameters of the active spline to a node file"),
        tr("Save Nodes"));
    SetTexts(actEditNodes, tr("&Edit Nodes..."),
             tr("Change the nodes, end conditions and parameters of the active spline"),
             tr("Edit Nodes"));
    SetTexts(actCopyTask, tr("Copy &Task as New Spline"),
             tr("Open the active task's nodes, end conditions and parameters as "
                "a spline of your own to change"),
             tr("Copy Task as New Spline"));
    // The constructor comes here before CreateMenu has made a menu.
    if (menu_) {
        menu_->setTitle(tr("&Spline"));
    }
}

QMenu* UserSplineCommands::CreateMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("&Spline"), parent);
    menu_ = menu;
    menu->addAction(actNewFunction);
    menu->addAction(actNewCurve);
    menu->addSeparator();
    menu->addAction(actOpenNodes);
    menu->addAction(actSaveNodes);
    menu->addSeparator();
    menu->addAction(actEditNodes);
    menu->addAction(actCopyTask);
    return menu;
}

// Null when the command target is another kind of object or there is none.
UserChart* UserSplineCommands::ActiveUserChart() const {
    return dynamic_cast<UserChart*>(frame_->CommandTarget());
}

Chart* UserSplineCommands::ActiveTaskChart() const {
    auto* chart = dynamic_cast<Chart*>(frame_->CommandTarget());
    // A user chart is a Chart too, so it is ruled out by its type, and the index must lie within
    // the tasks.
    const bool task = chart != nullptr && dynamic_cast<UserChart*>(chart) == nullptr &&
                      chart->nIndex >= 0 && chart->nIndex < kTaskCount;
    return task ? chart : nullptr;
}

void UserSplineCommands::UpdateState() {
    const bool user = ActiveUserChart() != nullptr;
    actSaveNodes->setEnabled(user);
    actEditNodes->setEnabled(user);
    actCopyTask->setEnabled(ActiveTaskChart() != nullptr);
}

UserChart* UserSplineCommands::OpenChart(UserSplinePlot plot, const QString& title) {
    WaitCursor wait;
    auto* chart = new UserChart(std::move(plot), UserChartLegendTexts(), title.toStdString());
    if (!chart->Create(chart->Title(), kUserWindowStyle, kRectDefault, frame_)) {
        // The usual cursor is put back before the message box waits for an answer.
        wait.Restore();
        delete chart;
        AfxMessageBox(tr("The chart window cannot be created.").toStdString());
        return nullptr;
    }
    chart->FitAll();
    if (WindowHost* host = chart->Host()) {
        host->BringWindowToTop();
    }
    // The new chart may now be the command target, so the actions are enabled afresh.
    UpdateState();
    return chart;
}

UserChart* UserSplineCommands::OpenUntitled(UserSplinePlot plot) {
    // The number is taken before the window is made and is not given back: if Untitled 1 cannot be
    // created, the next chart is Untitled 2.
    ++untitled_;
    const QString title = tr("Untitled %1").arg(untitled_);
    UserChart* chart = OpenChart(std::move(plot), title);
    if (chart != nullptr) {
        chart->SetUntitled(untitled_, title.toStdString());
    }
    return chart;
}

void UserSplineCommands::RetranslateCharts() {
    if (frame_->MdiArea() == nullptr) {
        return;
    }
    for (QMdiSubWindow* sub : frame_->MdiArea()->subWindowList()) {
        const auto* host = dynamic_cast<const QtWindowHost*>(sub->widget());
        // Task charts and other windows give null here and are passed over.
        auto* chart = host ? dynamic_cast<UserChart*>(host->Window()) : nullptr;
        if (chart == nullptr) {
            continue;
        }
        bool changed = chart->SetLegends(UserChartLegendTexts());
        // Only a numbered title has words to translate; a chart with a path keeps its file's name.
        if (chart->Untitled() > 0) {
            const QString title = tr("Untitled %1").arg(chart->Untitled());
            if (title.toStdString() != chart->Title()) {
                chart->SetUntitled(chart->Untitled(), title.toStdString());
                sub->setWindowTitle(title);
            }
        }
        if (changed) {
            chart->Draw();
            // A readout naming a point names it by its new legend.
            if (const auto pointer = chart->readout.Pointer()) {
                chart->ShowReadout(*pointer);
            }
        }
    }
}

void UserSplineCommands::SetWindowTitle(UserChart* chart, const QString& title) {
    // The sub-window that carries the caption is the parent of the host widget; if either is
    // missing, nothing is changed.
    if (auto* host = dynamic_cast<QtWindowHost*>(chart->Host())) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(host->parentWidget())) {
            sub->setWindowTitle(title);
        }
    }
}

UserChart* UserSplineCommands::OpenNodeFile(const QByteArray& path) {
    // The path stays in the file system's bytes for reading, while the decoded name is for titles
    // and messages. A path of "-" is shown as standard input.
    const QString name = path == "-" ? tr("standard input") : QFile::decodeName(path);
    UserSpline spline;
    if (const std::optional<NodeFileError> error =
            ReadNodeFile(path.toStdString(), &spline, name.toStdString())) {
        AfxMessageBox(
            tr("The node file cannot be opened.\n%1").arg(NodeFileErrorText(*error)).toStdString());
        return nullptr;
    }
    UserSplinePlot plot;
    // A file may read well and still hold nodes that give no spline, so Compute can refuse what
    // the reader has accepted.
    if (const std::optional<Message> refused = plot.Compute(std::move(spline))) {
        AfxMessageBox(MessageText(*refused).toStdString());
        return nullptr;
    }
    const QString title = path == "-" ? name : QFileInfo(name).fileName();
    UserChart* chart = OpenChart(std::move(plot), title);
    // Standard input leaves the path empty, so a later Save proposes a name made from the title.
    if (chart != nullptr && path != "-") {
        chart->SetPath(path.toStdString(), title.toStdString());
    }
    return chart;
}

bool UserSplineCommands::SaveNodes(UserChart* chart, const QByteArray& path) {
    const std::string text = NodeFileText(chart->Spline());
    CheckedFile file(path);
    // Each step runs only if the one before it succeeded, and the chart takes the new path and
    // title only after Commit, so a failure leaves its name as it was.
    if (!file.Open() ||
        !file.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) ||
        !file.Commit()) {
        AfxMessageBox(tr("The node file %1 cannot be written.\n%2")
                          .arg(QFile::decodeName(path), file.Error())
                          .toStdString());
        return false;
    }
    const QString title = QFileInfo(QFile::decodeName(path)).fileName();
    chart->SetPath(path.toStdString(), title.toStdString());
    SetWindowTitle(chart, title);
    return true;
}

void UserSplineCommands::NewSpline(SplineKind kind, const QString& title) {
    UserSpline initial;
    initial.kind = kind;
    NodeEditorDialog editor(initial, title, frame_);
    // A cancelled dialog opens nothing and uses up no Untitled number.
    if (runEditor(editor)) {
        OpenUntitled(std::move(editor.Plot()));
    }
}

void UserSplineCommands::OnNewFunctionSpline() {
    NewSpline(SplineKind::Function, tr("New Function Spline"));
}

void UserSplineCommands::OnNewCurveSpline() {
    NewSpline(SplineKind::Curve, tr("New Curve Spline"));
}

void UserSplineCommands::OnOpenNodes() {
    const QString name =
        QFileDialog::getOpenFileName(frame_, tr("Open Nodes"), QString(), NodeFilter());
    // The name is empty when the dialog is cancelled.
    if (!name.isEmpty()) {
        OpenNodeFile(QFile::encodeName(name));
    }
}

void UserSplineCommands::OnSaveNodes() {
    UserChart* chart = ActiveUserChart();
    if (chart == nullptr) {
        return;
    }
    // An unsaved chart titled Untitled 2 is offered as Untitled 2.csv; one with a path is offered
    // its own file again.
    const QString suggested = chart->Path().empty()
                                  ? QString::fromStdString(chart->Title()) + QStringLiteral(".csv")
                                  : QFile::decodeName(QByteArray::fromStdString(chart->Path()));
    QString name = QFileDialog::getSaveFileName(frame_, tr("Save Nodes"), suggested, NodeFilter());
    if (name.isEmpty()) {
        return;
    }
    // A name typed as nodes becomes nodes.csv, while nodes.txt keeps its ending.
    if (QFileInfo(name).suffix().isEmpty()) {
        name += QStringLiteral(".csv");
    }
    SaveNodes(chart, QFile::encodeName(name));
}

void UserSplineCommands::OnEditNodes() {
    UserChart* chart = ActiveUserChart();
    if (chart == nullptr) {
        return;
    }
    NodeEditorDialog editor(chart->Spline(), tr("Edit Nodes"), frame_);
    // An accepted edit goes through Show and so becomes one step of the chart's undo history; a
    // cancelled one adds no step.
    if (runEditor(editor)) {
        chart->Show(std::move(editor.Plot()));
    }
}

void UserSplineCommands::OnCopyTask() {
    const Chart* task = ActiveTaskChart();
    if (task == nullptr) {
        return;
    }
    // Built from the frame's task data by the chart's index, so the new chart has nodes of its own
    // and editing them does not touch the task.
    UserSplinePlot plot;
    if (const std::optional<Message> refused =
            plot.Compute(TaskSpline(frame_->taskData, task->nIndex))) {
        AfxMessageBox(MessageText(*refused).toStdString());
        return;
    }
    OpenUntitled(std::move(plot));
}

}  // namespace velmora
