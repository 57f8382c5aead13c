#pragma once
#include <QString>

// The floor of an open in this design: libxml2's streaming parse of the file with its schema validator
// plugged in, as the reader drives them (the same parser options, the file read in the parser's pieces),
// and no work of ours. A benchmark's child process: prints its wall time in ms and the resident MiB
// after it, and exits 0 when the file is valid.
int ValidatingParseInChild(const QString& file, const QString& schema);
