#include "appcore/projectcheck.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <cmath>
#include <fstream>
#include <ostream>
#include <utility>

#include "appcore/appcore.h"
#include "comm/captureline.h"
#include "comm/numberformat.h"
#include "comm/runclock.h"
#include "instruments/filerec/gxfilerec.h"
#include "instruments/framework/gxelement.h"
#include "instruments/lut/gxlut.h"
#include "project/filenames.h"
#include "project/projectfile.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

namespace {

bool HasInput(const GXElement& element) {
    return element.Mode != InputMode::None && element.Mode != InputMode::Output;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

ProjectCheck::ProjectCheck(AppCore& core)
    : core_(core),
      host_(std::make_unique<QWidget>()),
      sheets_(std::make_unique<SheetList>(core.Hub(), *host_)) {
    core_.AttachSheets(*sheets_);
}

ProjectCheck::~ProjectCheck() = default;

std::string ProjectCheck::Escape(std::string_view field) {
    std::string escaped;
    escaped.reserve(field.size());
    for (char ch : field) {
        switch (ch) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += ch;
                break;
        }
    }
    return escaped;
}

ProjectCheck::Verdict ProjectCheck::Judge(const GXElement& element) {
    if (const auto* table = dynamic_cast<const GXLUT*>(&element)) {
        if (table->Disabled) return {"disabled", {}};
        if (table->Denom.empty()) return {"empty", {}};
        if (table->Compiled) return {"ok", {}};
        return {"error", table->CompileError};
    }
    if (element.Mode == InputMode::None) return {"-", {}};
    if (element.Disabled) return {"disabled", {}};
    bool anySource = false;
    for (const GXElement* formula : element.FormulasInUse()) {
        // A sub-element that is switched off (a curve not shown) has no say.
        if (formula->Disabled || formula->SourceEmpty || formula->Source.empty()) continue;
        if (!formula->Compiled) return {"error", formula->CompileError};
        anySource = true;
    }
    return {anySource ? "ok" : "empty", {}};
}

std::string ProjectCheck::ValueText(const GXElement& element) {
    if (!HasInput(element)) return "-";
    if (!element.ValueIsNumber()) {
        std::string quoted = "\"";
        for (char ch : Escape(element.GetText())) {
            if (ch == '"') quoted += '\\';
            quoted += ch;
        }
        return quoted + '"';
    }
    const double value = element.GetValue();
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return FormatNumber(value, '.');
}

bool ProjectCheck::Failed(const GXElement& element) {
    return Judge(element).state == "error";
}

std::string ProjectCheck::NumberedFile(const std::string& recordFile, int n) {
    if (n <= 1) return recordFile;
    const std::size_t slash = recordFile.find_last_of("/\\");
    const std::size_t dot = recordFile.rfind('.');
    const bool suffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = suffix ? recordFile.substr(0, dot) : recordFile;
    return stem + "-" + std::to_string(n) + (suffix ? recordFile.substr(dot) : std::string());
}

namespace {

// The recorders of the project, in sheet order.
std::vector<GXFileRec*> Recorders(const SheetList& sheets) {
    std::vector<GXFileRec*> recorders;
    for (int index = 0; index < sheets.Count(); ++index) {
        for (GXElement* element : sheets.At(index).Elements().Elements()) {
            if (auto* recorder = dynamic_cast<GXFileRec*>(element)) recorders.push_back(recorder);
        }
    }
    return recorders;
}

// Holds the run clock for the feed: it stands still and moves only to each line's time.
class FeedClock {
  public:
    explicit FeedClock(std::int64_t startEpochMs) { RunClock::Follow(startEpochMs, 0.0); }
    ~FeedClock() { RunClock::Release(); }
    FeedClock(const FeedClock&) = delete;
    FeedClock& operator=(const FeedClock&) = delete;
    void MoveTo(std::uint64_t ms) {
        if (ms > at_) RunClock::Advance(ms - at_);
        at_ = std::max(at_, ms);
    }

