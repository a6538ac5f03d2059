#pragma once

#include <string>
#include <utility>
#include <vector>

#include "spline/library_error.h"

namespace velmora::test {

// While it lives, every report of the library is recorded (routine, code, text) instead of going
// to the handler installed before, which it puts back at the end.
class RecordingLibraryErrors {
public:
    struct Report {
        int routine;
        int code;
        std::string text;
        bool operator==(const Report&) const = default;
    };

    RecordingLibraryErrors()
        : previous_(SetLibraryErrorHandler([this](const LibraryError& report) {
              reports_.push_back({report.routine, report.code, std::string(report.text)});
          })) {}
    ~RecordingLibraryErrors() { SetLibraryErrorHandler(std::move(previous_)); }
    RecordingLibraryErrors(const RecordingLibraryErrors&) = delete;
    RecordingLibraryErrors& operator=(const RecordingLibraryErrors&) = delete;

    const std::vector<Report>& Reports() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    std::vector<Report> reports_;
    LibraryErrorHandler previous_;
};

}  // namespace velmora::test
