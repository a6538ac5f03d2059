#pragma once

#include <QImage>
#include <cstddef>
#include <thread>

namespace velmora {

// Brings a new picture's memory in on a second thread while the first sets up fonts and the
// chart: every page of a fresh image faults on its first write, and a 1920 x 1080 surface is
// about 2000 faults, as long as the rest of the drawing on a virtual machine. Where the system
// offers large pages on request, the picture asks for them, which leaves a handful of faults.
//
// Nothing may draw into the image until Wait() has returned.
class SurfacePrefault {
public:
    explicit SurfacePrefault(QImage& image);
    ~SurfacePrefault();
    SurfacePrefault(const SurfacePrefault&) = delete;
    SurfacePrefault& operator=(const SurfacePrefault&) = delete;

    void Wait();

private:
    static void Touch(unsigned char* bits, std::size_t size);

    std::thread thread_;
};

}  // namespace velmora
