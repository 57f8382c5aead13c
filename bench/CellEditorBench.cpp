// The cell editor on a long value in the running editor (offscreen): a COMMENT of 32 MB in lines of 64 bytes
// and one of 8 MB without a line break, each the first COMMENT of Memory0 (the profiles of
// pel_grid_long_value_bench). With the part's grid shown and the cell current: F2 until an editor holding the
// whole value is shown, Escape, F2 again, Ctrl+Home, End, three characters typed, Enter. Every key is timed
// until nothing is left to do, paints included, and the stored value is checked byte for byte: the value with
// the three characters at the end of its first line, one undo entry. The peak memory from the first F2 to the
// end is taken above the resident memory of the grid without the editor. Every run is a process of its own;
// printed are the medians over the rounds. Targets: F2, Enter and Escape within 0.3 s, a typed character
// within 50 ms, the peak at most twice the value's size (as the editor holds it, in UTF-16).
//
// First it finds where the standard QPlainTextEdit stops answering within 100 ms, for values in lines of 64
// characters and for values of one line: a QPlainTextEdit of its own (in a process of its own) is given the
// value, shown with all of it selected, then three characters are typed at the end of the first line; the
// slower of the two (the opening, the slowest key) counts. The size doubles until it misses, then is halved
// in between four times. Below the thresholds set in CellTextEdit the grid edits in QPlainTextEdit; they
// should lie under both points.
//
//   QT_QPA_PLATFORM=offscreen pel_cell_editor_bench [--sizes=32] [--one-line=8] [--dir=/tmp/pel_bench]
//   [--runs=3] [--no-threshold]

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "BenchRunningEditor.h"
#include "BenchSupport.h"
#include "CVsflexgridn.h"
#include "CWorkView.h"
#include "CellTextEdit.h"
#include "CommandManager.h"
#include "ProfileGenerator.h"

namespace {

constexpr double kOpenTargetMs = 300;  // F2, Enter, Escape
constexpr double kKeyTargetMs = 50;
constexpr double kPeakTarget = 2.0;  // times the value's size
const QString kTyped = QStringLiteral("xyz");

// What one run measured, in the order the child prints it.
enum Figure { F2, Escape, F2Again, Home, End, Typed, Enter, PeakMiB, ValueMiB, FigureCount };
constexpr const char* kNames[] = {
    "F2", "Escape", "F2 again", "Ctrl+Home", "End", "typed character (slowest)", "Enter", "peak", "value"};

double Timed(const std::function<void()>& act) {
    QElapsedTimer timer;
    timer.start();
    act();
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

double Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return Timed([&] { QTest::keyClick(widget, key, modifiers); });
}

// The stored value is the value with the typed text at the end of its first line, trimmed as every typed
// value is (a generated value ends with a line break).
bool StoredAsTyped(const QString& stored, const QString& value) {
    const QStringView v = QStringView(value).trimmed(), s(stored);
    qsizetype at = 0;
    while (at < v.size() && v[at] != u'\n' && v[at] != u'\r') ++at;
    return s.size() == v.size() + kTyped.size() && s.first(at) == v.first(at) &&
           s.sliced(at, kTyped.size()) == kTyped && s.sliced(at + kTyped.size()) == v.sliced(at);
}

// ---- where the standard editor stops answering

constexpr double kAnswerMs = 100;

// A text of that many characters like a comment's: words, in lines of 64 characters or in one line.
QString CommentText(qsizetype chars, bool oneLine) {
    static const QString words = QStringLiteral("the quick brown fox jumps over a lazy dog 0123456789 ");
    QString text;
    text.reserve(chars);
    while (text.size() < chars) {
        const qsizetype left = chars - text.size();
        if (oneLine) {
            text.append(QStringView(words).first(std::min(left, words.size())));
        } else {
            const QString line = words.repeated(2).left(63) + u'\n';
            text.append(QStringView(line).first(std::min(left, line.size())));
        }
    }
    return text;
}

// Opens the text in a QPlainTextEdit as the grid would and types three characters into its first line;
// prints the milliseconds of the opening and of the slowest key.
int PlainEditInChild(int argc, char** argv, qsizetype chars, bool oneLine) {
    QApplication app(argc, argv);
    const QString text = CommentText(chars, oneLine);
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.resize(800, 200);
    Settle();
    const double open = Timed([&] {
        edit.setPlainText(text);
        edit.show();
        edit.selectAll();
        edit.setFocus();
    });
    QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_End);
    Settle();
    double key = 0;
    for (QChar c : kTyped) key = std::max(key, Timed([&] { QTest::keyClicks(&edit, QString(c)); }));
    std::printf("%.1f %.1f\n", open, key);
    return 0;
}

