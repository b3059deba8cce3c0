#include "foundation/backupdialog.h"
#include "ui_backupdialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasebackup.h"
#include "foundation/logic/moduleids.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace {

QSettings* settings()
{
    return AppContext::instance()->settings;
}

// The dump tools installed on the PATH: the MariaDB client's, then MySQL's.
QStringList installedDumpTools()
{
    QStringList found;
    for (const char* name : {"mariadb-dump", "mysqldump"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            found << path;
    }
    return found;
}

// The tool receives the server's password: a program of the user's own choice
// only for a role that may change the server settings (database management),
// which holds it anyway.
bool mayChooseAnyTool()
{
    return AppContext::instance()->hasPermission(DATABASE_MANAGEMENT);
}

} // namespace

Backupdialog::Backupdialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::Backupdialog)
{
    ui->setupUi(this);
    // A remembered tool that is gone (or a path from another system) gives way
    // to the one on the PATH, as does any other for a role that may not choose one.
    const QString remembered = settings()->value(QStringLiteral("path_to_mysqldump")).toString();
    const QStringList installed = installedDumpTools();
    const bool keep = isDumpTool(remembered) && (mayChooseAnyTool() || installed.contains(remembered));
    ui->lineMysqlDumpPath->setText(keep ? remembered : installed.value(0, remembered));
    ui->lineMysqlDumpPath->setReadOnly(!mayChooseAnyTool());
    ui->pushSelectExe->setVisible(mayChooseAnyTool());
    // A folder may be typed as well as chosen: Backup is offered once there is one.
    connect(ui->lineEdit, &QLineEdit::textChanged, this,
        [this](const QString& folder) { ui->pushButtonBackup->setEnabled(!folder.trimmed().isEmpty()); });
    ui->lineEdit->setText(settings()->value(QStringLiteral("path_to_backup_folder")).toString());
    ui->pushButtonBackup->setEnabled(!ui->lineEdit->text().trimmed().isEmpty());
}

Backupdialog::~Backupdialog()
{
    delete ui;
}

void Backupdialog::on_pushSelectExe_clicked()
{
    QString folder = settings()->value(QStringLiteral("RECENT_LOCATION")).toString();
    if (folder.isEmpty())
        folder = QStringLiteral("/home");
    QFileDialog chooser(this, tr("Select EXE"), folder, tr("Exe Files (*.exe)"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    // Debian's dump tool has no extension: "All files" is offered and chosen at first.
    chooser.setNameFilters({tr("Exe Files (*.exe)"), tr("All files (*)")});
    chooser.selectNameFilter(tr("All files (*)"));
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        ui->lineMysqlDumpPath->setText(chooser.selectedFiles().constFirst());
}

void Backupdialog::on_pushButtonSelect_clicked()
{
    QFileDialog chooser(this);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    ui->lineEdit->setText(QDir(chooser.selectedFiles().constFirst()).absolutePath());
}

void Backupdialog::on_pushButtonBackup_clicked()
{
    const QString tool = ui->lineMysqlDumpPath->text().trimmed();
    if (!isDumpTool(tool) || !(mayChooseAnyTool() || installedDumpTools().contains(tool))) {
        inform(tr("The dump tool \"%1\" is not a program that can be started. Please type or select the path of "
                  "mariadb-dump (or mysqldump).")
                   .arg(tool));
        ui->lineMysqlDumpPath->setFocus();
        return;
    }
    const QString folder = backupFolder(ui->lineEdit->text());
    if (folder.isEmpty()) {
        inform(tr("The backup folder \"%1\" is not an existing folder. Please type its full path or select it.")
                   .arg(ui->lineEdit->text().trimmed()));
        ui->lineEdit->setFocus();
        return;
    }
    QList<DatabaseDump> dumps{
        {tr("Inventory"), settings()->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString(),
         QStringLiteral("tillvane_inventory.sql")},
        {tr("Sales"), settings()->value(QLatin1String(ACTIVE_SALES_DB)).toString(),
         QStringLiteral("tillvane_sales.sql")},
    };
    {
        Progress busy(this);
        busy.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        runDumps(tool, ServerLogin::fromSettings(), folder, &dumps);
    }
    settings()->setValue(QStringLiteral("path_to_mysqldump"), tool);
    settings()->setValue(QStringLiteral("path_to_backup_folder"), folder);
    inform(backupReport(dumps));
}

void Backupdialog::on_pushButtonClose_clicked()
{
    close();
}

void Backupdialog::inform(const QString& text)
{
    // The tool's error texts may hold '<': never read as markup.
    QMessageBox box(QMessageBox::Information, tr("Backup"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
