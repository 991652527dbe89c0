// A small Qt Widgets program that the accessibility tests drive from
// outside: a main window titled like Code::Blocks' with a menu bar, and on
// request (its menu item "File" > "Ask reload") a non-modal question like
// the IDE's "Reload file?". Each menu item and each answer appends a line
// to the record file named on the command line, so the test sees what
// reached the program.
//
//   accessible_peer <record file>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace {

QString g_recordPath;

void record(const QString& line)
{
    QFile file(g_recordPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((line + "\n").toUtf8());
}

void askReload(QWidget* parent)
{
    auto* box = new QMessageBox(QMessageBox::Question, "Reload file?",
                                "File /tmp/x/Echo.cpp is modified outside the IDE...\n"
                                "Do you want to reload it (you will lose any unsaved work)?",
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box](QAbstractButton* button) {
        record(box->standardButton(button) == QMessageBox::Yes ? "Yes" : "No");
    });
    box->show();
}

QAction* addRecordingItem(QMenu* menu, const QString& text, const QString& line, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, [line] { record(line); });
    return action;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        return 2;
    g_recordPath = arguments.at(1);

    QMainWindow window;
    window.setWindowTitle("Peer [Echo] - Code::Blocks 20.03");
    // The accelerator both as a tab in the label (as wxWidgets writes it)
    // and as a shortcut of its own.
    QMenu* file = window.menuBar()->addMenu("&File");
    addRecordingItem(file, "&Save everything\tCtrl+Shift+S", "Save everything");
    QAction* ask = file->addAction("Ask &reload");
    QObject::connect(ask, &QAction::triggered, &window, [&window] { askReload(&window); });
    QMenu* build = window.menuBar()->addMenu("&Build");
    addRecordingItem(build, "&Build", "Build", QKeySequence(Qt::CTRL | Qt::Key_F9));
    addRecordingItem(build, "&Rebuild", "Rebuild", QKeySequence(Qt::CTRL | Qt::Key_F11));
    window.resize(480, 320);
    window.show();
    record("started");
    return application.exec();
}
