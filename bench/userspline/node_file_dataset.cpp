/*
 * Generates noisy sine samples at increasing x, writes the same nodes as a CSV file and as
 * space-separated pairs, and keeps them in memory beside the file paths. A request for a size
 * already built returns the cached set without touching the disk. Both files go into one temporary
 * folder, created on first use and deleted by a static object's destructor.
 */
#include "node_file_dataset.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "userspline/number_text.h"

namespace velmora::bench {

namespace {

class Scratch {
public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string path;
};

void WriteFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Buffered bytes may fail only at the close, so its result counts too.
    if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size() ||
        std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        // exit still destroys statics, so the scratch folder is removed here as well.
        std::exit(1);
    }
}

}  // namespace

const std::string& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

const NodeFileDataset& NodeFileFor(std::size_t n) {
    static std::map<std::size_t, NodeFileDataset> sets;
    if (const auto it = sets.find(n); it != sets.end()) {
        return it->second;
    }
    NodeFileDataset d;
    // Seeding with n makes a given size repeat the same nodes.
    std::mt19937_64 random(n);
    std::uniform_real_distribution<double> step(0.5, 1.5);
    std::uniform_real_distribution<double> noise(-0.05, 0.05);
    std::string csv = "x,y\n";
    std::string pairs;
    csv.reserve(n * 40);
    pairs.reserve(n * 40);
    double x = 1000 * step(random);
    for (std::size_t k = 0; k < n; ++k) {
        const double y = std::sin(x / 50) + noise(random);
        d.x.push_back(x);
        d.y.push_back(y);
        const std::string tx = NumberText(x);
        const std::string ty = NumberText(y);
        csv += tx + ',' + ty + '\n';
        pairs += tx + ' ' + ty + '\n';
        // Steps of at least 0.5 keep x strictly increasing.
        x += step(random);
    }
    d.csv = ScratchFolder() + "/nodes-" + std::to_string(n) + ".csv";
    d.pairs = ScratchFolder() + "/nodes-" + std::to_string(n) + ".txt";
    WriteFile(d.csv, csv);
    WriteFile(d.pairs, pairs);
    // Map elements never move, so references returned earlier survive later insertions.
    return sets.emplace(n, std::move(d)).first->second;
}

}  // namespace velmora::bench
