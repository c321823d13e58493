#pragma once
// The record of "/timeData.dat": the local date and time from which the diamonds produced while the
// zoo was not visited are counted, as text.
#include <string>

#include "platform/nrbf/Schema.h"

struct TimeDataInFile {
    std::string savedTimeData;

    static const nrbf::Record<TimeDataInFile>& Schema() {
        static const auto s = nrbf::Record<TimeDataInFile>("TimeDataInFile")
                                  .Field("savedTimeData", &TimeDataInFile::savedTimeData);
        return s;
    }
    bool operator==(const TimeDataInFile&) const = default;
};
