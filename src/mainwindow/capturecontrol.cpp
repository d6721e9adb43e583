/*
 * Ties the capture check box to the core's capture writer. Switching the box on runs Toggled,
 * which asks for a file through askFile and hands it to StartTo. A started capture runs the poll
 * timer, and Poll ends the capture on a failure or at the size limit. Every setChecked made by the
 * code runs under a QSignalBlocker so it does not re-enter Toggled. problem_ holds the text that
 * keeps the tooltip while a problem or limit note is shown.
 */
#include "mainwindow/capturecontrol.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSignalBlocker>

#include "appcore/appcore.h"
#include "comm/capturewriter.h"
#include "comm/terminal.h"
#include "project/globalsettings.h"
#include "project/projectfile.h"
#include "widgets/savefiledialog.h"

namespace gaugix {

CaptureControl::CaptureControl(AppCore& core, QCheckBox& toggle, QWidget* window)
    : core_(core), toggle_(toggle), window_(window) {
    askFile = [this](const QString& proposal, const QString& folder) {
        return AskSaveFile(
            window_, {tr("Mitschnitt speichern"),
                      tr("Mitschnitt (*.txt)") + QStringLiteral(";;") + tr("Alle Dateien (*)"),
                      proposal, folder});
    };
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &CaptureControl::Poll);
    connect(&toggle_, &QCheckBox::toggled, this, &CaptureControl::Toggled);
    Retranslate();
}

// Ends a running capture together with this object.
CaptureControl::~CaptureControl() {
    Stop();
}

QString CaptureControl::ProjectName() const {
    const QString file = QString::fromStdString(core_.Project().ProjectFileName());
    // completeBaseName drops only the last suffix: "pump.v2.gaux" gives "pump.v2".
    return file.isEmpty() ? tr("Neues Projekt") : QFileInfo(file).completeBaseName();
}

bool CaptureControl::Running() const {
    return core_.Capture().Running();
}

void CaptureControl::Toggled(bool on) {
    if (!on) {
        Stop();
        return;
    }
    // When a capture is already running, the box stays on and no file is asked for.
    if (Running()) return;
    // For a project "pump.gaux", the untranslated proposal is "pump-Mitschnitt-" followed by the
    // current time as yyyyMMdd-HHmmss.
    const QString proposal =
        ProjectName() + QStringLiteral("-") + tr("Mitschnitt") +
        QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmmss"));
    const QString file =
        askFile ? askFile(proposal, QString::fromStdString(core_.Project().ProjectPath()))
                : QString();
    // A cancelled dialog or a failed start sets the box back to the writer's actual state.
    if (file.isEmpty() || !StartTo(file)) {
        const QSignalBlocker block(toggle_);
        toggle_.setChecked(Running());
    }
}

bool CaptureControl::StartTo(const QString& path) {
    // The cast comes before the multiplication, so the product is computed in 64 bits: 4096 MiB
    // gives 4294967296 bytes, more than a 32-bit int can hold.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(core_.Global().captureLimitMiB) * 1024 * 1024;
    std::string error;
    const bool started = core_.Capture().Start(QFileInfo(path).absoluteFilePath().toStdString(),
                                               ProjectName().toStdString(), limit, error);
    {
        const QSignalBlocker block(toggle_);
        toggle_.setChecked(started);
    }
    if (!started) {
        const QString problem = tr("Mitschnitt nicht möglich: %1 (%2)")
                                    .arg(QString::fromLocal8Bit(error.c_str()), path);
        core_.Hub().ReportWarning(Warning::RecordingStopped, problem.toStdString());
        ShowState(problem);
        return false;
    }
    ShowState({});
    poll_.start();
    return true;
}

void CaptureControl::Stop() {
    // The timer stops first, so no Poll runs after the writer stops. problem_ is left as it is, so
    // a shown reason stays after the stop.
    poll_.stop();
    core_.Capture().Stop();
    const QSignalBlocker block(toggle_);
    toggle_.setChecked(false);
}

void CaptureControl::Poll() {
    CaptureWriter& capture = core_.Capture();
    const QString path = QString::fromStdString(capture.Path());
    switch (capture.GetState()) {
        case CaptureWriter::State::Running:
            // Rewritten on every tick with the path and the number of commands written so far.
            toggle_.setToolTip(tr("Mitschnitt in %1: %2 Befehle").arg(path).arg(capture.Lines()));
            return;
        case CaptureWriter::State::Off:
            return;
        case CaptureWriter::State::Failed: {
            const QString problem = tr("Mitschnitt abgebrochen: %1 (%2)")
                                        .arg(QString::fromLocal8Bit(capture.Error().c_str()), path);
            Stop();
            core_.Hub().ReportWarning(Warning::RecordingStopped, problem.toStdString());
            ShowState(problem);
            return;
        }
        case CaptureWriter::State::Full: {
            const QString note = tr("Mitschnitt beendet: Größengrenze von %1 MiB erreicht (%2)")
                                     .arg(core_.Global().captureLimitMiB)
                                     .arg(path);
            Stop();
            core_.Hub().ReportWarning(Warning::RecordingStopped, note.toStdString());
            // Kept like a problem (also over a language switch), without the red.
            problem_ = note;
            toggle_.setToolTip(note);
            return;
        }
    }
}

void CaptureControl::ShowState(const QString& problem) {
    problem_ = problem;
    toggle_.setStyleSheet(problem.isEmpty() ? QString()
                                            : QStringLiteral("QCheckBox { color: #d01010; }"));
    toggle_.setToolTip(problem.isEmpty() ? tr("Jeden empfangenen Befehl in eine Datei schreiben")
                                         : problem);
}

void CaptureControl::Retranslate() {
    // A shown problem or limit note keeps the language it was made in; only the default tooltip is
    // translated again.
    if (problem_.isEmpty()) ShowState({});
}

}  // namespace gaugix
