#pragma once

#include <string>
#include <vector>

namespace seerlex::bench {

// One figure of the suite: a measured benchmark against its floor, both run by the same program
// in the same run, so that the ratio holds on a busy machine. Benchmarks are named as Google
// Benchmark names them, with their argument: "BM_SetMerge/32768".
struct Figure {
    std::string title;
    std::string measured;
    std::string floor;
    double maxRatio = 0;      // the target for measured / floor; 0 for none
    std::string metric = {};  // a counter of both benchmarks; the real time in ms when empty
    std::string unit = "ms";
    double maxValue = 0;        // a target for the measured value itself, in its unit; 0 for none
    std::string floorMetric = {};  // the floor's counter, when it is not the same as the measured one
};

// Runs the program's benchmarks, each repeated and the repetitions interleaved at random (unless
// the command line says otherwise), then prints every figure from the medians: the measured value,
// the floor, the ratio, the target and whether it is met. Returns the program's exit status.
int runFigures(int argc, char** argv, const std::vector<Figure>& figures);

}  // namespace seerlex::bench
