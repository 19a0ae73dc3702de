#pragma once

// What the benchmarks share: the median of their runs, MB/s, and running a
// Node.js script that prints its figures as one line of JSON.

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace tessaly::bench {

// The set the load and save benchmarks both measure, so their figures compare.
constexpr int fileCount = 20;
constexpr int groupCount = 100;
constexpr int stringsPerFile = 50000;
constexpr int runs = 5;

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double megabytesPerSecond(double bytes, double seconds) { return bytes / 1e6 / seconds; }

// Page faults so far that the kernel served without reading the disk: on
// these machines each one that fills a fresh 4 KiB page costs microseconds.
inline long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// What one run of a measured step took: seconds, and page faults.
struct Timing {
    double seconds = 0;
    double faults = 0;
};

template <typename Run>
Timing measure(const Run &run)
{
    const long faultsBefore = minorFaults();
    QElapsedTimer timer;
    timer.start();
    run();
    return {double(timer.nsecsElapsed()) / 1e9, double(minorFaults() - faultsBefore)};
}

// The median of each figure over several runs.
inline Timing medianOf(const std::vector<Timing> &timings)
{
    std::vector<double> seconds, faults;
    for (const Timing &timing : timings) {
        seconds.push_back(timing.seconds);
        faults.push_back(timing.faults);
    }
    return {median(seconds), median(faults)};
}

// The resident memory of this process now, in bytes; -1 when /proc cannot tell.
inline double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : -1;
}

inline const char *verdict(bool met) { return met ? "met" : "MISSED"; }

// Writes the script to scriptPath and runs it under node with the arguments;
// the parsed object it printed, or nothing when node is missing or failed.
inline std::optional<QJsonObject> runNodeScript(const QString &scriptPath, const char *script,
    const QStringList &arguments)
{
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) < 0)
        return std::nullopt;
    file.close();
    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start("node", QStringList{"--max-old-space-size=16384", scriptPath} + arguments);
    if (!node.waitForFinished(-1) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return std::nullopt;
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

}  // namespace tessaly::bench