struct PlainFigures {
    double open = -1;
    double key = -1;
    bool Answers() const { return open >= 0 && std::max(open, key) <= kAnswerMs; }
};

PlainFigures MeasurePlain(const QString& self, qsizetype chars, bool oneLine, int runs) {
    QList<double> opens, keys;
    for (int r = 0; r < runs; ++r) {
        const ChildRun run = RunChild({self, "--plain", QString::number(chars), oneLine ? "1" : "0"});
        const QList<QByteArray> said = run.output.trimmed().split(' ');
        if (!run.ok || said.size() != 2) return {};
        opens << said[0].toDouble();
        keys << said[1].toDouble();
    }
    return {Median(opens), Median(keys)};
}

QString Chars(qsizetype chars) {
    return chars >= 1 << 20 ? QString("%1M").arg(chars / 1048576.0, 0, 'f', 2)
                            : QString("%1K").arg(chars / 1024.0, 0, 'f', 0);
}

// The largest size at which the standard editor still answers within 100 ms, from `from` characters on;
// prints each size tried.
qsizetype PlainAnswersUpTo(const QString& self, qsizetype from, bool oneLine, int runs) {
    std::printf("QPlainTextEdit on %s (open and show all selected / slowest typed key):\n",
                oneLine ? "one line" : "lines of 64 characters");
    const auto probe = [&](qsizetype chars) {
        const PlainFigures f = MeasurePlain(self, chars, oneLine, runs);
        std::printf("  %8s characters: %7.1f / %5.1f ms%s\n", qPrintable(Chars(chars)), f.open, f.key,
                    f.Answers() ? "" : "  (over 100 ms)");
        std::fflush(stdout);
        return f.Answers();
    };
    qsizetype good = 0, bad = from;
    while (bad <= (qsizetype(1) << 26) && probe(bad)) good = std::exchange(bad, bad * 2);
    for (int i = 0; i < 4 && good > 0; ++i) {
        const qsizetype middle = (good + bad) / 2;
        (probe(middle) ? good : bad) = middle;
    }
    return good;
}