  private:
    std::uint64_t at_ = 0;
};

}  // namespace

bool ProjectCheck::Feed(const std::string& feedFile, const std::string& recordFile,
                        std::ostream& err) {
    std::ifstream in(feedFile, std::ios::binary);
    if (!in) {
        err << "gaugix: cannot read feed file " << feedFile << "\n";
        return false;
    }
    Terminal& hub = core_.Hub();
    std::string line;
    // The header of a capture tells when it began: the recorders' dates are the capture's.
    std::int64_t startEpochMs = RunClock::EpochMs();
    if (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CaptureLine::ParseHeader(line, startEpochMs);
    }
    in.clear();
    in.seekg(0);
    FeedClock clock(startEpochMs);
    std::vector<GXFileRec*> recorders;
    if (!recordFile.empty()) {
        recorders = Recorders(core_.Sheets());
        // Asked for a file and getting none must not pass in silence.
        if (recorders.empty()) err << "gaugix: no file recorder in the project, nothing recorded\n";
    }
    for (std::size_t n = 0; n < recorders.size(); ++n) {
        recorders[n]->SetRecordPathOverride(NumberedFile(recordFile, static_cast<int>(n) + 1));
        recorders[n]->StreamStart();
    }
    // The rows gathered so far go to the files every so many lines, as the display tick would.
    constexpr int kLinesPerWrite = 1000;
    int sinceWrite = 0;
    auto writeRows = [&recorders] {
        for (GXFileRec* recorder : recorders)
            recorder->UpdateDisplay();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CaptureLine::RestoreLineBreaks(line.data(), line.size());
        CaptureLine timed;
        if (CaptureLine::Parse(line, timed) == CaptureLine::Kind::Command) clock.MoveTo(timed.ms);
        const std::size_t hash = line.find('#');
        if (hash == std::string::npos || line.starts_with("//")) continue;
        const bool silent = hash > 0 && line[hash - 1] == '/';
        hub.ParseCommand(std::string_view(line).substr(hash), nullptr, !silent);
        if (++sinceWrite == kLinesPerWrite) {
            writeRows();
            sinceWrite = 0;
        }
    }
    writeRows();
    bool written = true;
    for (GXFileRec* recorder : recorders) {
        if (!recorder->FileProblem().isEmpty()) {
            err << "gaugix: cannot write " << recorder->RecordPath() << ": "
                << recorder->FileProblem().toStdString() << "\n";
            written = false;
        }
        recorder->StreamStop();
        recorder->SetRecordPathOverride({});
    }
    return written;
}

int ProjectCheck::Run(const std::string& projectFile, const std::string& feedFile,
                      std::ostream& out, std::ostream& err, const std::string& recordFile) {
    core_.ClearProject();
    core_.Project().SetProjectFileName(projectFile);
    core_.Project().SetProjectPath(ExtractPath(projectFile));
    // A failed load is told by the exit code and on `err`.
    if (!core_.LoadProject()) {
        err << "gaugix: cannot read project " << projectFile << "\n";
        return kUnreadable;
    }
    // As after "Öffnen": the first sheet is the one shown (the formula function sheet reads it).
    core_.Sheets().Strip().SelectIndex(0);
    // What the event loop would have done after the load (polish, layout and paint requests,
    // thousands with a big project): left pending, every widget destroyed at exit would search
    // the whole queue for its own.
    QCoreApplication::sendPostedEvents();
    for (const ProjectFile::KeptNotice& notice : core_.Project().KeptNotices()) {
        err << "unknown section " << Escape(notice.section) << " at line " << notice.line
            << ", kept\n";
    }
    core_.CompileAll();
    if (!feedFile.empty() && !Feed(feedFile, recordFile, err)) return kUnreadable;

    bool failed = false;
    const SheetList& sheets = core_.Sheets();
    for (int index = 0; index < sheets.Count(); ++index) {
        for (const GXElement* element : sheets.At(index).Elements().Elements()) {
            // Sub-elements (a chart's further curves, an output part) are not listed: their
            // formulas count in their instrument's verdict.
            if (element->IsSubElement) continue;
            const Verdict verdict = Judge(*element);
            failed = failed || verdict.state == "error";
            out << index + 1 << '\t' << element->FileSection() << '\t' << Escape(element->Denom)
                << '\t' << verdict.state << '\t' << ValueText(*element);
            if (verdict.state == "error") out << '\t' << Escape(FirstLine(verdict.error));
            out << '\n';
        }
    }
    out.flush();
    return failed ? kCompileErrors : kAllCompiled;
}

}  // namespace gaugix
