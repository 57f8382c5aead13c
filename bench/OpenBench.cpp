// Opening a profile the way the editor does (the file command Open, without windows) on generated 10 MB
// and 100 MB profiles, beside the floor of this design (libxml2's streaming parse with its schema
// validator plugged in, no work of ours: ValidatingParseFloor) and `xmllint --noout --schema` on the same
// file. Every run is a process of its own, so its CPU time and peak memory are its own; each round runs
// all three, and the ratios of a round are taken together. Printed are the medians over the rounds,
// against the targets: CPU time at most 1.1x the floor's; CPU time and peak memory at most 1.1x
// xmllint's. Also printed: the memory still resident once the file is open.
//
//   pel_open_bench [--sizes=10,100] [--dir=/tmp/pel_bench] [--runs=3] [--instructions]
//
// --instructions counts instructions under callgrind instead (slow; independent of the machine's load),
// the open's against the floor's.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

#include "BenchEditor.h"
#include "BenchSupport.h"
#include "ProfileGenerator.h"
#include "ValidatingParseFloor.h"

namespace {

const QString kSchema3 = QStringLiteral(PEL_OUT_DIR "/Schema/3/PeloraSchema.xsd");
constexpr double kTarget = 1.1;

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return OpenInChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--floor")
        return ValidatingParseInChild(QString::fromLocal8Bit(argv[2]), kSchema3);

    const BenchOptions options = ParseBenchOptions(argc, argv);
    const bool instructions = options.rest.contains("--instructions");
    if (options.rest.size() != (instructions ? 1 : 0)) {
        std::fprintf(stderr, "usage: %s [--sizes=10,100] [--dir=DIR] [--runs=3] [--instructions]\n", argv[0]);
        return 2;
    }
    const int runs = options.runs;
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    int missed = 0;
    for (int mb : options.sizes) {
        const QString file = EnsureSizedProfile(options.dir, mb, runs);
        if (file.isEmpty()) return 1;
        // Per program: CPU ms, wall ms, peak MiB or instructions; the open's own figures; per round the
        // open's ratios to the floor and to xmllint.
        QList<double> cpu[3], wall[3], peak[3], counted[3], openMs, resident, floorCpu, lintCpu, lintPeak;
        const QStringList commands[3] = {{self, "--child", file},
                                         {self, "--floor", file},
                                         {"xmllint", "--noout", "--schema", kSchema3, file}};
        for (int r = 0; r < runs; ++r) {
            ChildRun run[3];
            for (int k = 0; k < 3; ++k) {
                run[k] = RunChild(commands[k], instructions);
                if (!run[k].ok) {
                    std::fprintf(stderr, "a run failed: %s\n", qPrintable(commands[k].join(' ')));
                    return 1;
                }
                cpu[k] << run[k].cpuMs;
                wall[k] << run[k].wallMs;
                peak[k] << run[k].peakMiB;
                counted[k] << double(run[k].instructions);
            }
            const QList<QByteArray> said = run[0].output.trimmed().split(' ');
            openMs << said.value(0).toDouble();
            resident << said.value(1).toDouble();
            floorCpu << run[0].cpuMs / run[1].cpuMs;
            lintCpu << run[0].cpuMs / run[2].cpuMs;
            lintPeak << run[0].peakMiB / run[2].peakMiB;
        }
        if (instructions) {
            const double toFloor = Median(counted[0]) / Median(counted[1]);
            std::printf("  instructions: open %.3g, floor %.3g, xmllint --schema %.3g\n", Median(counted[0]),
                        Median(counted[1]), Median(counted[2]));
            std::printf("  open against the floor x%.2f (target x%.1f: %s); against xmllint x%.2f\n", toFloor,
                        kTarget, Verdict(toFloor, kTarget), Median(counted[0]) / Median(counted[2]));
            missed += toFloor > kTarget;
            continue;
        }
        std::printf(
            "  open:              CPU %7.0f ms, wall %7.0f ms, peak %6.0f MiB; in process %.0f ms, "
            "%.0f MiB resident after\n",
            Median(cpu[0]), Median(wall[0]), Median(peak[0]), Median(openMs), Median(resident));
        std::printf("  floor:             CPU %7.0f ms, wall %7.0f ms, peak %6.0f MiB\n", Median(cpu[1]),
                    Median(wall[1]), Median(peak[1]));
        std::printf("  xmllint --schema:  CPU %7.0f ms, wall %7.0f ms, peak %6.0f MiB\n", Median(cpu[2]),
                    Median(wall[2]), Median(peak[2]));
        const double f = Median(floorCpu), t = Median(lintCpu), m = Median(lintPeak);
        std::printf("  CPU time against the floor x%.2f (target x%.1f: %s)\n", f, kTarget,
                    Verdict(f, kTarget));
        std::printf(
            "  against xmllint: CPU time x%.2f (target x%.1f: %s), peak memory x%.2f (target x%.1f: %s)\n", t,
            kTarget, Verdict(t, kTarget), m, kTarget, Verdict(m, kTarget));
        missed += (f > kTarget) + (t > kTarget) + (m > kTarget);
    }
    std::printf("%s\n", missed ? "some targets missed" : "all targets met");
    return 0;
}