int EditInChild(int argc, char** argv, const QString& file) {
    BenchRunningEditor editor(argc, argv);
    if (!editor.Make(file)) return 2;
    CWorkView* view = editor.OpenPart(QStringLiteral("Memory0"));
    if (!view) return 3;
    CVsflexgridn& grid = view->Grid();
    const int comment = view->ItemTypeColumn(COMMENT);
    grid.Select(1, comment, 1, comment);
    grid.setFocus();
    Settle();
    const QString value = grid.GetTextMatrix(1, comment);
    const int undos = GetCommandManager()->UndoCount();
    const double before = ResidentMiB();
    ResetPeak();

    double figures[FigureCount] = {};
    const auto open = [&] {
        const double ms = Key(&grid, Qt::Key_F2);
        auto* cell = qobject_cast<CellTextEdit*>(grid.ActiveEditor());
        return cell && cell->isVisible() && cell->Document().Length() == value.size() ? ms : -1;
    };
    figures[F2] = open();
    figures[Escape] = Key(grid.ActiveEditor(), Qt::Key_Escape);
    if (figures[F2] < 0 || grid.IsEditing() || GetCommandManager()->UndoCount() != undos) return 4;
    figures[F2Again] = open();
    QWidget* cell = grid.ActiveEditor();
    if (figures[F2Again] < 0) return 5;
    figures[Home] = Key(cell, Qt::Key_Home, Qt::ControlModifier);
    figures[End] = Key(cell, Qt::Key_End);
    for (QChar c : kTyped)
        figures[Typed] = std::max(figures[Typed], Timed([&] { QTest::keyClicks(cell, QString(c)); }));
    figures[Enter] = Key(cell, Qt::Key_Return);
    figures[PeakMiB] = PeakResidentMiB() - before;
    figures[ValueMiB] = value.size() * 2.0 / 1048576;
    if (grid.IsEditing() || GetCommandManager()->UndoCount() != undos + 1) return 6;
    if (!StoredAsTyped(grid.GetTextMatrix(1, comment), value)) return 7;
    for (double figure : figures) std::printf("%.1f ", figure);
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return EditInChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && QByteArray(argv[1]) == "--plain") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return PlainEditInChild(argc, argv, QByteArray(argv[2]).toLongLong(), QByteArray(argv[3]) == "1");
    }
    BenchOptions options = ParseBenchOptions(argc, argv);
    int oneLineMB = 8;
    bool threshold = true, usage = false;
    for (const QByteArray& option : std::as_const(options.rest)) {
        if (option.startsWith("--one-line="))
            oneLineMB = option.mid(11).toInt();
        else if (option == "--no-threshold")
            threshold = false;
        else
            usage = true;
    }
    if (oneLineMB < 1 || usage) {
        std::fprintf(stderr,
                     "usage: %s [--sizes=32] [--one-line=8] [--dir=DIR] [--runs=3] [--no-threshold]\n",
                     argv[0]);
        return 2;
    }
    bool sizesGiven = false;
    for (int i = 1; i < argc; ++i) sizesGiven = sizesGiven || QByteArray(argv[i]).startsWith("--sizes=");
    if (!sizesGiven) options.sizes = {32};
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    int missed = 0;
    if (threshold) {
        const qsizetype lines = PlainAnswersUpTo(self, 256 << 10, false, options.runs);
        const qsizetype line = PlainAnswersUpTo(self, 8 << 10, true, options.runs);
        const bool below = CellTextEdit::kPlainChars <= lines && CellTextEdit::kPlainLineChars <= line;
        std::printf(
            "QPlainTextEdit answers within %.0f ms up to %s characters in lines of 64 and %s in one line; "
            "the "
            "grid edits in it up to %s characters and lines of %s (%s)\n",
            kAnswerMs, qPrintable(Chars(lines)), qPrintable(Chars(line)),
            qPrintable(Chars(CellTextEdit::kPlainChars)), qPrintable(Chars(CellTextEdit::kPlainLineChars)),
            below ? "below both: met" : "MISSED");
        missed += !below;
    }

    struct Value {
        QString what;
        QString file;
        ProfileShape shape;
    };
    QList<Value> values;
    ProfileShape part;
    part.largePartElements = 250;  // as pel_grid_long_value_bench makes it
    for (int mb : options.sizes) {
        ProfileShape lines = part;
        lines.commentBytes = qint64(mb) << 20;
        values.append({QString("a COMMENT of %1 MB in lines of 64 bytes").arg(mb),
                       options.dir + QString("/grid_long_value_%1MB.pelp").arg(mb), lines});
    }
    ProfileShape oneLine = part;
    oneLine.commentBytes = qint64(oneLineMB) << 20;
    oneLine.commentLineBreaks = false;
    values.append({QString("a COMMENT of %1 MB without a line break").arg(oneLineMB),
                   options.dir + QString("/cell_editor_%1MB_one_line.pelp").arg(oneLineMB), oneLine});

    for (const Value& v : values) {
        if (!EnsureProfile(v.file, v.shape)) return 1;
        std::printf("%s (%.1f MB file); %d rounds\n", qPrintable(v.what),
                    QFileInfo(v.file).size() / 1048576.0, options.runs);
        QList<double> runs[FigureCount];
        for (int r = 0; r < options.runs; ++r) {
            const ChildRun run = RunChild({self, "--child", v.file});
            const QList<QByteArray> said = run.output.trimmed().split(' ');
            if (!run.ok || said.size() != FigureCount) {
                std::fprintf(stderr, "a run failed: %s\n", run.output.constData());
                return 1;
            }
            for (int f = 0; f < FigureCount; ++f) runs[f] << said[f].toDouble();
        }
        double median[FigureCount];
        for (int f = 0; f < FigureCount; ++f) median[f] = Median(runs[f]);
        for (int f = F2; f <= Enter; ++f) std::printf("  %-26s %7.1f ms\n", kNames[f], median[f]);
        const double open = std::max({median[F2], median[F2Again], median[Escape], median[Enter]});
        const double key = std::max({median[Home], median[End], median[Typed]});
        const double peak = median[PeakMiB] / median[ValueMiB];
        std::printf(
            "  F2, Escape and Enter at most %.0f ms (target %.0f ms: %s); keys at most %.1f ms (target %.0f "
            "ms: %s)\n",
            open, kOpenTargetMs, Verdict(open, kOpenTargetMs), key, kKeyTargetMs, Verdict(key, kKeyTargetMs));
        std::printf(
            "  peak +%.0f MiB above the grid, the value %.0f MiB as text: x%.2f (target x%.1f: %s); stored "
            "byte for byte as typed\n",
            median[PeakMiB], median[ValueMiB], peak, kPeakTarget, Verdict(peak, kPeakTarget));
        missed += open > kOpenTargetMs || key > kKeyTargetMs || peak > kPeakTarget;
    }
    return missed ? 1 : 0;
}
